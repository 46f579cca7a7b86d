#include "engine/holidays/is_counted_holiday.h"

#include "engine/holidays/state_holiday_table.h"

namespace qw {

std::int16_t CountHolidaySlot(Day day, Weekday weekday, int slot,
                              const HolidayCountOptions& options, OverviewSink* sink) {
    if (slot == 0) return 0;
    const bool excluded = (options.notSaturdayHolidays && weekday == Weekday::Saturday) ||
                          (options.notSundayHolidays && weekday == Weekday::Sunday);
    if (sink != nullptr) {
        sink->AddHoliday(day, slot, !excluded);
        if (weekday == Weekday::Thursday) sink->AddBridgingDay(day + 1, day, slot, true);
        if (weekday == Weekday::Tuesday) sink->AddBridgingDay(day - 1, day, slot, false);
    }
    return excluded ? 0 : 1;
}

std::int16_t IsCountedHoliday(Day day, StateId state, const HolidayCountOptions& options,
                              OverviewSink* sink) {
    const int slot = BuildStateHolidayTable(YearOf(day), state).FirstSlotOn(day);
    return CountHolidaySlot(day, WeekdayOf(day), slot, options, sink);
}

}  // namespace qw
