#pragma once
// What a screen reader is told about the range calendar: a table of days, one row a week
// (Monday to Sunday), running from the week of the first shown day to the week of the last
// one. The months drawn side by side become one continuous list of weeks, so moving a row up
// or down is moving a week, as the arrow keys do. The few days of the first and last row
// that lie outside the shown months are cells too, marked as off screen: the keyboard can
// reach them, and the view then pages on.
//
// A cell's name is the long date followed by the names its tool tip shows, for example
// "Montag, 6. April 2026, Ostermontag, gesetzlicher Feiertag in Bayern". Cells are made
// when a screen reader asks for them and forgotten when their week leaves the table.

#include <QAccessibleWidget>
#include <QHash>

#include "engine/core/date.h"

namespace qw::gui {

class RangeCalendar;

class RangeCalendarAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit RangeCalendarAccessible(RangeCalendar* calendar);
    ~RangeCalendarAccessible() override;
    RangeCalendarAccessible(const RangeCalendarAccessible&) = delete;
    RangeCalendarAccessible& operator=(const RangeCalendarAccessible&) = delete;

    void* interface_cast(QAccessible::InterfaceType type) override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // The value's day while the calendar has the keyboard focus.
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;  // the weekday
    QString rowDescription(int row) const override;        // the calendar week
    int columnCount() const override { return 7; }
    int rowCount() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int /*column*/) const override { return false; }
    bool isRowSelected(int /*row*/) const override { return false; }
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    RangeCalendar* calendar() const;
    // The Monday the table starts on and the number of its days.
    Day firstDay() const;
    int dayCount() const;
    // The cell of a day of the table (made when first asked for); null outside it.
    QAccessibleInterface* cellOf(Day day) const;
    // Forgets the cells whose day has left the table.
    void dropCellsOutside() const;

  private:
    mutable QHash<Day, QAccessible::Id> cells_;
};

// Installs the factory that gives every RangeCalendar the interface above (once).
void InstallRangeCalendarAccessible();

// Tells a screen reader what changed after the calendar's value or selection moved: the
// selected state of the days that flipped, and the focus on the value's day while the
// calendar has the keyboard focus. Does nothing while no screen reader listens.
void AnnounceCalendarChange(RangeCalendar& calendar, Day oldValue, Day oldFirst, Day oldLast);
// The focus on the value's day, for when the calendar itself has just got the focus.
void AnnounceCalendarFocus(RangeCalendar& calendar);

}  // namespace qw::gui
