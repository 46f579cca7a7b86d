// The controls of the date-difference tab, where they stand, and their captions.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "engine/holidays/law/law_regions.h"
#include "engine/holidays/state_names.h"
#include "gui/common/app_context.h"
#include "gui/common/date_line_edit.h"
#include "gui/common/elided_label.h"
#include "gui/common/picture_icons.h"
#include "gui/common/tab_order.h"
#include "gui/difference/diff_tab.h"
#include "gui/difference/result_line_edit.h"
#include "gui/difference/unit_entries.h"

namespace qw::gui {
namespace {

template <typename W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* Label(QWidget* parent, const char* name) {
    return Named(new QLabel(parent), name);
}

ResultLineEdit* Result(QWidget* parent, const char* name) {
    auto* field = Named(new ResultLineEdit(parent), name);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return field;
}

FilteredLineEdit* CountField(QWidget* parent, const char* name) {
    auto* field = Named(new FilteredLineEdit(QString(), parent), name);
    field->setText(QStringLiteral("0"));
    field->setMaxLength(9);
    return field;
}

QCheckBox* Check(QWidget* parent, const char* name, bool ticked) {
    auto* box = Named(new QCheckBox(parent), name);
    box->setChecked(ticked);
    return box;
}

}  // namespace

void DiffTab::BuildControls() {
    // Inputs, in their initial state.
    txtDatum1 = Named(new DateLineEdit(this), "txtDatum1");
    txtDatum2 = Named(new DateLineEdit(this), "txtDatum2");
    txtDatum2->SetHandlesEnter(true);
    imgDate1 = MakePictureButton(this, "imgDate1", PictureIcon::Calendar);
    imgDate2 = MakePictureButton(this, "imgDate2", PictureIcon::Calendar);
    for (QPushButton* button : {imgDate1, imgDate2}) button->setFixedSize(28, 24);
    lblStartdate = Label(this, "lblStartdate");
    lblStartdateFormat = Label(this, "lblStartdateFormat");
    lblDateFormat = Label(this, "lblDateFormat");
    lblDaysPlus = Label(this, "lblDaysPlus");
    lblDaysMinus = Label(this, "lblDaysMinus");

    optDiff = new QButtonGroup(this);
    optDiff->setObjectName(QStringLiteral("optDiff"));
    static constexpr const char* kModeNames[] = {"optDiff_0", "optDiff_1", "optDiff_2"};
    for (int i = 0; i < 3; ++i) {
        optDiffButtons[static_cast<std::size_t>(i)] = Named(new QRadioButton(this), kModeNames[i]);
        optDiff->addButton(optDiffButtons[static_cast<std::size_t>(i)], i);
    }
    optDiffButtons[0]->setChecked(true);
    // Fixed wording, the same in both languages.
    optDiffButtons[1]->setText(QStringLiteral("plus"));
    optDiffButtons[2]->setText(QStringLiteral("minus"));
    txtPlusDays = CountField(this, "txtPlusDays");
    txtMinusDays = CountField(this, "txtMinusDays");
    cboUnit = Named(new QComboBox(this), "cboUnit");

    // Results.
    fraResult = Named(new QGroupBox(this), "fraResult");
    txtStartDate = Named(new ResultLineEdit(fraResult), "txtStartDate");
    txtEndDate = Named(new ResultLineEdit(fraResult), "txtEndDate");
    txtStartDate->clear();
    txtEndDate->clear();
    txtStartDate->setAlignment(Qt::AlignCenter);
    txtEndDate->setAlignment(Qt::AlignCenter);
    txtJahre = Result(fraResult, "txtJahre");
    txtMonate = Result(fraResult, "txtMonate");
    txtWeeks = Result(fraResult, "txtWeeks");
    txtErgebnis = Result(fraResult, "txtErgebnis");
    txtStunden = Result(fraResult, "txtStunden");
    txtMinuten = Result(fraResult, "txtMinuten");
    txtQuarters = Result(fraResult, "txtQuarters");
    txtHierarchical = Named(new ResultLineEdit(fraResult), "txtHierarchical");
    txtHierarchical->setText(QStringLiteral("-"));
    txtWorkdays = Result(fraResult, "txtWorkdays");
    txtCalendarWeeks = Result(fraResult, "txtCalendarWeeks");
    txtCountSaturdays = Result(fraResult, "txtCountSaturdays");
    txtCountSundays = Result(fraResult, "txtCountSundays");
    txtFeiertageErgebnis = Result(fraResult, "txtFeiertageErgebnis");
    txtBridgingDaysResult = Result(fraResult, "txtBridgingDaysResult");
    lblToResult = Label(fraResult, "lblToResult");
    lblResultYears = Label(fraResult, "lblResultYears");
    lblResultDays = Label(fraResult, "lblResultDays");
    lblResultHours = Label(fraResult, "lblResultHours");
    lblResultMinutes = Label(fraResult, "lblResultMinutes");
    lblDiffMonths = Label(fraResult, "lblDiffMonths");
    lblDiffWeeks = Label(fraResult, "lblDiffWeeks");
    lblDiffQuartals = Label(fraResult, "lblDiffQuartals");
    lblHierarchical = Label(fraResult, "lblHierarchical");
    lblWorkdays = Label(fraResult, "lblWorkdays");
    lblCalendarWeeks = Label(fraResult, "lblCalendarWeeks");
    lblCountSaturdays = Label(fraResult, "lblCountSaturdays");
    lblCountSundays = Label(fraResult, "lblCountSundays");
    lblFeiertage = Label(fraResult, "lblFeiertage");
    lblBridgingdays = Label(fraResult, "lblBridgingdays");
    // Shown while the person's own working week is in force.
    lblWorkingWeekActive = Named(new ElidedLabel(fraResult), "lblWorkingWeekActive");
    lblWorkingWeekActive->hide();
    // Each result is announced by its label, not only by the frame's title.
    const std::pair<QLabel*, QLineEdit*> namedResults[] = {
        {lblResultYears, txtJahre},
        {lblResultDays, txtErgebnis},
        {lblResultHours, txtStunden},
        {lblResultMinutes, txtMinuten},
        {lblDiffMonths, txtMonate},
        {lblDiffWeeks, txtWeeks},
        {lblDiffQuartals, txtQuarters},
        {lblHierarchical, txtHierarchical},
        {lblWorkdays, txtWorkdays},
        {lblCalendarWeeks, txtCalendarWeeks},
        {lblCountSaturdays, txtCountSaturdays},
        {lblCountSundays, txtCountSundays},
        {lblFeiertage, txtFeiertageErgebnis},
        {lblBridgingdays, txtBridgingDaysResult}};
    for (const auto& [label, field] : namedResults) label->setBuddy(field);
    lblStartdate->setBuddy(txtDatum1);
    cmdDiffToClipboard = MakePictureButton(fraResult, "cmdDiffToClipboard", PictureIcon::Clipboard);
    cmdSaveDiffValues = MakePictureButton(fraResult, "cmdSaveDiffValues", PictureIcon::Save);
    cmdShowInCalendar =
        MakePictureButton(fraResult, "cmdShowInCalendar", PictureIcon::CalendarRange);
    cmdDetails = MakePictureButton(fraResult, "cmdDetails", PictureIcon::Details);
    cmdResetValues = MakePictureButton(fraResult, "cmdResetValues", PictureIcon::Clear);
    cmdHistory = MakePictureButton(fraResult, "cmdHistory", PictureIcon::History);
    for (QPushButton* button : {cmdDiffToClipboard, cmdSaveDiffValues, cmdShowInCalendar,
                                cmdDetails, cmdResetValues, cmdHistory}) {
        button->setFixedSize(28, 24);
        button->setIconSize(QSize(18, 18));
    }
    // The tools of the result frame answer to keys wherever the focus stands on this tab;
    // none of them is a key a line edit uses itself.
    cmdDiffToClipboard->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    cmdSaveDiffValues->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    cmdShowInCalendar->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    cmdDetails->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    cmdResetValues->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    cmdHistory->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));

    // Options.
    fraOptions = Named(new QGroupBox(this), "fraOptions");
    chkIncludeStartdate = Check(fraOptions, "chkIncludeStartdate", true);
    chkPMInWorkdays = Check(fraOptions, "chkPMInWorkdays", false);
    chkSixDayWeek = Check(fraOptions, "chkSixDayWeek", false);
    chkSubDays = Check(fraOptions, "chkSubDays", false);
    txtSubDays = CountField(fraOptions, "txtSubDays");
    txtSubDays->setAlignment(Qt::AlignCenter);
    txtSubDays->setFixedWidth(44);
    txtSubDays->SetHandlesEnter(true);
    chkOnlyHolidaysNotSaturday = Check(fraOptions, "chkOnlyHolidaysNotSaturday", true);
    chkOnlyHolidaysNotSunday = Check(fraOptions, "chkOnlyHolidaysNotSunday", true);
    chkSaveValues = Check(fraOptions, "chkSaveValues", false);
    chkShowCalcInfo = Check(fraOptions, "chkShowCalcInfo", true);
    lblLandSpecific = Label(fraOptions, "lblLandSpecific");
    cboHolidayRestriction = Named(new QComboBox(fraOptions), "cboHolidayRestriction");
    lblLandSpecific->setBuddy(cboHolidayRestriction);
    cboHolidayRestriction->setMaxVisibleItems(21);
    chkLawByYear = Check(fraOptions, "chkLawByYear", false);
    cmdShowAllSelectedHolidays =
        MakePictureButton(fraOptions, "cmdShowAllSelectedHolidays", PictureIcon::Details);
    cmdWorkingWeek = Named(new QPushButton(fraOptions), "cmdWorkingWeek");
    cmdWorkingWeek->setAutoDefault(false);
    cmdTaxYear = Named(new QPushButton(fraOptions), "cmdTaxYear");
    cmdTaxYear->setAutoDefault(false);
    cmdShowAllSelectedHolidays->setFixedSize(28, 24);
    cmdShowAllSelectedHolidays->setIconSize(QSize(18, 18));

    // Bottom row.
    lblProgress = Label(this, "lblProgress");
    lblProgress->hide();
    // The tabs are disabled while the progress shows; its text stays readable all the same.
    QPalette progressPalette = lblProgress->palette();
    progressPalette.setColor(QPalette::Disabled, QPalette::WindowText,
                             progressPalette.color(QPalette::Active, QPalette::WindowText));
    lblProgress->setPalette(progressPalette);
    cmdCalc = Named(new QPushButton(this), "cmdCalc");
    cmdCancel = Named(new QPushButton(this), "cmdCancel");
    for (QPushButton* button : {cmdCalc, cmdCancel}) {
        button->setMinimumWidth(110);
        button->setAutoDefault(false);
    }
    cmdCalc->setDefault(true);
}

