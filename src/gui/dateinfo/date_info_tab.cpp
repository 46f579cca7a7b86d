/*
 * Shows a table of facts about the one date typed into a field and lets the user copy or save it.
 * Each change of the text is parsed; a valid date replaces the stored sheet, its date and the
 * result fields together, while other text leaves all three as they were and may only grey them
 * out. Copy and save therefore work from the stored sheet, not from the text in the field.
 * Captions are empty until ApplyCaptions has run, which also recomputes the sheet in the current
 * language.
 */
#include "gui/dateinfo/date_info_tab.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/dateinfo/date_info_report.h"
#include "gui/common/app_context.h"
#include "gui/common/busy_cursor.h"
#include "gui/common/clipboard.h"
#include "gui/common/date_line_edit.h"
#include "gui/common/picture_icons.h"
#include "gui/common/warning_label.h"

namespace qw::gui {
namespace {

const QColor kReadOnlyBackground(192, 192, 192);

// Applied to key presses only; pasted text does not pass through here and is judged by ParseDate
// instead.
bool IsAllowedDateCharacter(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
           c == QLatin1Char('/');
}

}  // namespace

DateInfoTab::DateInfoTab(SaveDialogMemory& saveMemory, QWidget* parent)
    : QWidget(parent), saveMemory_(saveMemory) {
    lblDateInfos = new QLabel(this);
    lblDateInfos->setObjectName(QStringLiteral("lblDateInfos"));
    QFont headingFont = lblDateInfos->font();
    headingFont.setBold(true);
    lblDateInfos->setFont(headingFont);

    lblDatum = new QLabel(this);
    lblDatum->setObjectName(QStringLiteral("lblDatum"));
    mskDateInfo = new QLineEdit(this);
    mskDateInfo->setObjectName(QStringLiteral("mskDateInfo"));
    // No length limit, so a pasted "31.12.10000" is not cut to the date 31.12.1000.
    mskDateInfo->setFixedWidth(
        mskDateInfo->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
    // Sends the field's key and focus events to eventFilter, which tells this field from the
    // result fields by comparing pointers.
    mskDateInfo->installEventFilter(this);
    lblDatum->setBuddy(mskDateInfo);

    imgDateInfo = MakePictureButton(this, "imgDateInfo", PictureIcon::Calendar);
    cmdSaveDateInfo = MakePictureButton(this, "cmdSaveDateInfo", PictureIcon::Save);
    cmdDateInfoToClipboard =
        MakePictureButton(this, "cmdDateInfoToClipboard", PictureIcon::Clipboard);
    cmdRefreshInfos = MakePictureButton(this, "cmdRefreshInfos", PictureIcon::Refresh);
    lblDateInfoInvalid = MakeWarningLabel(this, "lblDateInfoInvalid");

    fraResultInfos = new QGroupBox(this);
    fraResultInfos->setObjectName(QStringLiteral("fraResultInfos"));
    auto* grid = new QGridLayout(fraResultInfos);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    QPalette fieldPalette = palette();
    fieldPalette.setColor(QPalette::Base, kReadOnlyBackground);
    int row = 0;
    // labels_ and fields_ have a fixed size of 13, so kDateInfoFields must not grow beyond that
    // without them. The table's order is also the order on screen.
    for (std::size_t i = 0; i < kDateInfoFields.size(); ++i) {
        const DateInfoField& field = kDateInfoFields[i];
        auto* label = new QLabel(fraResultInfos);
        label->setObjectName(Q(field.labelControl));
        auto* text = new QLineEdit(fraResultInfos);
        text->setObjectName(Q(field.control));
        text->setReadOnly(true);
        text->setPalette(fieldPalette);
        // Select-all on focus, so the value can be copied at once.
        text->installEventFilter(this);
        label->setBuddy(text);
        labels_[i] = label;
        fields_[i] = text;
        grid->addWidget(label, row, 0);
        grid->addWidget(text, row, 1);
        ++row;
        // The line takes a grid row of its own, so from here on the row is one ahead of the index:
        // field i + 1 lands in row i + 2.
        if (i == kDateInfoSeparatorAfter) {
            auto* line = new QFrame(fraResultInfos);
            line->setObjectName(QStringLiteral("linSeparator"));
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            grid->addWidget(line, row, 0, 1, 2);
            ++row;
        }
    }
    grid->setColumnStretch(1, 1);

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(lblDatum);
    dateRow->addWidget(mskDateInfo);
    dateRow->addWidget(imgDateInfo);
    dateRow->addWidget(lblDateInfoInvalid);
    dateRow->addStretch(1);
    dateRow->addWidget(cmdSaveDateInfo);
    dateRow->addWidget(cmdDateInfoToClipboard);
    dateRow->addWidget(cmdRefreshInfos);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblDateInfos);
    layout->addLayout(dateRow);
    layout->addWidget(fraResultInfos);
    layout->addStretch(1);

    // textChanged covers typing, pasting and setText alike, so the sheet follows the text however
    // it changes.
    connect(mskDateInfo, &QLineEdit::textChanged, this, [this] { ShowDateInformation(); });
    // Sent on Enter or when the field is left. The user is done then, so even a short text that is
    // no date gets the warning.
    connect(mskDateInfo, &QLineEdit::editingFinished, this, [this] {
        ShowDateInformation();
        MarkStaleSheet(true);
    });
    connect(cmdRefreshInfos, &QPushButton::clicked, this, &DateInfoTab::Refresh);
    connect(cmdDateInfoToClipboard, &QPushButton::clicked, this, &DateInfoTab::CopyToClipboard);
    connect(cmdSaveDateInfo, &QPushButton::clicked, this, &DateInfoTab::SaveToFile);
    connect(imgDateInfo, &QPushButton::clicked, this, &DateInfoTab::ShowInCalendar);
}

void DateInfoTab::ApplyCaptions() {
    lblDateInfos->setText(T(TextId::InfoForDate));
    lblDatum->setText(T(TextId::DateLabel));
    lblDateInfoInvalid->setText(T(TextId::NotADate));
    fraResultInfos->setTitle(T(TextId::Result));
    for (std::size_t i = 0; i < kDateInfoFields.size(); ++i) {
        labels_[i]->setText(T(kDateInfoFields[i].labelText));
    }
    cmdRefreshInfos->setToolTip(T(TextId::Refresh));
    cmdDateInfoToClipboard->setToolTip(T(TextId::ToClipboard));
    cmdSaveDateInfo->setToolTip(T(TextId::SaveToFile));
    imgDateInfo->setToolTip(T(TextId::ShowInCalendar));
    // Some field texts (weekday, "Nein", leap year) follow the language too.
    ShowDateInformation();
}

void DateInfoTab::OnTabActivated(bool active) {
    if (active) mskDateInfo->setFocus(Qt::OtherFocusReason);
}

void DateInfoTab::InitialiseForToday() {
    SetDate(TodayDay());
}

void DateInfoTab::SetDate(qw::Day day) {
    mskDateInfo->setText(Q(ShortDate(day)));
    // An unchanged text sends no change signal; the sheet is recomputed all the same.
    ShowDateInformation();
}

std::optional<Day> DateInfoTab::PickerDate() const {
    return ParseDate(S(mskDateInfo->text()));
}

// Without a date it returns early, and sheet_, shownDay_ and the fields keep the last valid date,
// which copy and save then still write.
void DateInfoTab::ShowDateInformation() {
    const std::optional<Day> day = PickerDate();
    // Runs before the early return, so the warning is updated for text that is no date too.
    MarkStaleSheet(false);
    if (!day) return;
    // The sheet and its date are replaced together; the exports pass both on and rely on them
    // matching.
    sheet_ = DateInfoSheetOf(*day, AppLanguage());
    shownDay_ = day;
    for (std::size_t i = 0; i < kDateInfoFields.size(); ++i) {
        // Each table entry holds a pointer to a member of the sheet, so this loop needs no case
        // for single fields.
        fields_[i]->setText(Q(sheet_.*kDateInfoFields[i].member));
        // Shows the beginning of a text that is longer than its field.
        fields_[i]->setCursorPosition(0);
    }
}

bool DateInfoTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mskDateInfo) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Keys such as Backspace or Enter carry no printable text, and shortcuts such as
            // Ctrl+V carry a modifier, so neither is refused by the character check.
            const bool typesCharacter =
                !text.isEmpty() && text.at(0).isPrint() &&
                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            // The key has not reached the field yet, so this still reads the old text; an accepted
            // character is picked up through textChanged.
            ShowDateInformation();
            if (typesCharacter && !IsAllowedDateCharacter(text.at(0))) {
                QApplication::beep();
                emit keyRejected();
                // Returning true swallows the key, so the character never enters the field.
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            ShowDateInformation();
            MarkStaleSheet(true);
        }
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn) {
        // Only the result fields get here, since the date field has returned above.
        if (auto* field = qobject_cast<QLineEdit*>(watched)) {
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, field, &QLineEdit::selectAll);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DateInfoTab::CopyToClipboard() {
    // Nothing is copied before a first valid date, but the focus goes back to the date field
    // either way.
    if (shownDay_) {
        PutOnClipboard(Q(DateInfoReportText(*shownDay_, sheet_, AppLanguage())));
    }
    mskDateInfo->setFocus(Qt::OtherFocusReason);
}

void DateInfoTab::SaveToFile() {
    const BusyCursor busy;
    if (shownDay_) {
        SaveTextWithDialog(this, saveMemory_, T(TextId::TextFileFilter),
                           DateInfoReportFileBytes(*shownDay_, sheet_, AppLanguage()));
    }
    mskDateInfo->setFocus(Qt::OtherFocusReason);
}

// Three outcomes: a date clears the mark; a finished or full-length text that is no date sets it;
// a shorter text still being typed leaves it unchanged. A sheet that is already grey thus stays
// grey while the user deletes and retypes, until the text is a date again.
void DateInfoTab::MarkStaleSheet(bool finished) {
    if (PickerDate()) {
        sheetStale_ = false;
    } else if (finished || mskDateInfo->text().trimmed().size() >= DateLineEdit::kTypedLength) {
        sheetStale_ = true;
    }
    fraResultInfos->setEnabled(!sheetStale_);
    lblDateInfoInvalid->setVisible(sheetStale_);
    // Gives screen readers the same warning that the red label shows, and clears it with the
    // label.
    mskDateInfo->setAccessibleDescription(sheetStale_ ? T(TextId::NotADate) : QString());
}

void DateInfoTab::Refresh() {
    ShowDateInformation();
    // Pressing the button counts as being done with the text, so a partial date is marked at once.
    MarkStaleSheet(true);
    mskDateInfo->setFocus(Qt::OtherFocusReason);
}

void DateInfoTab::ShowInCalendar() {
    const std::optional<Day> day = PickerDate();
    // Uses the text's own date, not shownDay_, so nothing is sent while the field holds no date.
    if (day) emit showInCalendarRequested(*day);
}

}  // namespace qw::gui
