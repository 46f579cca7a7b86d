#pragma once
// The statutory holidays of today's year for one selector entry, as the holidays window
// lists them (15 rows in a fixed order that is not strictly date order).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date.h"
#include "engine/core/text_catalogue.h"
#include "engine/holidays/law/law_regions.h"
#include "engine/holidays/state_names.h"

namespace qw {

struct StateHolidayRow {
    Day date = 0;          // 0 (no date) when the holiday does not apply
    std::string dateText;  // "dd.mm.yyyy", or "00:00:00" when it does not apply
    std::string name;      // empty when it does not apply
};

// Rows 1..15; row 0 is never filled ("00:00:00", no name), as the table has always had.
struct StateHolidaysTable {
    std::array<StateHolidayRow, 16> rows;
};

// `today` gives the year (the engine has no clock).
StateHolidaysTable StateHolidaysOfCurrentYear(StateId state, Day today);

// What the holidays window shows: the rows that apply, in row order, with the date as
// "dd.mm." (the first six characters of the date text).
struct ListedStateHoliday {
    std::string dayMonth;
    std::string name;
    Day date = 0;
};
std::vector<ListedStateHoliday> ListedStateHolidays(const StateHolidaysTable& table);
// The same rows under the law of `year` for one entry of that mode, in date order.
std::vector<ListedStateHoliday> ListedLawHolidays(int year, law::RegionId region);
// "Feiertage für Bayern" (text HolidaysFor, a blank, the entry text).
std::string StateHolidaysCaption(std::string_view stateName, Language language);

}  // namespace qw
