#include "gui/app/calendar_tab.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/dateinfo/calendar_selection_text.h"
#include "engine/holidayviews/calendar_marks.h"
#include "gui/app/calendar_mark_style.h"
#include "gui/app/range_calendar.h"
#include "gui/common/app_context.h"
#include "gui/common/clipboard.h"
#include "gui/common/dialogs.h"
#include "gui/planner/frm_leave_planner.h"

namespace qw::gui {
namespace {

constexpr int kClockIntervalMs = 1000;

// A legend entry: the swatch and its caption (named for tests and captions) in a box of its
// own, so that it can be placed anew and hidden as one.
QWidget* MakeLegendBox(QWidget* parent, CalendarMark mark, const char* name, QLabel** captionOut,
                       QLabel** swatchOut = nullptr) {
    auto* box = new QWidget(parent);
    auto* swatch = new QLabel(box);
    const int size = swatch->fontMetrics().height();
    swatch->setPixmap(MarkSwatch(mark, size));
    auto* caption = new QLabel(box);
    caption->setObjectName(QString::fromLatin1(name));
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(size / 2);
    layout->addWidget(swatch);
    layout->addWidget(caption, 1);
    *captionOut = caption;
    if (swatchOut != nullptr) *swatchOut = swatch;
    return box;
}

// A legend entry in a cell of the legend grid; returns its caption.
QLabel* AddLegendEntry(QGridLayout* grid, int row, int column, QWidget* parent, CalendarMark mark,
                       const char* name, QLabel** swatchOut = nullptr) {
    QLabel* caption = nullptr;
    grid->addWidget(MakeLegendBox(parent, mark, name, &caption, swatchOut), row, column);
    return caption;
}

// The texts of the pattern's legend entries.
TextId LegendText(CalendarMark mark) {
    switch (mark) {
        case CalendarMark::HalfDay:
            return TextId::MarkHalfDay;
        case CalendarMark::Closing:
            return TextId::MarkClosing;
        case CalendarMark::Absence:
            return TextId::LegendAbsence;
        case CalendarMark::HomeOffice:
            return TextId::MarkHomeOffice;
        case CalendarMark::SchoolHoliday:
            return TextId::MarkSchoolHoliday;
        default:
            break;
    }
    return TextId::MarkDayOff;
}

// Whether the choice gives days that the mark stands for.
bool ChoiceGives(const HolidayChoice& choice, CalendarMark mark) {
    if (mark == CalendarMark::SchoolHoliday) return choice.schoolHolidays != nullptr;
    if (choice.pattern == nullptr) return false;
    const WorkingPattern& pattern = *choice.pattern;
    const WorkingPatternParts& parts = pattern.Parts();
    switch (mark) {
        case CalendarMark::DayOff:
            return parts.week.has_value();
        case CalendarMark::HalfDay:
            return !parts.halfDays.empty() || !parts.recurringHalfDays.empty();
        case CalendarMark::Closing:
            return !pattern.Closing().empty();
        case CalendarMark::Absence:
            return !pattern.Absences().empty();
        case CalendarMark::HomeOffice:
            return !pattern.HomeOffice().empty();
        default:
            break;
    }
    return false;
}

void MakeBold(QWidget* field) {
    QFont bold = field->font();
    bold.setBold(true);
    field->setFont(bold);
}

}  // namespace

CalendarTab::CalendarTab(SaveDialogMemory& saveMemory, QWidget* parent)
    : QWidget(parent), saveMemory_(saveMemory) {
    lblNoticeCalendar = new QLabel(this);
    lblNoticeCalendar->setObjectName(QStringLiteral("lblNoticeCalendar"));
    lblNoticeCalendar->setWordWrap(true);
    lblTimeCalendar = new QLabel(this);
    lblTimeCalendar->setObjectName(QStringLiteral("lblTimeCalendar"));
    lblTimeCalendar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    MonthView1 = new RangeCalendar(this);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));

    lblCalendarToday = new QLabel(this);
    lblCalendarToday->setObjectName(QStringLiteral("lblCalendarToday"));
    txtCalendarToday = new QLineEdit(this);
    txtCalendarToday->setObjectName(QStringLiteral("txtCalendarToday"));
    txtCalendarToday->setReadOnly(true);
    txtCalendarToday->setAlignment(Qt::AlignCenter);
    MakeBold(txtCalendarToday);

    lblCalendarSelected = new QLabel(this);
    lblCalendarSelected->setObjectName(QStringLiteral("lblCalendarSelected"));
    lblCalendarSelected->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtCalendarSelected = new QTextEdit(this);
    txtCalendarSelected->setObjectName(QStringLiteral("txtCalendarSelected"));
    txtCalendarSelected->setReadOnly(true);
    txtCalendarSelected->setAcceptRichText(false);
    txtCalendarSelected->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCalendarSelected->setLineWrapMode(QTextEdit::WidgetWidth);
    txtCalendarSelected->setFixedHeight(txtCalendarSelected->fontMetrics().lineSpacing() * 3 + 10);
    MakeBold(txtCalendarSelected);
    // A screen reader names each field by the caption beside it.
    lblCalendarToday->setBuddy(txtCalendarToday);
    lblCalendarSelected->setBuddy(txtCalendarSelected);

    auto* top = new QHBoxLayout;
    top->addWidget(lblNoticeCalendar, 1);
    top->addWidget(lblTimeCalendar);

    auto* fields = new QGridLayout;
    fields->addWidget(lblCalendarToday, 0, 0);
    fields->addWidget(txtCalendarToday, 0, 1);
    fields->addWidget(lblCalendarSelected, 1, 0, Qt::AlignTop);
    fields->addWidget(txtCalendarSelected, 1, 1);
    fields->setColumnStretch(1, 1);

    // The legend in two columns beside the planner's button, so both fit in either language.
    auto* legendGrid = new QGridLayout;
    legendGrid->setHorizontalSpacing(fontMetrics().height());
    lblLegendHoliday =
        AddLegendEntry(legendGrid, 0, 0, this, CalendarMark::Holiday, "lblLegendHoliday");
    lblLegendBridging =
        AddLegendEntry(legendGrid, 1, 0, this, CalendarMark::Bridging, "lblLegendBridging");
    lblLegendCatalogue =
        AddLegendEntry(legendGrid, 0, 1, this, CalendarMark::Catalogue, "lblLegendCatalogue");
    lblLegendLeave = AddLegendEntry(legendGrid, 1, 1, this, CalendarMark::Leave, "lblLegendLeave",
                                    &imgLegendLeave);
    // The leave swatch explains a plan's days only while some are marked.
    lblLegendLeave->hide();
    imgLegendLeave->hide();
    cmdPlanLeave = new QPushButton(this);
    cmdPlanLeave->setObjectName(QStringLiteral("cmdPlanLeave"));
    auto* legend = new QHBoxLayout;
    legend->addLayout(legendGrid);
    legend->addStretch(1);
    legend->addWidget(cmdPlanLeave, 0, Qt::AlignVCenter);

    // The pattern's marks below, in rows of three: the tab is narrow, and they come and go.
    static constexpr std::pair<CalendarMark, const char*> kPatternMarks[] = {
        {CalendarMark::DayOff, "lblLegendDayOff"},
        {CalendarMark::HalfDay, "lblLegendHalfDay"},
        {CalendarMark::Closing, "lblLegendClosing"},
        {CalendarMark::Absence, "lblLegendAbsence"},
        {CalendarMark::HomeOffice, "lblLegendHomeOffice"},
        {CalendarMark::SchoolHoliday, "lblLegendSchoolHoliday"},
    };
    patternLegendGrid_ = new QGridLayout;
    patternLegendGrid_->setHorizontalSpacing(fontMetrics().height());
    for (std::size_t i = 0; i < patternLegend_.size(); ++i) {
        LegendEntry& entry = patternLegend_[i];
        entry.mark = kPatternMarks[i].first;
        entry.box = MakeLegendBox(this, entry.mark, kPatternMarks[i].second, &entry.caption);
        entry.box->hide();
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(MonthView1, 1);
    layout->addLayout(legend);
    layout->addLayout(patternLegendGrid_);
    layout->addLayout(fields);

    connect(MonthView1, &RangeCalendar::selectionChanged, this,
            &CalendarTab::ShowCalendarSelection);
    connect(MonthView1, &RangeCalendar::dayClicked, this, &CalendarTab::ShowCalendarSelection);
    connect(MonthView1, &RangeCalendar::dayDoubleClicked, this, &CalendarTab::OnDayDoubleClicked);
    connect(cmdPlanLeave, &QPushButton::clicked, this, &CalendarTab::ShowLeavePlanner);

    // The clock runs from start-up to shutdown, whichever tab is current.
    tmrValidateCalendar = new QTimer(this);
    tmrValidateCalendar->setObjectName(QStringLiteral("tmrValidateCalendar"));
    tmrValidateCalendar->setInterval(kClockIntervalMs);
    connect(tmrValidateCalendar, &QTimer::timeout, this, &CalendarTab::OnClockTick);
    tmrValidateCalendar->start();
}

