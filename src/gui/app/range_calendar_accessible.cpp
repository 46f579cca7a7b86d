#include "gui/app/range_calendar_accessible.h"

#include <QAccessible>
#include <QPointer>
#include <QStringList>
#include <algorithm>

#include "engine/dateinfo/calendar_week.h"
#include "gui/app/range_calendar.h"
#include "gui/common/app_context.h"

namespace qw::gui {
namespace {

constexpr int kDaysOfWeek = 7;

Day MondayOnOrBefore(Day day) {
    return day - (MondayFirstNumber(WeekdayOf(day)) - 1);
}

Day FirstShownDay(const RangeCalendar& calendar) {
    const int month = calendar.firstVisibleMonth();
    return DayFromYmd(Year{month / 12}, Month{month % 12 + 1}, 1);
}

Day LastShownDay(const RangeCalendar& calendar) {
    const int month = calendar.firstVisibleMonth() + calendar.monthCount() - 1;
    return LastDayOfMonth(Year{month / 12}, Month{month % 12 + 1});
}

class DayCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    DayCellAccessible(RangeCalendar* calendar, Day day) : calendar_(calendar), day_(day) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isValid() const override { return !calendar_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return calendar_ ? calendar_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(calendar_.data());
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    QString text(QAccessible::Text type) const override {
        if (type != QAccessible::Name || !calendar_ || !IsInDateRange(day_)) return {};
        QStringList parts{Q(LongDate(day_, AppLanguage()))};
        // The red frame of today, in words.
        if (calendar_->today() == day_) parts << T(TextId::A11yToday);
        const QString marks = calendar_->toolTipFor(day_);
        if (!marks.isEmpty()) parts << marks.split(QLatin1Char('\n'));
        return parts.join(QStringLiteral(", "));
    }
    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}

