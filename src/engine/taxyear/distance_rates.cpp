#include "engine/taxyear/distance_rates.h"

#include <algorithm>
#include <array>

namespace qw {
namespace {

// § 9 Abs. 1 Satz 3 Nr. 4 Satz 2 and 8 EStG (the same for the self-employed through § 4
// Abs. 5 Satz 1 Nr. 6 EStG). Years before 2021 have no row here: their rate was not sourced.
constexpr std::array kRows{
    // 0,30 € for the first 20 km, 0,35 € from the 21st km.
    DistanceRateRow{2021, 2021, 30, 35,
                    "§ 9 Abs. 1 Satz 3 Nr. 4 Satz 8 EStG i. d. F. des Gesetzes zur Umsetzung "
                    "des Klimaschutzprogramms 2030 im Steuerrecht vom 21.12.2019 (BGBl. I "
                    "S. 2886)"},
    // 0,38 € from the 21st km, brought forward from 2024 to 2022.
    DistanceRateRow{2022, 2025, 30, 38,
                    "§ 9 Abs. 1 Satz 3 Nr. 4 Satz 8 EStG i. d. F. des "
                    "Steuerentlastungsgesetzes 2022 vom 23.05.2022 (BGBl. I S. 749)"},
    // 0,38 € from the first km, with no end date.
    DistanceRateRow{2026, 9999, 38, 38,
                    "§ 9 Abs. 1 Satz 3 Nr. 4 EStG i. d. F. des Steueränderungsgesetzes 2025 "
                    "(BGBl. 2025 I, verkündet im Dezember 2025)"},
};

static_assert([] {
    for (std::size_t i = 1; i < kRows.size(); ++i) {
        if (kRows[i].firstYear != kRows[i - 1].lastYear + 1) return false;
    }
    return true;
}());

}  // namespace

std::span<const DistanceRateRow> DistanceRateRows() {
    return kRows;
}

const DistanceRateRow* DistanceRateOf(int year) {
    for (const DistanceRateRow& row : kRows) {
        if (year >= row.firstYear && year <= row.lastYear) return &row;
    }
    return nullptr;
}

std::int64_t DistanceAllowanceCents(const DistanceRateRow& rate, int km, std::int64_t officeDays) {
    const std::int64_t near = std::min(km, 20);
    const std::int64_t far = std::max(km - 20, 0);
    return officeDays * (near * rate.centsFirst20Km + far * rate.centsFrom21stKm);
}

}  // namespace qw
