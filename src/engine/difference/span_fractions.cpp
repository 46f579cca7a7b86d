#include "engine/difference/span_fractions.h"

#include "engine/core/number_text.h"

namespace qw {
namespace {

// k + r / divisor with the fraction rounded before it is added.
std::int64_t WholePlusFraction(std::int64_t k, std::int64_t r, std::int64_t divisor) {
    return k * 100 + RoundQuotientToHundredths(r, divisor);
}

}  // namespace

SpanFractions ComputeSpanFractions(Day x, Day y) {
    SpanFractions out;

    // Years: the anchor is not taken back when it overshoots, so r may be negative.
    {
        const std::int64_t k = IntervalDiff(Interval::Year, x, y);
        const Day a = IntervalAdd(Interval::Year, k, x);
        out.years = WholePlusFraction(k, IntervalDiff(Interval::Day, a, y), 365);
    }
    // Months: the same, measured in days of the anchor's month.
    {
        const std::int64_t k = IntervalDiff(Interval::Month, x, y);
        const Day a = IntervalAdd(Interval::Month, k, x);
        const int divisor = DaysInMonth(Year{YearOf(a)}, Month{MonthOf(a)});
        out.months = WholePlusFraction(k, IntervalDiff(Interval::Day, a, y), divisor);
    }
    // Weeks: whole weeks of seven days, the rest 0..6 days.
    {
        const std::int64_t k = IntervalDiff(Interval::Week, x, y);
        const Day a = IntervalAdd(Interval::WeekOfYear, k, x);
        out.weeks = WholePlusFraction(k, IntervalDiff(Interval::Day, a, y), 7);
    }
    // Quarters: an anchor past y is taken back one quarter, so r is never negative. The
    // divisor is the length of the three months from the anchor less one day.
    {
        std::int64_t k = IntervalDiff(Interval::Quarter, x, y);
        Day a = IntervalAdd(Interval::Quarter, k, x);
        if (a > y) {
            --k;
            a = IntervalAdd(Interval::Quarter, k, x);
        }
        const std::int64_t divisor =
            IntervalDiff(Interval::Day, a, IntervalAdd(Interval::Month, 3, a)) - 1;
        out.quarters = WholePlusFraction(k, IntervalDiff(Interval::Day, a, y), divisor);
    }
    return out;
}

}  // namespace qw
