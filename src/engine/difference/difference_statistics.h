#pragma once
// The parts of the difference calculation that need the holiday place and the count
// options: the six statistics fields and the target date counted in working days.

#include <cstdint>

#include "engine/core/date.h"
#include "engine/core/progress.h"
#include "engine/difference/difference.h"
#include "engine/holidays/holiday_place.h"
#include "engine/stats/count_options.h"

namespace qw {

// Writes txtWorkdays, txtCalendarWeeks, txtCountSaturdays, txtCountSundays,
// txtFeiertageErgebnis and txtBridgingDaysResult into `result`, in that order, and makes
// `lists` the lists of the range.
void RunDifferenceStatistics(Day start, Day end, const DifferenceInputs& inputs,
                             OverviewLists& lists, ProgressSink* progress,
                             DifferenceResult& result);

// The day reached by n working days forward (mode plus) or backward (mode minus), the
// start day counting as the first. The days stepped over are not listed: the statistics
// step lists the same range once.
Day WorkdayTarget(Day start, std::int64_t n, DiffMode mode, const HolidayPlace& place,
                  const CountOptions& options);

}  // namespace qw