void DiffTab::BuildLayout() {
    // Inputs: start date, then one row per mode.
    auto* inputs = new QGridLayout();
    inputs->setHorizontalSpacing(6);
    inputs->setVerticalSpacing(2);
    for (auto* field : {txtDatum1, txtDatum2}) field->setFixedWidth(118);
    for (auto* field : {txtPlusDays, txtMinusDays}) field->setFixedWidth(118);
    inputs->addWidget(lblStartdate, 0, 0);
    inputs->addWidget(txtDatum1, 0, 1);
    inputs->addWidget(imgDate1, 0, 2);
    inputs->addWidget(lblStartdateFormat, 0, 3, 1, 2);
    inputs->addWidget(optDiffButtons[0], 1, 0);
    inputs->addWidget(txtDatum2, 1, 1);
    inputs->addWidget(imgDate2, 1, 2);
    inputs->addWidget(lblDateFormat, 1, 3, 1, 2);
    inputs->addWidget(optDiffButtons[1], 2, 0);
    inputs->addWidget(txtPlusDays, 2, 1);
    inputs->addWidget(lblDaysPlus, 2, 3);
    inputs->addWidget(optDiffButtons[2], 3, 0);
    inputs->addWidget(txtMinusDays, 3, 1);
    inputs->addWidget(lblDaysMinus, 3, 3);
    inputs->addWidget(cboUnit, 2, 4, 2, 1, Qt::AlignVCenter);
    cboUnit->setMinimumWidth(100);
    inputs->setColumnStretch(3, 1);

    // Results: the two dates, two columns of numbers, the hierarchical reading, the tools.
    auto* dates = new QHBoxLayout();
    dates->addWidget(txtStartDate, 1);
    dates->addWidget(lblToResult);
    dates->addWidget(txtEndDate, 1);

    auto* numbers = new QGridLayout();
    numbers->setHorizontalSpacing(6);
    const std::pair<QLabel*, ResultLineEdit*> left[] = {
        {lblResultYears, txtJahre},     {lblDiffMonths, txtMonate},
        {lblDiffWeeks, txtWeeks},       {lblResultDays, txtErgebnis},
        {lblResultHours, txtStunden},   {lblResultMinutes, txtMinuten},
        {lblDiffQuartals, txtQuarters},
    };
    const std::pair<QLabel*, ResultLineEdit*> right[] = {
        {lblWorkdays, txtWorkdays},
        {lblCalendarWeeks, txtCalendarWeeks},
        {lblCountSaturdays, txtCountSaturdays},
        {lblCountSundays, txtCountSundays},
        {lblFeiertage, txtFeiertageErgebnis},
        {lblBridgingdays, txtBridgingDaysResult},
    };
    int row = 0;
    for (const auto& [label, field] : left) {
        numbers->addWidget(label, row, 0);
        numbers->addWidget(field, row, 1);
        field->setMinimumWidth(104);
        ++row;
    }
    row = 0;
    for (const auto& [label, field] : right) {
        numbers->addWidget(label, row, 3);
        numbers->addWidget(field, row, 4);
        field->setMinimumWidth(80);
        ++row;
    }
    auto* tools = new QHBoxLayout();
    tools->setSpacing(3);
    tools->addStretch(1);
    for (QPushButton* button :
         {cmdDiffToClipboard, cmdSaveDiffValues, cmdShowInCalendar, cmdDetails, cmdResetValues}) {
        tools->addWidget(button);
    }
    numbers->addLayout(tools, 6, 3, 1, 2);
    numbers->setColumnMinimumWidth(2, 14);
    numbers->setColumnStretch(1, 1);
    numbers->setColumnStretch(4, 1);

    auto* hierarchical = new QHBoxLayout();
    hierarchical->addWidget(lblHierarchical);
    hierarchical->addWidget(txtHierarchical, 1);
    hierarchical->addWidget(cmdHistory);

    auto* result = new QVBoxLayout(fraResult);
    result->addLayout(dates);
    result->addLayout(numbers);
    result->addLayout(hierarchical);
    result->addWidget(lblWorkingWeekActive);
    resultLayout_ = result;
    resultNumbers_ = numbers;
    PackResultFrame(false);

    // Options: two columns of tick boxes, then the state.
    auto* options = new QGridLayout(fraOptions);
    options->setContentsMargins(6, 2, 4, 4);
    options->setHorizontalSpacing(4);
    options->setVerticalSpacing(0);
    options->addWidget(chkIncludeStartdate, 0, 0);
    options->addWidget(chkOnlyHolidaysNotSaturday, 1, 0);
    options->addWidget(chkOnlyHolidaysNotSunday, 2, 0);
    options->addWidget(chkPMInWorkdays, 0, 1);
    options->addWidget(chkSixDayWeek, 1, 1);
    options->addWidget(chkShowCalcInfo, 2, 1);
    // The long caption of the subtractable days needs the width of both columns.
    auto* subDays = new QHBoxLayout();
    subDays->setSpacing(4);
    subDays->addWidget(chkSubDays);
    subDays->addWidget(txtSubDays);
    subDays->addStretch(1);
    subDays->addWidget(chkSaveValues);
    options->addLayout(subDays, 3, 0, 1, 2);
    auto* state = new QHBoxLayout();
    // The options grid packs its columns tightly; the caption keeps a gap to its box.
    state->setSpacing(8);
    state->addWidget(lblLandSpecific);
    state->addWidget(cboHolidayRestriction, 1);
    state->addWidget(cmdShowAllSelectedHolidays);
    options->addLayout(state, 4, 0, 1, 2);
    // A row of its own, so the selector's caption keeps its room; the working week beside
    // it, under the six-day week it refines.
    options->addWidget(chkLawByYear, 5, 0, Qt::AlignLeft);
    auto* ownWeek = new QHBoxLayout();
    ownWeek->addWidget(cmdWorkingWeek);
    ownWeek->addWidget(cmdTaxYear);
    ownWeek->addStretch(1);
    options->addLayout(ownWeek, 5, 1);

    // Bottom: the progress text above-left of the two buttons.
    auto* bottom = new QHBoxLayout();
    QSizePolicy keepPlace = lblProgress->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    keepPlace.setHorizontalPolicy(QSizePolicy::Ignored);
    lblProgress->setSizePolicy(keepPlace);
    bottom->addWidget(lblProgress, 1);
    bottom->addWidget(cmdCalc);
    bottom->addWidget(cmdCancel);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 6, 8, 6);
    page->setSpacing(4);
    page->addLayout(inputs);
    page->addWidget(fraResult);
    page->addWidget(fraOptions);
    page->addStretch(1);
    page->addLayout(bottom);

    // Tab follows the rows on the screen; the unit belongs to both count rows; the results
    // are read column by column, each number after its caption, then the frame's tools.
    SetTabOrder({txtDatum1,
                 imgDate1,
                 optDiffButtons[0],
                 txtDatum2,
                 imgDate2,
                 optDiffButtons[1],
                 txtPlusDays,
                 optDiffButtons[2],
                 txtMinusDays,
                 cboUnit,
                 txtStartDate,
                 txtEndDate,
                 txtJahre,
                 txtMonate,
                 txtWeeks,
                 txtErgebnis,
                 txtStunden,
                 txtMinuten,
                 txtQuarters,
                 txtWorkdays,
                 txtCalendarWeeks,
                 txtCountSaturdays,
                 txtCountSundays,
                 txtFeiertageErgebnis,
                 txtBridgingDaysResult,
                 cmdDiffToClipboard,
                 cmdSaveDiffValues,
                 cmdShowInCalendar,
                 cmdDetails,
                 cmdResetValues,
                 txtHierarchical,
                 cmdHistory,
                 chkIncludeStartdate,
                 chkPMInWorkdays,
                 chkOnlyHolidaysNotSaturday,
                 chkSixDayWeek,
                 chkOnlyHolidaysNotSunday,
                 chkShowCalcInfo,
                 chkSubDays,
                 txtSubDays,
                 chkSaveValues,
                 cboHolidayRestriction,
                 cmdShowAllSelectedHolidays,
                 chkLawByYear,
                 cmdWorkingWeek,
                 cmdTaxYear,
                 cmdCalc,
                 cmdCancel});
}

