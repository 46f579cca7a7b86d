#include "gui/deadline/deadline_tab.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "engine/deadline/deadline_holidays.h"
#include "engine/deadline/deadline_text.h"
#include "engine/difference/count_text.h"
#include "gui/common/app_context.h"
#include "gui/common/clipboard.h"
#include "gui/common/date_line_edit.h"
#include "gui/common/dialogs.h"
#include "gui/common/filtered_line_edit.h"
#include "gui/common/picture_icons.h"
#include "gui/common/text_file_saver.h"

namespace qw::gui {
namespace {

constexpr DeadlineUnit kUnits[] = {DeadlineUnit::Days,       DeadlineUnit::Weeks,
                                   DeadlineUnit::Months,     DeadlineUnit::Years,
                                   DeadlineUnit::HalfMonths, DeadlineUnit::MonthsAndAHalf};

const QColor kReadOnlyBackground(192, 192, 192);

// The report names the region in the language of the moment.
std::string RegionName(std::optional<law::RegionId> region) {
    return region ? std::string(law::RegionOf(*region).name) : S(T(TextId::DeadlineNoHolidays));
}

QString Colon(TextId id) {
    return T(id) + QStringLiteral(":");
}

}  // namespace

DeadlineTab::DeadlineTab(SaveDialogMemory& saveMemory, QWidget* parent)
    : QWidget(parent), saveMemory_(saveMemory) {
    lblDeadlineStart = new QLabel(this);
    lblDeadlineStart->setObjectName(QStringLiteral("lblDeadlineStart"));
    txtDeadlineStart = new DateLineEdit(this);
    txtDeadlineStart->setObjectName(QStringLiteral("txtDeadlineStart"));
    txtDeadlineStart->setFixedWidth(
        txtDeadlineStart->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 40);
    lblDeadlineStart->setBuddy(txtDeadlineStart);
    imgDeadlineStart = MakePictureButton(this, "imgDeadlineStart", PictureIcon::Calendar);

    optEventDay = new QRadioButton(this);
    optEventDay->setObjectName(QStringLiteral("optEventDay"));
    optDayBegins = new QRadioButton(this);
    optDayBegins->setObjectName(QStringLiteral("optDayBegins"));
    optEventDay->setChecked(true);

    lblDeadlineLength = new QLabel(this);
    lblDeadlineLength->setObjectName(QStringLiteral("lblDeadlineLength"));
    txtDeadlineCount = new FilteredLineEdit(QString(), this);
    txtDeadlineCount->setObjectName(QStringLiteral("txtDeadlineCount"));
    txtDeadlineCount->setFixedWidth(
        txtDeadlineCount->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    txtDeadlineCount->setText(QStringLiteral("1"));
    lblDeadlineLength->setBuddy(txtDeadlineCount);
    cboDeadlineUnit = new QComboBox(this);
    cboDeadlineUnit->setObjectName(QStringLiteral("cboDeadlineUnit"));
    for (const DeadlineUnit unit : kUnits) {
        cboDeadlineUnit->addItem(QString(), static_cast<int>(unit));
    }

    lblDeadlineRegion = new QLabel(this);
    lblDeadlineRegion->setObjectName(QStringLiteral("lblDeadlineRegion"));
    cboDeadlineRegion = new QComboBox(this);
    cboDeadlineRegion->setObjectName(QStringLiteral("cboDeadlineRegion"));
    cboDeadlineRegion->setMaxVisibleItems(22);
    lblDeadlineRegion->setBuddy(cboDeadlineRegion);
    FillRegionSelector();

    chkShiftToWorkday = new QCheckBox(this);
    chkShiftToWorkday->setObjectName(QStringLiteral("chkShiftToWorkday"));
    chkShiftToWorkday->setChecked(true);

    cmdCalcDeadline = new QPushButton(this);
    cmdCalcDeadline->setObjectName(QStringLiteral("cmdCalcDeadline"));
    cmdCalcDeadline->setDefault(true);
    cmdSaveDeadline = MakePictureButton(this, "cmdSaveDeadline", PictureIcon::Save);
    cmdDeadlineToClipboard =
        MakePictureButton(this, "cmdDeadlineToClipboard", PictureIcon::Clipboard);

    fraDeadlineResult = new QGroupBox(this);
    fraDeadlineResult->setObjectName(QStringLiteral("fraDeadlineResult"));
    lblDeadlineEnd = new QLabel(fraDeadlineResult);
    lblDeadlineEnd->setObjectName(QStringLiteral("lblDeadlineEnd"));
    txtDeadlineEnd = new QLineEdit(fraDeadlineResult);
    txtDeadlineEnd->setObjectName(QStringLiteral("txtDeadlineEnd"));
    txtDeadlineEnd->setReadOnly(true);
    QPalette fieldPalette = palette();
    fieldPalette.setColor(QPalette::Base, kReadOnlyBackground);
    txtDeadlineEnd->setPalette(fieldPalette);
    QFont endFont = txtDeadlineEnd->font();
    endFont.setBold(true);
    txtDeadlineEnd->setFont(endFont);
    lblDeadlineEnd->setBuddy(txtDeadlineEnd);
    lblDeadlineMoved = new QLabel(fraDeadlineResult);
    lblDeadlineMoved->setObjectName(QStringLiteral("lblDeadlineMoved"));
    QPalette red = lblDeadlineMoved->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblDeadlineMoved->setPalette(red);
    lblDeadlineMoved->setWordWrap(true);
    lblDeadlineExplanation = new QLabel(fraDeadlineResult);
    lblDeadlineExplanation->setObjectName(QStringLiteral("lblDeadlineExplanation"));
    txtDeadlineSteps = new QPlainTextEdit(fraDeadlineResult);
    txtDeadlineSteps->setObjectName(QStringLiteral("txtDeadlineSteps"));
    txtDeadlineSteps->setReadOnly(true);
    txtDeadlineSteps->setPalette(fieldPalette);
    lblDeadlineExplanation->setBuddy(txtDeadlineSteps);

    // Inputs: one row each, labels in the first column.
    auto* inputs = new QGridLayout;
    inputs->setHorizontalSpacing(8);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(txtDeadlineStart);
    dateRow->addWidget(imgDeadlineStart);
    dateRow->addStretch(1);
    dateRow->addWidget(cmdSaveDeadline);
    dateRow->addWidget(cmdDeadlineToClipboard);
    inputs->addWidget(lblDeadlineStart, 0, 0);
    inputs->addLayout(dateRow, 0, 1);
    inputs->addWidget(optEventDay, 1, 1);
    inputs->addWidget(optDayBegins, 2, 1);
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(txtDeadlineCount);
    lengthRow->addWidget(cboDeadlineUnit);
    lengthRow->addStretch(1);
    inputs->addWidget(lblDeadlineLength, 3, 0);
    inputs->addLayout(lengthRow, 3, 1);
    inputs->addWidget(lblDeadlineRegion, 4, 0);
    inputs->addWidget(cboDeadlineRegion, 4, 1);
    auto* shiftRow = new QHBoxLayout;
    shiftRow->addWidget(chkShiftToWorkday);
    shiftRow->addStretch(1);
    shiftRow->addWidget(cmdCalcDeadline);
    inputs->addLayout(shiftRow, 5, 0, 1, 2);
    inputs->setColumnStretch(1, 1);

    auto* result = new QGridLayout(fraDeadlineResult);
    result->addWidget(lblDeadlineEnd, 0, 0);
    result->addWidget(txtDeadlineEnd, 0, 1);
    result->addWidget(lblDeadlineMoved, 1, 0, 1, 2);
    result->addWidget(lblDeadlineExplanation, 2, 0, 1, 2);
    result->addWidget(txtDeadlineSteps, 3, 0, 1, 2);
    result->setColumnStretch(1, 1);
    result->setRowStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(fraDeadlineResult, 1);

    connect(cmdCalcDeadline, &QPushButton::clicked, this, &DeadlineTab::Calculate);
    connect(cmdDeadlineToClipboard, &QPushButton::clicked, this, &DeadlineTab::CopyToClipboard);
    connect(cmdSaveDeadline, &QPushButton::clicked, this, &DeadlineTab::SaveToFile);
    connect(imgDeadlineStart, &QPushButton::clicked, this, [this] {
        if (const auto day = txtDeadlineStart->DateValue()) emit showInCalendarRequested(*day);
    });
    // Enter in a field calculates, as the default button would.
    for (FilteredLineEdit* field :
         {static_cast<FilteredLineEdit*>(txtDeadlineStart), txtDeadlineCount}) {
        field->SetHandlesEnter(true);
        connect(field, &FilteredLineEdit::enterPressed, this, &DeadlineTab::Calculate);
    }
}

void DeadlineTab::FillRegionSelector() {
    cboDeadlineRegion->addItem(QString(), QString());
    for (const law::Region& region : law::Regions()) {
        cboDeadlineRegion->addItem(Q(region.name), Q(region.code));
    }
}

void DeadlineTab::ApplyCaptions() {
    lblDeadlineStart->setText(Colon(TextId::DeadlineStartDay));
    imgDeadlineStart->setToolTip(T(TextId::ShowInCalendar));
    optEventDay->setText(T(TextId::DeadlineEventKind));
    optEventDay->setToolTip(T(TextId::DeadlineEventRule));
    optDayBegins->setText(T(TextId::DeadlineDayBeginsKind));
    optDayBegins->setToolTip(T(TextId::DeadlineDayBeginsRule));
    lblDeadlineLength->setText(Colon(TextId::DeadlineLength));
    txtDeadlineCount->setToolTip(T(TextId::DeadlineEndRule));
    cboDeadlineUnit->setToolTip(T(TextId::DeadlineEndRule));
    for (int i = 0; i < cboDeadlineUnit->count(); ++i) {
        cboDeadlineUnit->setItemText(i, Q(DeadlineUnitText(kUnits[i], AppLanguage())));
    }
    lblDeadlineRegion->setText(T(TextId::DeadlinePlace));
    cboDeadlineRegion->setItemText(0, T(TextId::DeadlineNoHolidays));
    chkShiftToWorkday->setText(T(TextId::DeadlineShift));
    chkShiftToWorkday->setToolTip(T(TextId::DeadlineShiftRule));
    cmdCalcDeadline->setText(T(TextId::Calculate));
    cmdSaveDeadline->setToolTip(T(TextId::SaveToFile));
    cmdDeadlineToClipboard->setToolTip(T(TextId::ToClipboard));
    fraDeadlineResult->setTitle(T(TextId::Result));
    lblDeadlineEnd->setText(T(TextId::DeadlineEnd));
    lblDeadlineExplanation->setText(T(TextId::DeadlineExplanation));
    // The result's texts follow the language too.
    ShowResult();
}

void DeadlineTab::OnTabActivated(bool active) {
    if (active) txtDeadlineStart->setFocus(Qt::OtherFocusReason);
}

void DeadlineTab::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Calculate();
        return;
    }
    QWidget::keyPressEvent(event);
}

