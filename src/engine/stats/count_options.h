#pragma once
// Which days of a range count, apart from the holiday place: the options of the difference
// tab that every counter, list and step by working days reads alike.

namespace qw {

struct CountOptions {
    bool sixDayWeek = false;          // chkSixDayWeek: Saturdays are working days
    bool notSaturdayHolidays = true;  // chkOnlyHolidaysNotSaturday
    bool notSundayHolidays = true;    // chkOnlyHolidaysNotSunday
    friend bool operator==(const CountOptions&, const CountOptions&) = default;
};

}  // namespace qw
