#pragma once
// The statutory holidays of the German states as data: one row per holiday and rule
// change, with its date rule, the entries that keep it and the years it applies.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/date.h"
#include "engine/holidays/law/law_regions.h"

namespace qw::law {

enum class DateRuleKind : unsigned char {
    Fixed,              // day and month
    EasterOffset,       // days from Easter Sunday
    WednesdayBefore23,  // the Wednesday before 23 November (Buß- und Bettag)
};

struct DateRule {
    DateRuleKind kind = DateRuleKind::Fixed;
    int month = 0;
    int day = 0;
    int offset = 0;
};

constexpr DateRule Fixed(int day, int month) {
    return {DateRuleKind::Fixed, month, day, 0};
}
constexpr DateRule FromEaster(int offset) {
    return {DateRuleKind::EasterOffset, 0, 0, offset};
}
constexpr DateRule WednesdayBefore23November() {
    return {DateRuleKind::WednesdayBefore23, 0, 0, 0};
}

// The date of the rule in `year` (Easter Sunday by EasterSunday, as the state tables).
Day DateOf(const DateRule& rule, int year);

// A set of entries. A state's bit covers its regions too; a region's bit only itself.
using RegionSet = std::uint32_t;
constexpr RegionSet In(RegionId id) {
    return RegionSet{1} << static_cast<unsigned>(id);
}

inline constexpr int kNoYearLimit = 0;

struct HolidayRow {
    std::string_view name;
    DateRule rule;
    RegionSet regions = 0;
    int firstYear = kNoYearLimit;  // inclusive; kNoYearLimit: since ever
    int lastYear = kNoYearLimit;   // inclusive; kNoYearLimit: still in force
};

// Every row, in the order that names a day kept twice (01.05.2008: Christi Himmelfahrt).
std::span<const HolidayRow> HolidayRows();

bool RowAppliesIn(const HolidayRow& row, int year);
bool RowAppliesTo(const HolidayRow& row, RegionId region);

// One holiday of a region: its day and the first row that names it (index into
// HolidayRows()).
struct RowOnDay {
    Day date = 0;
    std::size_t row = 0;
};
// The holidays of `region` in `year`, in date order, one per day. For RegionId::AllStates
// the days every state keeps, named by the rows of Baden-Württemberg.
std::vector<RowOnDay> RowsOfYear(int year, RegionId region);

}  // namespace qw::law