DeadlineInputs DeadlineTab::Inputs() const {
    DeadlineInputs inputs;
    inputs.start = txtDeadlineStart->text();
    inputs.kind = optDayBegins->isChecked() ? DeadlineStart::DayBegins : DeadlineStart::Event;
    inputs.count = txtDeadlineCount->text();
    inputs.unit = kUnits[std::max(0, cboDeadlineUnit->currentIndex())];
    inputs.region = law::FindRegion(S(cboDeadlineRegion->currentData().toString()));
    inputs.shift = chkShiftToWorkday->isChecked();
    return inputs;
}

void DeadlineTab::SetInputs(const DeadlineInputs& inputs) {
    txtDeadlineStart->setText(inputs.start);
    (inputs.kind == DeadlineStart::DayBegins ? optDayBegins : optEventDay)->setChecked(true);
    txtDeadlineCount->setText(inputs.count);
    cboDeadlineUnit->setCurrentIndex(cboDeadlineUnit->findData(static_cast<int>(inputs.unit)));
    cboDeadlineRegion->setCurrentIndex(
        inputs.region ? cboDeadlineRegion->findData(Q(law::RegionOf(*inputs.region).code)) : 0);
    chkShiftToWorkday->setChecked(inputs.shift);
}

void DeadlineTab::Calculate() {
    const DeadlineInputs inputs = Inputs();
    const auto refuse = [this](const QString& message, QWidget* field) {
        Dialogs::Get().Message(this, message, T(TextId::AppTitle), Dialogs::Icon::Warning);
        field->setFocus(Qt::OtherFocusReason);
    };
    const auto start = txtDeadlineStart->DateValue();
    if (!start) return refuse(T(TextId::NotADate), txtDeadlineStart);
    const std::string countText = S(inputs.count);
    if (!IsCountText(countText)) return refuse(T(TextId::DeadlineBadCount), txtDeadlineCount);

    DeadlineRequest request;
    request.start = *start;
    request.kind = inputs.kind;
    request.unit = inputs.unit;
    request.shiftToWorkday = inputs.shift;
    try {
        request.count = ReadCount(countText);
        if (!IsDeadlineCountAllowed(request.count, request.unit, request.kind)) {
            return refuse(T(TextId::DeadlineBadCount), txtDeadlineCount);
        }
        const HolidayLookup holidays =
            inputs.region ? LawHolidayLookup(*inputs.region) : HolidayLookup();
        DeadlineResult result = CalculateDeadline(request, holidays);
        shown_ = Shown{request, std::move(result), inputs.region};
    } catch (const std::exception&) {
        // An end past 31.12.9999, or a count no date can hold: the program's failure.
        Dialogs::Get().Message(this, QStringLiteral("Error"), T(TextId::AppTitle),
                               Dialogs::Icon::None);
        return;
    }
    ShowResult();
}

