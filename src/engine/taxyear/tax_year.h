#pragma once
// The days of a tax year that the allowances are counted on: working days, absences,
// closing days, days at the office and at home, for the year and for each month, and what
// the home-office days and the way to the office are worth under the year's law.
// Counts are days: a half working day counts as one day, at the office or at home.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/holidays/holiday_place.h"
#include "engine/stats/count_options.h"
#include "engine/taxyear/distance_rates.h"
#include "engine/taxyear/home_office_caps.h"

namespace qw {

// A year before the first row of the home-office table.
class NoTaxYearError : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

struct TaxDayCounts {
    std::int64_t workdays = 0;     // half days included as days
    std::int64_t absenceDays = 0;  // working days lost to the person's absences
    std::int64_t closingDays = 0;  // working days lost to closing
    std::int64_t officeDays = 0;   // working days not at home
    std::int64_t homeOfficeDays = 0;
    friend bool operator==(const TaxDayCounts&, const TaxDayCounts&) = default;
};

struct TaxMonth {
    int month = 1;  // 1..12
    TaxDayCounts days;
};

struct TaxYearResult {
    int year = 0;
    TaxDayCounts days;
    const HomeOfficeCapRow* cap = nullptr;   // never null
    std::int64_t homeOfficeDaysCounted = 0;  // the days up to the cap
    std::int64_t homeOfficeDaysOverCap = 0;
    std::int64_t homeOfficeAllowanceCents = 0;
    std::optional<int> distanceKm;
    const DistanceRateRow* distanceRate = nullptr;  // null: no sourced rate for the year
    // With a distance and a sourced rate.
    std::optional<std::int64_t> distanceAllowanceCents;
    std::array<TaxMonth, 12> months{};
};

// Whether the home-office table has a row for `year`.
inline bool IsTaxYear(int year) {
    return HomeOfficeCapOf(year) != nullptr;
}

// The tax year under the place's holidays and the options' working pattern; `distanceKm`
// (kMinDistanceKm..kMaxDistanceKm) adds the distance allowance of the office days. Throws
// NoTaxYearError for a year without a home-office row and std::invalid_argument for a
// distance outside the range.
TaxYearResult TaxYear(int year, const HolidayPlace& place, const CountOptions& options,
                      std::optional<int> distanceKm);

}  // namespace qw
