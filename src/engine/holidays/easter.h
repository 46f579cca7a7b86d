#pragma once
// Easter Sunday and the other anchor dates that every movable day is placed from.
//
// Two Easter computations exist on purpose: EasterSunday serves the statutory-holiday
// tables of the states (working days, counted holidays), CatalogueEasterSunday the
// holiday catalogue of a year and HolidayNameOf. They agree for every year 500..9999
// and differ for some years 100..499.

#include <cstdint>

#include "engine/core/date.h"

namespace qw {

// Gauss's Easter rule in the Gregorian form with the exceptions folded in (Lichtenberg):
// Easter Sunday as a day of March, day 32 being 1 April. Compile-time, for the tables of
// Easter years.
constexpr int EasterMarchDay(int x) {
    const int k = x / 100;                                   // the century
    const int m = 15 + (3 * k + 3) / 4 - (8 * k + 13) / 25;  // lunar shift of the century
    const int s = 2 - (3 * k + 3) / 4;                       // solar shift of the century
    const int a = x % 19;                                    // place in the moon cycle, 0..18
    const int d = (19 * a + m) % 30;                         // seed of the spring full moon, 0..29
    const int r = d / 29 + (d / 28 - d / 29) * (a / 11);     // the two exceptions, 0 or 1
    const int og = 21 + d - r;               // paschal full moon as a day of March, 21..50
    const int sz = 7 - (x + x / 4 + s) % 7;  // first Sunday of March, 1..7
    const int oe = 7 - (og - sz) % 7;        // days from the full moon to the next Sunday, 1..7
    return og + oe;                          // 22..56
}
// The same as a day.
Day EasterSunday(std::int16_t year);
// Gauss's classic rule with the two corrections applied to d; one intermediate quotient is
// truncated toward zero, which is where it differs from EasterSunday for early years.
Day CatalogueEasterSunday(int year);

// Weekday of the 1st of the month. The engine has no clock, so year and month are always
// given.
Weekday WeekdayOfFirst(Year year, Month month);

// The anchor Sundays, each the date of its rule (date_rule.h).
Day LastSundayOfMarch(int year);
Day LastSundayOfOctober(int year);
Day FirstSundayOfOctober(int year);
Day SecondSundayOfMay(int year);
// The Sunday on or before 24 December; day 0 (no date) for a year outside 100..9999.
Day FourthAdvent(int year);

}  // namespace qw
