#pragma once
// The person's working pattern walked one day at a time, straight from the parts as given
// (unsorted, overlapping): what the counts of a range must come to.

#include <cstdint>

#include "engine/core/date.h"
#include "engine/holidays/holiday_place.h"
#include "engine/stats/count_options.h"

namespace qw {

struct PatternWalk {
    std::int64_t halves = 0;  // working days, a half day counting 1 and a whole one 2
    std::int64_t workdays = 0;
    std::int64_t halfDays = 0;
    std::int64_t closingDays = 0;
    std::int64_t absenceDays = 0;
    std::int64_t homeOfficeDays = 0;
    std::int64_t bridgingDays = 0;
    friend bool operator==(const PatternWalk&, const PatternWalk&) = default;
};

// first..last, both included (first <= last).
PatternWalk WalkPattern(Day first, Day last, const HolidayPlace& place,
                        const CountOptions& options);

// Stepping by working days, day by day: the first day from `start` (itself included) on
// which the count in halves reaches 2 * count (count >= 0); backwards for `forward` false.
// nullopt when the date range ends first.
std::optional<Day> WalkWorkdays(Day start, std::int64_t count, bool forward,
                                const HolidayPlace& place, const CountOptions& options);

}  // namespace qw