void DeadlineTab::ShowResult() {
    if (!shown_) {
        txtDeadlineEnd->clear();
        lblDeadlineMoved->clear();
        txtDeadlineSteps->clear();
        return;
    }
    const Language language = AppLanguage();
    txtDeadlineEnd->setText(Q(LongDate(shown_->result.end)));
    txtDeadlineEnd->setCursorPosition(0);
    lblDeadlineMoved->setText(shown_->result.Shifted()
                                  ? T(TextId::DeadlineMoved) + QStringLiteral(" ") +
                                        Q(LongDate(shown_->result.unshiftedEnd))
                                  : QString());
    QStringList lines;
    for (const std::string& line : DeadlineStepLines(shown_->result, language)) {
        lines << Q(line);
    }
    txtDeadlineSteps->setPlainText(lines.join(QLatin1Char('\n')));
}

void DeadlineTab::CopyToClipboard() {
    if (shown_) {
        PutOnClipboard(Q(DeadlineReportText(shown_->request, shown_->result,
                                            RegionName(shown_->region), AppLanguage())));
    }
    txtDeadlineStart->setFocus(Qt::OtherFocusReason);
}

void DeadlineTab::SaveToFile() {
    if (shown_) {
        SaveTextWithDialog(this, saveMemory_, T(TextId::TextFileFilter),
                           DeadlineReportFileBytes(shown_->request, shown_->result,
                                                   RegionName(shown_->region), AppLanguage()));
    }
    txtDeadlineStart->setFocus(Qt::OtherFocusReason);
}

}  // namespace qw::gui