void DiffTab::PackResultFrame(bool withPatternLine) {
    if (withPatternLine) {
        resultLayout_->setContentsMargins(8, 1, 8, 2);
        resultLayout_->setSpacing(1);
        resultNumbers_->setVerticalSpacing(0);
    } else {
        resultLayout_->setContentsMargins(8, 4, 8, 6);
        resultLayout_->setSpacing(4);
        resultNumbers_->setVerticalSpacing(2);
    }
}

void DiffTab::FillSelectors() {
    // Filling the lists is no choice of the user: it must not start a calculation.
    const QSignalBlocker unitBlocker(cboUnit);
    const QSignalBlocker stateBlocker(cboHolidayRestriction);
    cboUnit->clear();
    for (const UnitEntry& entry : kUnitEntries) cboUnit->addItem(T(entry.text));
    cboUnit->setCurrentIndex(0);
    fixedEntry_.clear();
    FillStateSelector();
}

void DiffTab::FillStateSelector() {
    const QSignalBlocker stateBlocker(cboHolidayRestriction);
    cboHolidayRestriction->clear();
    if (chkLawByYear->isChecked()) {
        for (const law::Region& region : law::Regions()) {
            cboHolidayRestriction->addItem(Q(law::RegionName(region, AppLanguage())),
                                           Q(region.code));
        }
        const int index = cboHolidayRestriction->findData(lawCode_);
        cboHolidayRestriction->setCurrentIndex(std::max(index, 0));
        UpdateStateToolTip();
        return;
    }
    for (const std::string& entry : StateSelectorEntries(AppLanguage())) {
        cboHolidayRestriction->addItem(Q(entry));
    }
    const int index =
        cboHolidayRestriction->findText(fixedEntry_, Qt::MatchExactly | Qt::MatchCaseSensitive);
    cboHolidayRestriction->setCurrentIndex(std::max(index, 0));
    UpdateStateToolTip();
}

