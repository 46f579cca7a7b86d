#pragma once
// The calendar week of one date: weeks begin on Monday, week 1 holds the year's first
// Thursday (ISO 8601).

#include "engine/core/date.h"

namespace qw {

// 1..53. Works on the proleptic calendar, so the first and last days of the date range
// get their weeks too.
int CalendarWeek(Day d);

}  // namespace qw
