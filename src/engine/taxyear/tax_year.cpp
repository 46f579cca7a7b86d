#include "engine/taxyear/tax_year.h"

#include <algorithm>
#include <string>

#include "engine/core/date.h"
#include "engine/stats/range_counts.h"

namespace qw {
namespace {

TaxDayCounts DayCountsOf(const RangeCounts& counts) {
    return {.workdays = counts.workdays,
            .absenceDays = counts.absenceDays,
            .closingDays = counts.closingDays,
            .officeDays = counts.workdays - counts.homeOfficeDays,
            .homeOfficeDays = counts.homeOfficeDays};
}

void Add(TaxDayCounts& sum, const TaxDayCounts& part) {
    sum.workdays += part.workdays;
    sum.absenceDays += part.absenceDays;
    sum.closingDays += part.closingDays;
    sum.officeDays += part.officeDays;
    sum.homeOfficeDays += part.homeOfficeDays;
}

}  // namespace

TaxYearResult TaxYear(int year, const HolidayPlace& place, const CountOptions& options,
                      std::optional<int> distanceKm) {
    const HomeOfficeCapRow* cap = HomeOfficeCapOf(year);
    if (cap == nullptr) {
        throw NoTaxYearError("no home-office allowance in " + std::to_string(year));
    }
    if (distanceKm && (*distanceKm < kMinDistanceKm || *distanceKm > kMaxDistanceKm)) {
        throw std::invalid_argument("distance outside 1..1000 km");
    }
    TaxYearResult result;
    result.year = year;
    result.cap = cap;
    for (int m = 1; m <= 12; ++m) {
        const Day first = MakeDate(Year{year}, Month{m}, 1);
        const Day last = LastDayOfMonth(Year{year}, Month{m});
        TaxMonth& month = result.months[static_cast<std::size_t>(m - 1)];
        month.month = m;
        month.days = DayCountsOf(CountRange(first, last, place, options));
        Add(result.days, month.days);
    }
    result.homeOfficeDaysCounted = std::min(result.days.homeOfficeDays, cap->maxDays);
    result.homeOfficeDaysOverCap = result.days.homeOfficeDays - result.homeOfficeDaysCounted;
    result.homeOfficeAllowanceCents = result.homeOfficeDaysCounted * cap->centsPerDay;
    result.distanceKm = distanceKm;
    result.distanceRate = DistanceRateOf(year);
    if (distanceKm && result.distanceRate != nullptr) {
        result.distanceAllowanceCents =
            DistanceAllowanceCents(*result.distanceRate, *distanceKm, result.days.officeDays);
    }
    return result;
}

}  // namespace qw
