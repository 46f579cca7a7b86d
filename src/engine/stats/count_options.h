#pragma once
// Which days of a range count, apart from the holiday place: the options of the difference
// tab that every counter, list and step by working days reads alike.

#include "engine/core/date.h"

namespace qw {

struct CountOptions {
    bool sixDayWeek = false;          // chkSixDayWeek: Saturdays are working days
    bool notSaturdayHolidays = true;  // chkOnlyHolidaysNotSaturday
    bool notSundayHolidays = true;    // chkOnlyHolidaysNotSunday
    friend bool operator==(const CountOptions&, const CountOptions&) = default;
};

// The weekday rule alone: Sundays never work, Saturdays only in the six-day week.
constexpr bool IsWorkingWeekday(Weekday w, bool sixDayWeek) {
    if (w == Weekday::Sunday) return false;
    if (w == Weekday::Saturday) return sixDayWeek;
    return true;
}

// Whether a holiday on weekday `w` is counted: the options may leave out those on
// Saturdays and Sundays (they are still listed, as red rows).
constexpr bool IsCountedHolidayWeekday(Weekday w, const CountOptions& options) {
    return !((options.notSaturdayHolidays && w == Weekday::Saturday) ||
             (options.notSundayHolidays && w == Weekday::Sunday));
}

}  // namespace qw
