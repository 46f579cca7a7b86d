// The rows of the law a region keeps in one year, one per day: what the holiday query
// reads for a region.
#include <algorithm>

#include "engine/holidays/law/law_holiday_rows.h"

namespace qw::law {
namespace {

// Rows of one region proper (not the common entry), one per day, in date order.
std::vector<RowOnDay> RegionRowsOfYear(int year, RegionId region) {
    std::vector<RowOnDay> out;
    const auto rows = HolidayRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].years.Contains(year) && RowAppliesTo(rows[i], region)) {
            out.push_back({DateOf(rows[i].rule, year), i});
        }
    }
    // Stable: the first row of a day stays first and names it.
    std::stable_sort(out.begin(), out.end(),
                     [](const RowOnDay& a, const RowOnDay& b) { return a.date < b.date; });
    out.erase(std::unique(out.begin(), out.end(),
                          [](const RowOnDay& a, const RowOnDay& b) { return a.date == b.date; }),
              out.end());
    return out;
}

bool Keeps(const std::vector<RowOnDay>& rows, Day day) {
    return std::binary_search(rows.begin(), rows.end(), RowOnDay{day, 0},
                              [](const RowOnDay& a, const RowOnDay& b) { return a.date < b.date; });
}

}  // namespace

std::vector<RowOnDay> RowsOfYear(int year, RegionId region) {
    if (region != RegionId::AllStates) return RegionRowsOfYear(year, region);
    std::vector<RowOnDay> out = RegionRowsOfYear(year, RegionId::BadenWuerttemberg);
    for (const Region& state : Regions()) {
        if (state.abbrev.empty()) continue;
        const std::vector<RowOnDay> kept = RegionRowsOfYear(year, state.id);
        std::erase_if(out, [&kept](const RowOnDay& r) { return !Keeps(kept, r.date); });
    }
    return out;
}

}  // namespace qw::law
