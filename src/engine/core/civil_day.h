#pragma once
// Day numbers as compile-time arithmetic, for tables built by the compiler and for the
// range limits. They agree with DayFromYmd and YmdFromDay.

#include "engine/core/calendar_types.h"
#include "engine/core/floor_div.h"

namespace qw {

// The day number of a proleptic Gregorian date, by the days-from-civil method: the year is
// counted from 1 March so that the leap day falls last, then split into 400-year eras.
constexpr Day CivilDay(Year year, Month month, int day) {
    const int m = MonthNumber(month);
    const int y = year.value - (m <= 2 ? 1 : 0);            // year starting in March
    const int era = FloorDiv(y, 400);                       // 400-year era
    const int yoe = y - era * 400;                          // year of the era, 0..399
    const int mp = m + (m > 2 ? -3 : 9);                    // month from March, 0..11
    const int doy = (153 * mp + 2) / 5 + day - 1;           // day of the March year, 0..365
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;  // day of the era, 0..146096
    // 719468 days from 01.03.0000 to 01.01.1970; 25569 from 30.12.1899 to 01.01.1970.
    return era * 146097 + doe - 719468 + 25569;
}

// The date of a day number (the inverse of CivilDay).
constexpr Ymd CivilDate(Day d) {
    const int z = d - 25569 + 719468;     // days since 01.03.0000
    const int era = FloorDiv(z, 146097);  // 400-year era
    const int doe = z - era * 146097;     // day of the era, 0..146096
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // 0..399
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);  // day of the March year, 0..365
    const int mp = (5 * doy + 2) / 153;                       // month from March, 0..11
    const int day = doy - (153 * mp + 2) / 5 + 1;             // 1..31
    const int month = mp < 10 ? mp + 3 : mp - 9;              // 1..12
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

constexpr bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace qw
