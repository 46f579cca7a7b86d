#include "engine/holidays/holiday_name_of.h"

#include "engine/holidays/holiday_catalogue_rows.h"

namespace qw {
namespace {

// The places of the catalogue from Sankt Martin (place 63) on have no counterpart in the
// lookup.
constexpr std::size_t kLookupPlaces = 63;
constexpr std::size_t kArchangelsPlace = 56;
constexpr const char* kArchangelsName = "Fest der Erzengel Michael, Gabriel und Raphael";

}  // namespace

std::string HolidayNameOf(Day date) {
    const int year = YearOf(date);
    // The lookup knows only the present form of each place and no year limits: Tag der
    // Deutschen Einheit is 3 October in every year.
    std::size_t place = 0;
    for (const CatalogueRow& row : HolidayCatalogueRows()) {
        if (row.earlierForm) continue;
        if (place == kLookupPlaces) break;
        if (row.DateIn(year) == date) {
            return place == kArchangelsPlace ? kArchangelsName : std::string(row.name);
        }
        ++place;
    }
    return {};
}

}  // namespace qw
