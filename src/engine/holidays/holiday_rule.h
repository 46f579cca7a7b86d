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

// A set of entries of one kind, one bit per identifier: selector entries (StateId) or
// regions of the law (law::RegionId). The kind is part of the type, so a law row cannot be
// asked about a selector entry that happens to share its number.
template <typename Id>
requires std::is_enum_v<Id>
class EntrySet {
  public:
    constexpr EntrySet() = default;
    constexpr explicit EntrySet(Id id) : bits_(std::uint32_t{1} << static_cast<unsigned>(id)) {}
    // The first `count` identifiers (0 .. count - 1).
    static constexpr EntrySet FirstOf(unsigned count) {
        EntrySet set;
        set.bits_ = count >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << count) - 1;
        return set;
    }

    constexpr bool Contains(Id id) const { return (bits_ & EntrySet(id).bits_) != 0; }
    constexpr EntrySet operator|(EntrySet other) const { return Bits(bits_ | other.bits_); }
    constexpr EntrySet operator&(EntrySet other) const { return Bits(bits_ & other.bits_); }
    constexpr EntrySet operator~() const { return Bits(~bits_); }
    constexpr bool operator==(const EntrySet&) const = default;

  private:
    static constexpr EntrySet Bits(std::uint32_t bits) {
        EntrySet set;
        set.bits_ = bits;
        return set;
    }
    std::uint32_t bits_ = 0;
};

template <typename Id>
requires std::is_enum_v<Id>
constexpr EntrySet<Id> In(Id id) {
    return EntrySet<Id>(id);
}

// A row of the table whose entries are identified by `Id`.
template <typename Id>
struct HolidayRow {
    std::string_view name;
    DateRule rule;
    EntrySet<Id> entries{};
    YearRange years{};
    // In some year at least.
    constexpr bool KeptBy(Id id) const { return entries.Contains(id); }
    constexpr bool KeptIn(Id id, int year) const { return KeptBy(id) && years.Contains(year); }
};

}  // namespace qw
