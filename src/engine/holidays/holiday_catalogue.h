#pragma once
// The holiday catalogue of a year: 68 rows (statutory holidays, church days, observances
// and other notable days) in a fixed order that is not date order. The year decides the
// dates and, for row 12, the name and remark. Easter-based rows use CatalogueEasterSunday.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/date.h"
#include "engine/core/text_catalogue.h"

namespace qw {

inline constexpr std::size_t kHolidayCatalogueSize = 68;
// A row with this name does not exist in that year (row 12 before 1950).
inline constexpr const char* kDeletedHolidayName = "<DELETE>";
// The name of the rows AddFriday13Rows adds to the holiday list.
inline constexpr const char* kFriday13Name = "Freitag der 13.";

struct HolidayEntry {
    std::string name;
    Day date = 0;
    std::string remark;  // may be empty; remarks with a text number follow the language
    friend bool operator==(const HolidayEntry&, const HolidayEntry&) = default;
};

// Fills `entries` with the 68 rows of `year` (previous content discarded). Names are German
// in both languages. Throws DateRangeError for a year outside 100..9999.
void GetHolidayCatalogue(int year, Language language, std::vector<HolidayEntry>& entries);
std::vector<HolidayEntry> HolidayCatalogue(int year, Language language);

// Every Friday the 13th of the year in date order (one to three days).
std::vector<Day> Friday13Days(int year);

}  // namespace qw
