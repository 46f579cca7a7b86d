#pragma once
// The span between two dates read as years, months, weeks and quarters with two decimals:
// a whole count from the calendar boundaries plus the remaining days as a fraction.

#include <cstdint>

#include "engine/core/date.h"

namespace qw {

// All four in hundredths (955 is 9,55). x <= y. Intermediate anchors may lie past the
// date range; they are computed on the proleptic calendar and never fail.
struct SpanFractions {
    std::int64_t years = 0;
    std::int64_t months = 0;
    std::int64_t weeks = 0;
    std::int64_t quarters = 0;
};

SpanFractions ComputeSpanFractions(Day x, Day y);

}  // namespace qw
