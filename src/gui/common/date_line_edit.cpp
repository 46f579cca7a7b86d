#include "gui/common/date_line_edit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFrame>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "gui/common/app_context.h"
#include "gui/common/picture_icons.h"

namespace qw::gui {

DateLineEdit::DateLineEdit(QWidget* parent) : FilteredLineEdit(QStringLiteral("./"), parent) {
    // No length limit: a pasted text longer than "TT.MM.JJJJ" would be cut silently, and
    // "31.12.10000" would become the valid date 31.12.1000. Kept whole, it is refused.
    setPlaceholderText(T(TextId::DateFormatHint));
    // A click into a full field and typing must not grow it into "01.015.06.20001.0100".
    SetMaxTypedLength(kTypedLength);
    dropDown_ = addAction(MakePictureIcon(PictureIcon::DropDown), QLineEdit::TrailingPosition);
    // The button's name for a screen reader; Alt+Down opens the calendar from the keyboard.
    dropDown_->setText(T(TextId::A11yOpenDatePicker));
    dropDown_->setToolTip(T(TextId::A11yOpenDatePicker) + QStringLiteral(" (Alt+↓)"));
    connect(dropDown_, &QAction::triggered, this, &DateLineEdit::ShowCalendarPopup);
}

std::optional<Day> DateLineEdit::DateOf(const QString& text) {
    return ParseDate(S(text.trimmed()));
}

void DateLineEdit::SetDate(Day day) {
    setText(Q(ShortDate(day)));
}

void DateLineEdit::ShowCalendarPopup() {
    if (popup_ == nullptr) {
        popup_ = new QFrame(this, Qt::Popup);
        popup_->setFrameShape(QFrame::StyledPanel);
        auto* layout = new QVBoxLayout(popup_);
        layout->setContentsMargins(1, 1, 1, 1);
        calendar_ = new QCalendarWidget(popup_);
        calendar_->setObjectName(objectName() + QStringLiteral("Calendar"));
        calendar_->setLocale(QLocale(QLocale::German, QLocale::Germany));
        calendar_->setFirstDayOfWeek(Qt::Monday);
        calendar_->setGridVisible(true);
        calendar_->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
        calendar_->setMinimumDate(QDateFromDay(kMinDay));
        calendar_->setMaximumDate(QDateFromDay(kMaxDay));
        layout->addWidget(calendar_);
        connect(calendar_, &QCalendarWidget::activated, this, &DateLineEdit::OnCalendarChosen);
        connect(calendar_, &QCalendarWidget::clicked, this, &DateLineEdit::OnCalendarChosen);
    }
    const auto day = DateValue();
    calendar_->setSelectedDate(QDateFromDay(day ? *day : TodayDay()));
    popup_->adjustSize();
    QPoint where = mapToGlobal(QPoint(width() - popup_->width(), height()));
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        if (where.y() + popup_->height() > area.bottom())
            where.setY(mapToGlobal(QPoint(0, 0)).y() - popup_->height());
        where.setX(std::max(area.left(), std::min(where.x(), area.right() - popup_->width())));
    }
    popup_->move(where);
    popup_->show();
    calendar_->setFocus();
}

void DateLineEdit::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)) ||
        event->key() == Qt::Key_F4) {
        ShowCalendarPopup();
        event->accept();
        return;
    }
    FilteredLineEdit::keyPressEvent(event);
}

void DateLineEdit::OnCalendarChosen() {
    SetDate(DayFromQDate(calendar_->selectedDate()));
    popup_->hide();
    setFocus();
    selectAll();
}

}  // namespace qw::gui
