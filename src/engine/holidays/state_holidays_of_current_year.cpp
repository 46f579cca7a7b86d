#include "engine/holidays/state_holidays_of_current_year.h"

#include <cstdint>

#include "engine/holidays/holidays_of_year.h"
#include "engine/holidays/state_holiday_table.h"
#include "engine/holidays/state_names.h"

namespace qw {
namespace {

constexpr const char* kNoDateText = "00:00:00";

// The window's rows by state-table slot: Neujahr, Heiligen drei Könige, Karfreitag, ...
constexpr std::array<int, 15> kRowSlots = {6, 12, 1, 2, 4, 7, 3, 5, 13, 8, 14, 9, 15, 10, 11};

}  // namespace

StateHolidaysTable StateHolidaysOfCurrentYear(StateId state, Day today) {
    const StateHolidayTable slots = BuildStateHolidayTable(YearOf(today), state);
    StateHolidaysTable table;
    table.rows[0].dateText = kNoDateText;
    for (std::size_t row = 1; row <= kRowSlots.size(); ++row) {
        const StateHolidaySlot& slot = slots.Slot(kRowSlots[row - 1]);
        StateHolidayRow& out = table.rows[row];
        if (slot.applies) {
            out.date = slot.date;
            out.dateText = ShortDate(slot.date);
            out.name = std::string(slot.name);
        } else {
            out.dateText = kNoDateText;
        }
    }
    return table;
}

std::vector<ListedStateHoliday> ListedStateHolidays(const StateHolidaysTable& table) {
    std::vector<ListedStateHoliday> listed;
    for (std::size_t row = 1; row < table.rows.size(); ++row) {
        const StateHolidayRow& r = table.rows[row];
        if (r.date == 0 && r.dateText == kNoDateText) continue;
        listed.push_back({r.dateText.substr(0, 6), r.name, r.date});
    }
    return listed;
}

std::vector<ListedStateHoliday> ListedLawHolidays(int year, law::RegionId region) {
    std::vector<ListedStateHoliday> listed;
    for (const PlaceHoliday& h : HolidaysOfYear(year, region)) {
        listed.push_back({ShortDate(h.day).substr(0, 6), std::string(h.Name()), h.day});
    }
    return listed;
}

std::string StateHolidaysCaption(std::string_view stateName, Language language) {
    std::string caption = TextS(TextId::HolidaysFor, language);
    caption += ' ';
    caption += stateName;
    return caption;
}

}  // namespace qw
