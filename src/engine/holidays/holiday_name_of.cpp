#include "engine/holidays/holiday_name_of.h"

#include "engine/holidays/catalogue_dates.h"

namespace qw {
namespace {

// Rows 63..67 of the catalogue have no counterpart in the lookup.
constexpr std::size_t kLookupRows = 63;
constexpr std::size_t kArchangelsRow = 56;
constexpr const char* kArchangelsName = "Fest der Erzengel Michael, Gabriel und Raphael";

}  // namespace

std::string HolidayNameOf(Day date) {
    const int year = YearOf(date);
    auto dates = detail::CatalogueDates(year);
    dates[detail::kUnityDayRow] = DayFromYmd(Year{year}, Month::October, 3);
    for (std::size_t row = 0; row < kLookupRows; ++row) {
        if (dates[row] != date) continue;
        if (row == kArchangelsRow) return kArchangelsName;
        return std::string(detail::CatalogueName(row));
    }
    return {};
}

}  // namespace qw