    QRect rect() const override {
        if (!calendar_) return {};
        const QRect local = calendar_->dayRect(day_);
        if (local.isEmpty()) return {};
        return {calendar_->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!calendar_) return state;
        if (!IsInDateRange(day_)) {
            state.invisible = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        state.focused = day_ == calendar_->value() && calendar_->hasFocus();
        state.offscreen = calendar_->dayRect(day_).isEmpty();
        return state;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override {
        return calendar_ && day_ >= calendar_->selectionStart() &&
               day_ <= calendar_->selectionEnd();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return MondayFirstNumber(WeekdayOf(day_)) - 1; }
    int rowIndex() const override {
        return calendar_ ? (day_ - MondayOnOrBefore(FirstShownDay(*calendar_))) / kDaysOfWeek : -1;
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    Day day() const { return day_; }

  private:
    QPointer<RangeCalendar> calendar_;
    Day day_;
};

QAccessibleInterface* CalendarFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(RangeCalendar::staticMetaObject.className())) {
        if (auto* calendar = qobject_cast<RangeCalendar*>(object))
            return new RangeCalendarAccessible(calendar);
    }
    return nullptr;
}

void Notify(RangeCalendar& calendar, QAccessible::Event type, int child) {
    QAccessibleEvent event(&calendar, type);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

RangeCalendarAccessible* AccessibleOf(RangeCalendar& calendar) {
    return dynamic_cast<RangeCalendarAccessible*>(QAccessible::queryAccessibleInterface(&calendar));
}

}  // namespace

RangeCalendarAccessible::RangeCalendarAccessible(RangeCalendar* calendar)
    : QAccessibleWidget(calendar, QAccessible::Table) {}

RangeCalendarAccessible::~RangeCalendarAccessible() {
    for (const QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
}

void* RangeCalendarAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

RangeCalendar* RangeCalendarAccessible::calendar() const {
    return static_cast<RangeCalendar*>(widget());
}

Day RangeCalendarAccessible::firstDay() const {
    return MondayOnOrBefore(FirstShownDay(*calendar()));
}

int RangeCalendarAccessible::dayCount() const {
    const Day first = firstDay();
    const Day lastSunday = MondayOnOrBefore(LastShownDay(*calendar())) + kDaysOfWeek - 1;
    return lastSunday - first + 1;
}

int RangeCalendarAccessible::rowCount() const {
    return dayCount() / kDaysOfWeek;
}

int RangeCalendarAccessible::childCount() const {
    return dayCount();
}

void RangeCalendarAccessible::dropCellsOutside() const {
    const Day first = firstDay();
    const Day last = first + dayCount() - 1;
    for (auto it = cells_.begin(); it != cells_.end();) {
        if (it.key() < first || it.key() > last) {
            QAccessible::deleteAccessibleInterface(it.value());
            it = cells_.erase(it);
        } else {
            ++it;
        }
    }
}

QAccessibleInterface* RangeCalendarAccessible::cellOf(Day day) const {
    const Day first = firstDay();
    if (day < first || day >= first + dayCount()) return nullptr;
    if (const auto it = cells_.constFind(day); it != cells_.constEnd())
        return QAccessible::accessibleInterface(it.value());
    // A table that paged on leaves cells behind; the cache never outgrows a few tables.
    if (cells_.size() >= 2 * static_cast<qsizetype>(dayCount())) dropCellsOutside();
    auto* cell = new DayCellAccessible(calendar(), day);
    cells_.insert(day, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QAccessibleInterface* RangeCalendarAccessible::child(int index) const {
    if (index < 0 || index >= dayCount()) return nullptr;
    return cellOf(firstDay() + index);
}

int RangeCalendarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const DayCellAccessible*>(child);
    if (cell == nullptr) return -1;
    const int index = cell->day() - firstDay();
    return index >= 0 && index < dayCount() ? index : -1;
}

QAccessibleInterface* RangeCalendarAccessible::childAt(int x, int y) const {
    const auto day = calendar()->dayAt(calendar()->mapFromGlobal(QPoint(x, y)));
    return day ? cellOf(*day) : nullptr;
}

QAccessibleInterface* RangeCalendarAccessible::focusChild() const {
    return calendar()->hasFocus() ? cellOf(calendar()->value()) : nullptr;
}

QAccessibleInterface* RangeCalendarAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= kDaysOfWeek) return nullptr;
    return cellOf(firstDay() + row * kDaysOfWeek + column);
}

int RangeCalendarAccessible::selectedCellCount() const {
    return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface*> RangeCalendarAccessible::selectedCells() const {
    const Day first = std::max(firstDay(), calendar()->selectionStart());
    const Day last = std::min(firstDay() + dayCount() - 1, calendar()->selectionEnd());
    QList<QAccessibleInterface*> cells;
    for (Day day = first; day <= last; ++day) cells << cellOf(day);
    return cells;
}

QString RangeCalendarAccessible::columnDescription(int column) const {
    if (column < 0 || column >= kDaysOfWeek) return {};
    // 1.1.2001 was a Monday.
    return Q(
        WeekdayName(WeekdayOf(DayFromYmd(Year{2001}, Month::January, 1) + column), AppLanguage()));
}

QString RangeCalendarAccessible::rowDescription(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    const Day monday = firstDay() + row * kDaysOfWeek;
    // The grid's week column reads the same.
    return QStringLiteral("KW %1").arg(CalendarWeek(std::max(monday, kMinDay)));
}

void RangeCalendarAccessible::modelChange(QAccessibleTableModelChangeEvent* /*event*/) {
    dropCellsOutside();
}

void InstallRangeCalendarAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(CalendarFactory);
        return true;
    }();
    (void)installed;
}

void AnnounceCalendarChange(RangeCalendar& calendar, Day oldValue, Day oldFirst, Day oldLast) {
    if (!QAccessible::isActive()) return;
    RangeCalendarAccessible* table = AccessibleOf(calendar);
    if (table == nullptr) return;
    table->dropCellsOutside();
    const Day first = table->firstDay();
    const Day last = first + table->dayCount() - 1;
    const auto selectedNow = [&](Day d) {
        return d >= calendar.selectionStart() && d <= calendar.selectionEnd();
    };
    const auto selectedBefore = [&](Day d) { return d >= oldFirst && d <= oldLast; };
    // Only the days of the table can change their announced state.
    const Day from = std::max(first, std::min(oldFirst, calendar.selectionStart()));
    const Day to = std::min(last, std::max(oldLast, calendar.selectionEnd()));
    for (Day day = from; day <= to; ++day) {
        const bool now = selectedNow(day);
        if (now == selectedBefore(day)) continue;
        Notify(calendar, now ? QAccessible::SelectionAdd : QAccessible::SelectionRemove,
               day - first);
    }
    if (calendar.value() != oldValue) AnnounceCalendarFocus(calendar);
}

void AnnounceCalendarFocus(RangeCalendar& calendar) {
    if (!QAccessible::isActive() || !calendar.hasFocus()) return;
    RangeCalendarAccessible* table = AccessibleOf(calendar);
    if (table == nullptr) return;
    const int index = calendar.value() - table->firstDay();
    if (index >= 0 && index < table->dayCount()) Notify(calendar, QAccessible::Focus, index);
}

}  // namespace qw::gui
