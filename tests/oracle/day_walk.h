#pragma once
// The reference walk: a range counted one day at a time (working days, Saturdays, Sundays,
// counted holidays) and stepped by working days. The days found are listed in the overview
// sink; per-day progress lines go to the progress sink (both may be null). The program
// counts without walking (engine/stats/range_counts.h); this is what it is tested against.

#include <cstdint>
#include <optional>

#include "engine/core/date.h"
#include "engine/core/progress.h"
#include "engine/holidays/holiday_place.h"
#include "engine/stats/count_options.h"
#include "oracle/overview_sink.h"

namespace qw {

// Both dates included, walked from the earlier to the later. An absent end means the
// start day alone. Negative when start > end.
std::int32_t CountWorkdays(Day start, std::optional<Day> end, const HolidayPlace& place,
                           const CountOptions& options, OverviewSink* sink, ProgressSink* progress);
// Never negative.
std::int32_t CountHolidays(Day start, std::optional<Day> end, const HolidayPlace& place,
                           const CountOptions& options, OverviewSink* sink, ProgressSink* progress);
std::int32_t CountSaturdays(Day start, Day end, OverviewSink* sink, ProgressSink* progress);
std::int32_t CountSundays(Day start, Day end, OverviewSink* sink, ProgressSink* progress);

// The day on which the count of working days, counted from the start day itself,
// reaches `count` (>= 0). Throws WorkdayOverflowError past 32767, DateRangeError when the
// walk leaves the date range. Count 0 returns the start day.
Day AddWorkdays(Day start, std::int64_t count, const HolidayPlace& place,
                const CountOptions& options, OverviewSink* sink);
// The same backwards; negCount <= 0 (past -32768 fails).
Day SubtractWorkdays(Day start, std::int64_t negCount, const HolidayPlace& place,
                     const CountOptions& options, OverviewSink* sink);

}  // namespace qw
