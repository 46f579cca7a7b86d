#include "engine/holidays/easter_years.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

#include "engine/core/civil_day.h"
#include "engine/holidays/easter.h"

namespace qw {
namespace {

constexpr int kYears = kEasterTableLastYear - kEasterTableFirstYear + 1;
// Easter lies between 22 March and 25 April; a little room on both sides.
constexpr int kFirstMarchDay = 20;
constexpr int kLastMarchDay = 59;
constexpr int kMarchDays = kLastMarchDay - kFirstMarchDay + 1;

// Every year of the table, grouped by Easter day and ascending within each group.
struct EasterYears {
    std::array<std::int16_t, kYears> years{};
    std::array<int, kMarchDays + 1> groupStart{};  // where each Easter day's years begin
};

constexpr EasterYears BuildEasterYears() {
    EasterYears table;
    std::array<int, kMarchDays> sizes{};
    for (int year = kEasterTableFirstYear; year <= kEasterTableLastYear; ++year) {
        const int marchDay = EasterMarchDay(year);
        if (marchDay < kFirstMarchDay || marchDay > kLastMarchDay) {
            throw std::logic_error("Easter outside March and April");
        }
        // The counts rely on Easter Sunday being a Sunday in every year.
        if (WeekdayOf(CivilDay(Year{year}, Month::March, 1) + marchDay - 1) != Weekday::Sunday) {
            throw std::logic_error("Easter not on a Sunday");
        }
        ++sizes[static_cast<std::size_t>(marchDay - kFirstMarchDay)];
    }
    for (int i = 0; i < kMarchDays; ++i) {
        table.groupStart[static_cast<std::size_t>(i) + 1] =
            table.groupStart[static_cast<std::size_t>(i)] + sizes[static_cast<std::size_t>(i)];
    }
    std::array<int, kMarchDays> next{};
    for (int i = 0; i < kMarchDays; ++i) {
        next[static_cast<std::size_t>(i)] = table.groupStart[static_cast<std::size_t>(i)];
    }
    for (int year = kEasterTableFirstYear; year <= kEasterTableLastYear; ++year) {
        const auto group = static_cast<std::size_t>(EasterMarchDay(year) - kFirstMarchDay);
        table.years[static_cast<std::size_t>(next[group]++)] = static_cast<std::int16_t>(year);
    }
    return table;
}

constexpr EasterYears kEasterYears = BuildEasterYears();

}  // namespace

std::int64_t CountEasterYears(int marchDay, int firstYear, int lastYear) {
    if (lastYear < firstYear || marchDay < kFirstMarchDay || marchDay > kLastMarchDay) return 0;
    if (firstYear < kEasterTableFirstYear || lastYear > kEasterTableLastYear) {
        throw std::out_of_range("Easter table years");
    }
    const auto group = static_cast<std::size_t>(marchDay - kFirstMarchDay);
    const auto* begin = kEasterYears.years.data() + kEasterYears.groupStart[group];
    const auto* end = kEasterYears.years.data() + kEasterYears.groupStart[group + 1];
    return std::upper_bound(begin, end, lastYear) - std::lower_bound(begin, end, firstYear);
}

}  // namespace qw
