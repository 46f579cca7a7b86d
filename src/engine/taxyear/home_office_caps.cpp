#include "engine/taxyear/home_office_caps.h"

#include <array>

namespace qw {
namespace {

// § 4 Abs. 5 Satz 1 EStG, which § 9 Abs. 5 Satz 1 EStG applies to employees alike.
constexpr std::array kRows{
    // Introduced for 2020 and 2021 as § 4 Abs. 5 Satz 1 Nr. 6b Satz 4 EStG: 5 € a day on
    // which the work is done at home only, at most 600 € (120 days).
    HomeOfficeCapRow{2020, 2021, 500, 120, 60000,
                     "§ 4 Abs. 5 Satz 1 Nr. 6b Satz 4 EStG i. d. F. des Jahressteuergesetzes "
                     "2020 vom 21.12.2020 (BGBl. I S. 3096)"},
    // The same rule kept for 2022 (Bundestag 19.05.2022, Bundesrat 10.06.2022).
    HomeOfficeCapRow{2022, 2022, 500, 120, 60000,
                     "§ 4 Abs. 5 Satz 1 Nr. 6b Satz 4 EStG, verlängert durch das Vierte "
                     "Corona-Steuerhilfegesetz vom 19.06.2022 (BGBl. I S. 911)"},
    // From 2023 the day allowance of its own, with no end date: 6 € a day, at most 1 260 €
    // (210 days).
    HomeOfficeCapRow{2023, 9999, 600, 210, 126000,
                     "§ 4 Abs. 5 Satz 1 Nr. 6c EStG i. d. F. des Jahressteuergesetzes 2022 "
                     "vom 16.12.2022 (BGBl. I S. 2294)"},
};

static_assert([] {
    for (const HomeOfficeCapRow& row : kRows) {
        if (row.centsPerDay * row.maxDays != row.maxCents) return false;
    }
    for (std::size_t i = 1; i < kRows.size(); ++i) {
        if (kRows[i].firstYear != kRows[i - 1].lastYear + 1) return false;
    }
    return true;
}());

}  // namespace

std::span<const HomeOfficeCapRow> HomeOfficeCapRows() {
    return kRows;
}

const HomeOfficeCapRow* HomeOfficeCapOf(int year) {
    for (const HomeOfficeCapRow& row : kRows) {
        if (year >= row.firstYear && year <= row.lastYear) return &row;
    }
    return nullptr;
}

int FirstHomeOfficeYear() {
    return kRows.front().firstYear;
}

}  // namespace qw
