#pragma once
// How a holiday's date is found in a year, and the years a rule is in force: the parts of
// a holiday row that every holiday table (the selector's statutory holidays, the law table)
// shares, so a reader finds a date and checks a year the same way for each.

#include "engine/core/date.h"

namespace qw {

enum class DateRuleKind : unsigned char {
    Fixed,              // day and month
    EasterOffset,       // days from Easter Sunday
    WednesdayBefore23,  // the Wednesday before 23 November (Buß- und Bettag)
};

struct DateRule {
    DateRuleKind kind = DateRuleKind::Fixed;
    Month month = Month::January;
    int day = 0;
    int offset = 0;
};

constexpr DateRule Fixed(Month month, int day) {
    return {DateRuleKind::Fixed, month, day, 0};
}
constexpr DateRule FromEaster(int offset) {
    return {DateRuleKind::EasterOffset, Month::January, 0, offset};
}
constexpr DateRule WednesdayBefore23November() {
    return {DateRuleKind::WednesdayBefore23, Month::January, 0, 0};
}

// The date of the rule in `year` (Easter Sunday by EasterSunday, as the state tables).
Day DateOf(const DateRule& rule, int year);

inline constexpr int kNoYearLimit = 0;

// The years a row is in force, both ends inclusive; kNoYearLimit leaves an end open
// ("from 2019": {2019}; "only 2017": {2017, 2017}; always: {}).
struct YearRange {
    int first = kNoYearLimit;
    int last = kNoYearLimit;
    constexpr bool Contains(int year) const {
        return (first == kNoYearLimit || year >= first) && (last == kNoYearLimit || year <= last);
    }
};

}  // namespace qw
