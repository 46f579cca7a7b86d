#pragma once
// The statutory holiday days of a place counted by weekday over a run of whole years. A day
// two rows share (1 May as Christi Himmelfahrt) is one holiday day. For a fixed selector
// entry a run is split where a row's years begin or end.

#include "engine/holidays/holiday_place.h"
#include "engine/stats/year_cycle.h"

namespace qw {

// Adds the holiday days of the whole years firstYear..lastYear (none when lastYear <
// firstYear) at `place`, by weekday. A fixed selector entry is counted a run of years at a
// time, without building any year's table; the law changes from year to year, so its years
// are added one at a time.
void AddWholeYearHolidays(int firstYear, int lastYear, const HolidayPlace& place,
                          WeekdayCounts& counts);

}  // namespace qw
