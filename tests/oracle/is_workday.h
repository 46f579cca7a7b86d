#pragma once
// The working-day test of one day under the statutory holidays of a selector entry, as the
// program's first version counted: one day at a time, the state table built anew. The
// counters of the program count without walking; the tests hold them to this.

#include <cstdint>

#include "engine/core/date.h"
#include "engine/holidays/state_names.h"
#include "oracle/overview_sink.h"

namespace qw {

// 1 when `day` is a working day, else 0. Sundays never are; Saturdays are with the six-day
// week unless they are a statutory holiday of the state. A working day is listed in the
// sink (may be null).
std::int16_t IsWorkday(Day day, bool sixDayWeek, StateId state, OverviewSink* sink);

}  // namespace qw
