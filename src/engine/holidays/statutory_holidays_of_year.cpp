#include "engine/holidays/statutory_holidays_of_year.h"

#include <algorithm>

#include "engine/holidays/law/law_holidays.h"
#include "engine/holidays/state_holiday_table.h"

namespace qw {

std::vector<StatutoryHoliday> StatutoryHolidaysOfYear(int year, const HolidayRules& rules) {
    if (rules.law) {
        std::vector<StatutoryHoliday> holidays;
        for (const law::Holiday& holiday : law::HolidaysOfYear(year, rules.region)) {
            holidays.push_back({holiday.date, holiday.name});
        }
        return holidays;
    }
    const StateHolidayTable table = BuildStateHolidayTable(year, rules.state);
    std::vector<StatutoryHoliday> holidays;
    for (int slot = 1; slot <= kStateHolidaySlotCount; ++slot) {
        const StateHolidaySlot& s = table.Slot(slot);
        // The first slot on a day names it; a later one on the same day adds nothing.
        if (s.applies && table.FirstSlotOn(s.date) == slot) holidays.push_back({s.date, s.name});
    }
    std::sort(holidays.begin(), holidays.end(),
              [](const StatutoryHoliday& a, const StatutoryHoliday& b) { return a.date < b.date; });
    return holidays;
}

}  // namespace qw
