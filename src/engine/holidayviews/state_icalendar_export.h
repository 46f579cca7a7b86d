#pragma once
// One place's statutory holidays as an iCalendar file, made a year at a time so a range of
// years is never held whole: StateICalendarBegin, the events of each year, ICalendarEnd.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date.h"
#include "engine/core/text_catalogue.h"
#include "engine/holidays/state_holidays_of_current_year.h"

namespace qw {

// The calendar's head, named "Feiertage für Bayern 2024-2026".
std::string StateICalendarBegin(std::string_view placeName, std::string_view period,
                                Language language);
// One all-day event a holiday. `placeCode` ("DE-BY") makes the UIDs: one per day and place,
// so importing a longer range again updates the events instead of doubling them.
std::string StateICalendarEvents(const std::vector<ListedStateHoliday>& holidays,
                                 std::string_view placeCode, std::string_view placeName,
                                 Language language, std::string_view dtstamp);
// "20240101-de-by@qwdatecalc.example"
std::string StateICalendarUid(Day date, std::string_view placeCode);

}  // namespace qw
