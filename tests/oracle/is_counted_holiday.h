#pragma once
// The per-day holiday test of the holiday count, with bridging days, one day at a time.

#include <cstdint>

#include "engine/core/date.h"
#include "engine/holidays/state_names.h"
#include "engine/stats/count_options.h"
#include "oracle/overview_sink.h"

namespace qw {

// 1 when `day` is a statutory holiday of the state that counts, else 0. A holiday is
// listed in the sink whether it counts or not (not counted: a red row); a holiday on a
// Thursday lists the Friday after it, one on a Tuesday the Monday before it, as bridging
// day. The first matching row names the holiday (01.05.2008 is "Christi Himmelfahrt").
std::int16_t IsCountedHoliday(Day day, StateId state, const CountOptions& options,
                              OverviewSink* sink);

// The listing and counting step once the day's row is known (not set: no holiday); shared
// with the day walk.
std::int16_t CountHolidayRow(Day day, Weekday weekday, HolidayRowRef row,
                             const CountOptions& options, OverviewSink* sink);

}  // namespace qw