void DiffTab::UpdateStateToolTip() {
    // In the law-by-year mode the selector says from which year its entry is exact.
    const auto region = LawRegion();
    cboHolidayRestriction->setToolTip(
        region ? T(TextId::LawRegionToolTip) + QStringLiteral("\n") + T(TextId::LawExactFrom) +
                     QStringLiteral(" %1").arg(law::RegionOf(*region).exactFromYear)
               : QString());
}

void DiffTab::ApplyCaptions() {
    lblStartdate->setText(T(TextId::StartDate));
    lblStartdateFormat->setText(T(TextId::DateFormatHint));
    optDiffButtons[0]->setText(T(TextId::Until));
    lblDateFormat->setText(T(TextId::EnterDateHint));
    lblDaysPlus->setText(T(TextId::EnterCountHint));
    lblDaysMinus->setText(T(TextId::EnterCountHint));
    fraResult->setTitle(T(TextId::Result));
    lblToResult->setText(T(TextId::Until));
    lblResultYears->setText(T(TextId::DiffInYears));
    lblResultDays->setText(T(TextId::DiffInDays));
    lblResultHours->setText(T(TextId::DiffInHours));
    lblResultMinutes->setText(T(TextId::DiffInMinutes));
    lblDiffMonths->setText(T(TextId::DiffInMonths));
    lblDiffWeeks->setText(T(TextId::DiffInWeeks));
    lblDiffQuartals->setText(T(TextId::DiffInQuarters));
    lblHierarchical->setText(T(TextId::Hierarchical));
    lblWorkdays->setText(T(TextId::Workdays));
    lblCalendarWeeks->setText(T(TextId::CalendarWeeks));
    lblCountSaturdays->setText(T(TextId::Saturdays));
    lblCountSundays->setText(T(TextId::Sundays));
    lblFeiertage->setText(T(TextId::Holidays));
    lblBridgingdays->setText(T(TextId::BridgingDays));
    fraOptions->setTitle(T(TextId::Options));
    chkIncludeStartdate->setText(T(TextId::IncludeStartDate));
    chkPMInWorkdays->setText(T(TextId::PlusMinusInWorkdays));
    chkSixDayWeek->setText(T(TextId::SixDayWeek));
    chkSubDays->setText(T(TextId::SubDays));
    chkOnlyHolidaysNotSaturday->setText(T(TextId::NoHolidaysOnSaturdays));
    chkOnlyHolidaysNotSunday->setText(T(TextId::NoHolidaysOnSundays));
    chkSaveValues->setText(T(TextId::SaveValues));
    chkShowCalcInfo->setText(T(TextId::ShowCalcInfo));
    lblLandSpecific->setText(T(TextId::OnlyStateHolidays));
    chkLawByYear->setText(T(TextId::LawByYear));
    chkLawByYear->setToolTip(T(TextId::LawByYearToolTip));
    cmdWorkingWeek->setText(T(TextId::WorkingWeekButton));
    cmdTaxYear->setText(T(TextId::TaxYearButton));
    UpdateWorkingWeekLine();
    cmdCalc->setText(T(TextId::Calculate));
    cmdCancel->setText(T(TextId::Exit));

    DescribePictureButton(cmdDiffToClipboard, T(TextId::ToClipboard));
    DescribePictureButton(cmdResetValues, T(TextId::ClearValues));
    DescribePictureButton(cmdSaveDiffValues, T(TextId::SaveToFile));
    DescribePictureButton(cmdShowInCalendar, T(TextId::ShowPeriodInCalendar));
    // Three buttons share the tool tip "Details anzeigen"; each is announced by what it shows.
    DescribePictureButton(cmdDetails, T(TextId::ShowDetails), T(TextId::A11yOverviewButton));
    DescribePictureButton(imgDate1, T(TextId::ShowInCalendar), T(TextId::A11yStartInCalendar));
    DescribePictureButton(imgDate2, T(TextId::ShowInCalendar), T(TextId::A11yEndInCalendar));
    // Fixed wording, not from the catalogue.
    DescribePictureButton(cmdHistory, QStringLiteral("Details anzeigen"),
                          T(TextId::A11yHistoryButton));
    DescribePictureButton(cmdShowAllSelectedHolidays, QStringLiteral("Details anzeigen"),
                          T(TextId::A11yStateHolidaysButton));
    // Fields whose caption stands apart from them, or is shared, get a name of their own.
    txtDatum2->setAccessibleName(T(TextId::A11yEndDate));
    txtPlusDays->setAccessibleName(T(TextId::A11yPlusCount));
    txtMinusDays->setAccessibleName(T(TextId::A11yMinusCount));
    cboUnit->setAccessibleName(T(TextId::A11yUnit));
    txtSubDays->setAccessibleName(T(TextId::A11ySubDaysCount));
    txtStartDate->setAccessibleName(T(TextId::A11yResultStartDate));
    txtEndDate->setAccessibleName(T(TextId::A11yResultEndDate));

    FillSelectors();
}

}  // namespace qw::gui
