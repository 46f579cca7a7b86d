#pragma once
// The working-day test of one day under the statutory holidays of a selector entry.

#include <cstdint>

#include "engine/core/date.h"
#include "engine/holidays/overview_sink.h"
#include "engine/holidays/state_names.h"

namespace qw {

// 1 when `day` is a working day, else 0. Sundays never are; Saturdays are with the six-day
// week unless they are a statutory holiday of the state. A working day is listed in the
// sink (may be null). The state table of the year is built anew; range walks use
// StateHolidayCalendar instead, with the same result.
std::int16_t IsWorkday(Day day, bool sixDayWeek, StateId state, OverviewSink* sink);

// The weekday rule alone.
constexpr bool IsWorkingWeekday(Weekday w, bool sixDayWeek) {
    if (w == Weekday::Sunday) return false;
    if (w == Weekday::Saturday) return sixDayWeek;
    return true;
}

}  // namespace qw
