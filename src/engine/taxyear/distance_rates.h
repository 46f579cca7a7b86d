#pragma once
// The distance allowance (Entfernungspauschale) by year: cents per kilometre of the one-way
// distance for each day the person goes to the office, for the first 20 km and from the
// 21st km on. Only years whose rate is sourced have a row.

#include <cstdint>
#include <span>
#include <string_view>

namespace qw {

struct DistanceRateRow {
    int firstYear = 0;
    int lastYear = 0;
    std::int64_t centsFirst20Km = 0;
    std::int64_t centsFrom21stKm = 0;
    std::string_view source;
};

inline constexpr int kMinDistanceKm = 1;
inline constexpr int kMaxDistanceKm = 1000;

// In ascending order of years.
std::span<const DistanceRateRow> DistanceRateRows();
// The row in force in `year`; nullptr for a year without a sourced rate.
const DistanceRateRow* DistanceRateOf(int year);
// The allowance of `officeDays` days at a one-way distance of `km` whole kilometres.
std::int64_t DistanceAllowanceCents(const DistanceRateRow& rate, int km, std::int64_t officeDays);

}  // namespace qw
