#pragma once
// The home-office day allowance by year: what a day at home is worth and how many days a
// year count at most. One row per span of years in which the law stayed the same, with the
// paragraph and the amending law it stands on.

#include <cstdint>
#include <span>
#include <string_view>

namespace qw {

struct HomeOfficeCapRow {
    int firstYear = 0;
    int lastYear = 0;  // the row holds until the law changes
    std::int64_t centsPerDay = 0;
    std::int64_t maxDays = 0;
    std::int64_t maxCents = 0;
    std::string_view source;  // paragraph and amending law, with its Bundesgesetzblatt page
};

// In ascending order of years, without gaps.
std::span<const HomeOfficeCapRow> HomeOfficeCapRows();
// The row in force in `year`; nullptr before the first row.
const HomeOfficeCapRow* HomeOfficeCapOf(int year);
// The first year with an allowance.
int FirstHomeOfficeYear();

}  // namespace qw
