#pragma once
// One row of a holiday table: how its date is found in a year, the years it is in force and
// the source of the fact. The selector's table, the law by year and the catalogue of a year
// are all made of these rows, so a reader finds a date, a year range and a source the same
// way in each; the statutory tables add the entries that keep a row.

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/date.h"
#include "engine/holidays/date_rule.h"

namespace qw {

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

// What every row of every table has.
struct RuleRow {
    DateRule rule;
    YearRange years{};
    // The law and paragraph the row follows; empty where the row states no law.
    std::string_view source;

    constexpr bool InForce(int year) const { return years.Contains(year); }
    Day DateIn(int year) const { return DateOf(rule, year); }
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

// A row of a statutory table whose entries are identified by `Id`.
template <typename Id>
struct HolidayRow : RuleRow {
    std::string_view name;
    EntrySet<Id> entries{};

    constexpr HolidayRow(std::string_view rowName, DateRule dateRule, EntrySet<Id> keptBy,
                         YearRange inForce = {}, std::string_view lawSource = {})
        : RuleRow{dateRule, inForce, lawSource}, name(rowName), entries(keptBy) {}

    // In some year at least.
    constexpr bool KeptBy(Id id) const { return entries.Contains(id); }
    constexpr bool KeptIn(Id id, int year) const { return KeptBy(id) && years.Contains(year); }
};

}  // namespace qw
