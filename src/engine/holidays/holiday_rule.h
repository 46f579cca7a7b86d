#pragma once
// One row of a statutory-holiday table: the holiday, how its date is found in a year, the
// entries that keep it and the years it is in force. The selector's table and the law by
// year are both made of these rows, so a reader finds a date, an entry and a year the same
// way in each.

#include <cstdint>
#include <string_view>
#include <type_traits>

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

// A set of entries, one bit per identifier: selector entries (StateId) or regions of the
// law (law::RegionId).
using EntrySet = std::uint32_t;
template <typename Id>
requires std::is_enum_v<Id>
constexpr EntrySet In(Id id) {
    return EntrySet{1} << static_cast<unsigned>(id);
}

struct HolidayRow {
    std::string_view name;
    DateRule rule;
    EntrySet entries = 0;
    YearRange years{};
    // In some year at least.
    template <typename Id>
    constexpr bool KeptBy(Id id) const {
        return (entries & In(id)) != 0;
    }
    template <typename Id>
    constexpr bool KeptIn(Id id, int year) const {
        return KeptBy(id) && years.Contains(year);
    }
};

}  // namespace qw