void CalendarTab::ApplyCaptions() {
    lblNoticeCalendar->setText(T(TextId::DoubleClickCopiesNotice));
    MonthView1->setAccessibleDescription(T(TextId::DoubleClickCopiesNotice));
    lblCalendarToday->setText(T(TextId::TodayLabel));
    lblCalendarSelected->setText(T(TextId::SelectedLabel));
    MonthView1->setAccessibleName(T(TextId::TabCalendar));
    lblLegendHoliday->setText(T(TextId::LegendPublicHoliday));
    lblLegendBridging->setText(T(TextId::LegendBridgingDay));
    lblLegendCatalogue->setText(T(TextId::LegendOtherDay));
    lblLegendLeave->setText(T(TextId::LegendLeaveDay));
    for (const LegendEntry& entry : patternLegend_)
        entry.caption->setText(T(LegendText(entry.mark)));
    cmdPlanLeave->setText(T(TextId::PlanLeave));
    cmdPlanLeave->setToolTip(T(TextId::PlanLeaveToolTip));
    if (planner_ != nullptr) planner_->ApplyCaptions();
    ShowCalendarSelection();
}

void CalendarTab::SetHolidayChoice(const HolidayChoice& choice) {
    choice_ = choice;
    // The source holds its own share of the pattern.
    MonthView1->setMarksSource([choice](int year) {
        return CalendarMarksOfYear(year, choice.place, S(choice.entryName), AppLanguage(),
                                   choice.pattern.get(), choice.schoolHolidays.get());
    });
    ShowPatternLegend();
    if (planner_ != nullptr) planner_->SetHolidayChoice(choice);
}

