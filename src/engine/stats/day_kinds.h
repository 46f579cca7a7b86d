#pragma once
// The kind of every day of a stretch for the person: a working day (whole or half), or off
// by the weekday, a holiday, a closing day or an absence. The leave planner, the calendar
// and the overview lists read a year at a time from here.

#include <vector>

#include "engine/core/date.h"
#include "engine/holidays/holiday_place.h"
#include "engine/stats/count_options.h"

namespace qw {

// The kinds of first..last (both in the date range), first day first; empty when last <
// first.
std::vector<DayKind> DayKindsOf(Day first, Day last, const HolidayPlace& place,
                                const CountOptions& options);

// The kinds of the days of `year`, 1 January first.
std::vector<DayKind> DayKindsOfYear(int year, const HolidayPlace& place,
                                    const CountOptions& options);

}  // namespace qw
