#pragma once
// German civil time from UTC: CET (UTC+1) and, in summer, CEST (UTC+2).

#include <cstdint>

namespace qw {

inline constexpr std::int64_t kSecondsPerDay = 86400;

// Seconds counted from 30.12.1899 00:00 (day 0), on a clock of one's choosing.
using CalendarSeconds = std::int64_t;

// The German civil time of a UTC instant. Before 1980 always UTC+1 (see the rule rows).
CalendarSeconds BerlinFromUtc(CalendarSeconds utc);

}  // namespace qw
