#include "engine/holidays/state_holiday_calendar.h"

#include "engine/holidays/state_holiday_table.h"

namespace qw {

void StateHolidayCalendar::Load(int year) {
    first_ = DayFromYmd(Year{year}, Month::January, 1);
    last_ = DayFromYmd(Year{year}, Month::December, 31);
    slots_.fill(0);
    const StateHolidayTable table = BuildStateHolidayTable(year, state_);
    // Last slot first, so that the first matching slot stays.
    for (int slot = kStateHolidaySlotCount; slot >= 1; --slot) {
        const StateHolidaySlot& s = table.Slot(slot);
        if (s.applies && s.date >= first_ && s.date <= last_) {
            slots_[static_cast<std::size_t>(s.date - first_)] = static_cast<std::uint8_t>(slot);
        }
    }
}

}  // namespace qw