void CalendarTab::ShowPatternLegend() {
    constexpr int kColumns = 3;
    int shown = 0;
    for (const LegendEntry& entry : patternLegend_) {
        patternLegendGrid_->removeWidget(entry.box);
        const bool given = ChoiceGives(choice_, entry.mark);
        entry.box->setVisible(given);
        if (!given) continue;
        patternLegendGrid_->addWidget(entry.box, shown / kColumns, shown % kColumns);
        ++shown;
    }
}

FrmLeavePlanner* CalendarTab::LeavePlannerWindow() {
    if (planner_ == nullptr) {
        planner_ = new FrmLeavePlanner(saveMemory_, window());
        planner_->SetHolidayChoice(choice_);
        connect(planner_, &FrmLeavePlanner::runSelected, this, &CalendarTab::ShowPlannedRun);
        connect(planner_, &FrmLeavePlanner::closed, this, [this] { ShowLeaveDays({}); });
        connect(planner_, &FrmLeavePlanner::workingWeekRequested, this,
                [this] { emit workingWeekRequested(planner_); });
    }
    return planner_;
}

void CalendarTab::ShowLeavePlanner() {
    LeavePlannerWindow()->ShowFor(YearOf(MonthView1->value()));
}

void CalendarTab::ShowPlannedRun(const qw::PlannedRun& run) {
    emit showMeRequested();
    MonthView1->setValue(run.from);
    MonthView1->setSelection(run.from, run.to);
    ShowLeaveDays(run.leave);
    ShowCalendarSelection();
}

void CalendarTab::ShowLeaveDays(std::vector<qw::Day> days) {
    lblLegendLeave->setVisible(!days.empty());
    imgLegendLeave->setVisible(!days.empty());
    MonthView1->setLeaveDays(std::move(days));
}

void CalendarTab::OnTabActivated(bool active) {
    if (active) MonthView1->setFocus(Qt::OtherFocusReason);
}

void CalendarTab::InitialiseForToday() {
    MonthView1->setValue(TodayDay());
    OnClockTick();
}

void CalendarTab::SetCalendarDate(qw::Day day) {
    MonthView1->setValue(day);
    ShowCalendarSelection();
}

bool CalendarTab::ShowRange(qw::Day from, qw::Day to) {
    emit showMeRequested();
    MonthView1->setValue(from);
    const bool shown = MonthView1->setSelection(from, to);
    ShowCalendarSelection();
    if (shown) MonthView1->setFocus(Qt::OtherFocusReason);
    return shown;
}

void CalendarTab::ShowRangeOrWarn(std::optional<qw::Day> from, std::optional<qw::Day> to) {
    emit showMeRequested();
    if (!from || !to || !ShowRange(*from, *to)) {
        Dialogs::Get().Message(window(), T(TextId::PeriodNotShown), T(TextId::PeriodQuestionTitle),
                               Dialogs::Icon::Warning);
    }
}

void CalendarTab::ShowCalendarSelection() {
    const Day first = MonthView1->selectionStart();
    const Day last = MonthView1->selectionEnd();
    // With one day selected, first and last are the value.
    const QString text = Q(CalendarSelectionText(first, last, AppLanguage()));
    if (txtCalendarSelected->toPlainText() == text) return;  // keeps the user's scroll position
    txtCalendarSelected->setPlainText(text);
    txtCalendarSelected->selectAll();
    txtCalendarSelected->setAlignment(Qt::AlignCenter);
    QTextCursor cursor = txtCalendarSelected->textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::Start);
    txtCalendarSelected->setTextCursor(cursor);
}

void CalendarTab::OnClockTick() {
    ShowCalendarSelection();
    lblTimeCalendar->setText(Now().time().toString(QStringLiteral("HH:mm:ss")));
    // Unchanged text is not set again: that would drop the user's selection every second.
    const QString today = Q(LongDate(TodayDay(), AppLanguage()));
    if (txtCalendarToday->text() != today) txtCalendarToday->setText(today);
    MonthView1->setToday(TodayDay());
}

void CalendarTab::OnDayDoubleClicked(qw::Day day) {
    PutOnClipboard(Q(ShortDate(day)));
    emit showDateInfoRequested(day);
}

}  // namespace qw::gui
