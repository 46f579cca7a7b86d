#include "engine/holidays/is_counted_holiday.h"

#include "engine/holidays/state_holiday_table.h"

namespace qw {

std::int16_t CountHolidaySlot(Day day, int weekday, int slot, const HolidayCountOptions& options,
                              OverviewSink* sink) {
    if (slot == 0) return 0;
    const bool excluded = (options.notSaturdayHolidays && weekday == 7) ||
                          (options.notSundayHolidays && weekday == 1);
    if (sink != nullptr) {
        sink->AddHoliday(day, slot, !excluded);
        if (weekday == 5) sink->AddBridgingDay(day + 1, day, slot, true);
        if (weekday == 3) sink->AddBridgingDay(day - 1, day, slot, false);
    }
    return excluded ? 0 : 1;
}

std::int16_t IsCountedHoliday(Day day, StateId state, const HolidayCountOptions& options,
                              OverviewSink* sink) {
    const int slot = BuildStateHolidayTable(YearOf(day), state).FirstSlotOn(day);
    return CountHolidaySlot(day, WeekdayNumber(day), slot, options, sink);
}

std::int16_t IsCountedHoliday(Day day, std::string_view stateName, Language language,
                              const HolidayCountOptions& options, OverviewSink* sink) {
    return IsCountedHoliday(day, StateRulesOf(stateName, language), options, sink);
}

}  // namespace qw
