#include "engine/stats/year_cycle.h"

#include "engine/core/civil_day.h"
#include "engine/core/floor_div.h"

namespace qw {
namespace {

constexpr int kCycleYears = 400;

// prefix[i][c]: years of class c among the first i years of a cycle (years 0..i-1 mod 400).
struct CycleTable {
    std::array<std::array<std::int32_t, kYearClassCount>, kCycleYears + 1> prefix{};
};

constexpr CycleTable BuildCycleTable() {
    CycleTable table;
    for (int i = 0; i < kCycleYears; ++i) {
        table.prefix[static_cast<std::size_t>(i) + 1] = table.prefix[static_cast<std::size_t>(i)];
        const int c = YearClassOf(WeekdayOf(CivilDay(Year{i}, Month::January, 1)), IsLeapYear(i));
        ++table.prefix[static_cast<std::size_t>(i) + 1][static_cast<std::size_t>(c)];
    }
    return table;
}

constexpr CycleTable kCycle = BuildCycleTable();

// Years of each class among years 0..year-1 (negative counts for negative years).
YearClassCounts CountBefore(int year) {
    const int cycles = FloorDiv(year, kCycleYears);
    const auto& whole = kCycle.prefix[kCycleYears];
    const auto& part = kCycle.prefix[static_cast<std::size_t>(year - cycles * kCycleYears)];
    YearClassCounts counts{};
    for (std::size_t c = 0; c < counts.size(); ++c) {
        counts[c] = static_cast<std::int64_t>(cycles) * whole[c] + part[c];
    }
    return counts;
}

}  // namespace

YearClassCounts CountYearClasses(int firstYear, int lastYear) {
    if (lastYear < firstYear) return {};
    YearClassCounts counts = CountBefore(lastYear + 1);
    const YearClassCounts before = CountBefore(firstYear);
    for (std::size_t c = 0; c < counts.size(); ++c) counts[c] -= before[c];
    return counts;
}

}  // namespace qw
