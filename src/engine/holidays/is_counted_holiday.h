#pragma once
// The per-day holiday test of the holiday count, with bridging days.

#include <cstdint>

#include "engine/core/date.h"
#include "engine/holidays/overview_sink.h"
#include "engine/holidays/state_names.h"

namespace qw {

struct HolidayCountOptions {
    bool notSaturdayHolidays = true;  // chkOnlyHolidaysNotSaturday
    bool notSundayHolidays = true;    // chkOnlyHolidaysNotSunday
};

// 1 when `day` is a statutory holiday of the state that counts, else 0. A holiday is
// listed in the sink whether it counts or not (not counted: a red row); a holiday on a
// Thursday lists the Friday after it, one on a Tuesday the Monday before it, as bridging
// day. The first matching slot names the holiday (01.05.2008 is "Christi Himmelfahrt").
std::int16_t IsCountedHoliday(Day day, StateId state, const HolidayCountOptions& options,
                              OverviewSink* sink);

// The listing and counting step once the day's slot is known (slot 1..15, 0 = none);
// shared with the range walk.
std::int16_t CountHolidaySlot(Day day, Weekday weekday, int slot,
                              const HolidayCountOptions& options, OverviewSink* sink);

}  // namespace qw
