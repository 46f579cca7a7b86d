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

// Lichtenberg's form of Gauss's rule.
Day EasterSunday(std::int16_t year);
// Gauss's classic rule with the two corrections applied to d; one intermediate quotient is
// truncated toward zero, which is where it differs from EasterSunday for early years.
Day CatalogueEasterSunday(int year);

// Weekday of the 1st of the month, Monday = 1 .. Sunday = 7. The engine has no clock, so
// month and year are always given.
int WeekdayOfFirst(int month, int year);

Day LastSundayOfMarch(int year);
Day LastSundayOfOctober(int year);
Day FirstSundayOfOctober(int year);
Day SecondSundayOfMay(int year);
// The Sunday on or before 24 December; day 0 (no date) for a year outside 100..9999.
Day FourthAdvent(int year);

}  // namespace qw
