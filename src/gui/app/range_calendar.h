#pragma once
// A month calendar that shows several whole months side by side and selects a range of
// consecutive days with the mouse (click, shift-click, drag) and the keyboard (arrows,
// shift+arrows). QCalendarWidget selects single days only.
//
// It has a value (the day the keyboard cursor stands on; the day last clicked) and a
// selection (first and last selected day, both equal to the value for one day). Weeks
// start on Monday; day and month names are German; a column shows the calendar week.

#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/date.h"
#include "engine/holidayviews/calendar_marks.h"
#include "gui/app/calendar_mark_style.h"

namespace qw::gui {

class RangeCalendar : public QWidget {
    Q_OBJECT
  public:
    // The longest selection: ten years (any ten consecutive years have at most 3653 days).
    static constexpr int kMaxSelectionDays = 3653;

    explicit RangeCalendar(QWidget* parent = nullptr);

    Day value() const { return value_; }
    Day selectionStart() const { return selFirst_; }
    Day selectionEnd() const { return selLast_; }

    // Moves the value to `day` and selects it alone; the day's month comes into view.
    void setValue(Day day);
    // Selects first..last. Refused (false, nothing changes) when last lies before first,
    // the range is longer than kMaxSelectionDays or leaves 01.01.0100..31.12.9999. The value
    // stays when it lies inside the range, otherwise it becomes `first`.
    bool setSelection(Day first, Day last);
    // Today is framed in red.
    void setToday(Day today);
    std::optional<Day> today() const { return today_; }

    // The marks of a year's days, asked for once for each year that comes into view.
    using MarksOfYear = std::function<std::vector<DayMark>(int year)>;
    void setMarksSource(MarksOfYear source);
    // Days marked as leave (a plan's); empty for none.
    void setLeaveDays(std::vector<Day> days);
    const std::vector<Day>& leaveDays() const { return leave_; }
    // The mark drawn on a day (leave before the others), nullopt when none.
    std::optional<CalendarMark> markOn(Day day) const;
    // The names a day's tool tip shows, one a line; empty when the day has none.
    QString toolTipFor(Day day) const;

    // Year * 12 + month - 1 of the month shown top left.
    int firstVisibleMonth() const { return firstMonth_; }
    void setFirstVisibleMonth(int monthIndex);
    void setMonthGrid(int rows, int columns);
    int monthCount() const { return rows_ * columns_; }

    // Hit testing, also for tests that click a day.
    std::optional<Day> dayAt(const QPoint& pos) const;
    QRect dayRect(Day day) const;  // empty when the day is not in view

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void selectionChanged();
    void dayClicked(qw::Day day);
    void dayDoubleClicked(qw::Day day);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    struct Metrics {
        int cellW = 0;
        int cellH = 0;
        int titleH = 0;
        int headerH = 0;
        int monthW = 0;
        int monthH = 0;
        int gapH = 0;
        int gapV = 0;
        QPoint origin;  // top left of the first month
    };
    Metrics metrics() const;
    QRect monthRect(int slot, const Metrics& m) const;
    QRect previousArrowRect(const Metrics& m) const;
    QRect nextArrowRect(const Metrics& m) const;
    void paintMonth(QPainter& painter, int slot, const Metrics& m) const;

    void selectSingle(Day day);
    // Selection from the anchor to `day`, clipped to the longest selection.
    void extendTo(Day day);
    void moveBy(Day target, bool extend);
    void ensureVisible(Day day);
    void scrollMonths(int delta);
    void changed(Day oldValue, Day oldFirst, Day oldLast);
    const DayMark* dayMark(Day day) const;

    Day value_ = 0;
    Day anchor_ = 0;
    Day selFirst_ = 0;
    Day selLast_ = 0;
    std::optional<Day> today_;
    int firstMonth_ = 0;
    int rows_ = 2;
    int columns_ = 3;
    bool dragging_ = false;
    // Value, first and last selected day before the changes a screen reader has not yet
    // been told of.
    bool announcing_ = false;
    std::array<Day, 3> announcedFrom_{};
    MarksOfYear marksSource_;
    mutable std::map<int, std::vector<DayMark>> marksByYear_;  // years in view, by need
    std::vector<Day> leave_;                                   // ascending
};

}  // namespace qw::gui
