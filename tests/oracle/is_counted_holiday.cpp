/*
 * Decides whether one day's holiday counts and lists it with its bridging day; the row comes from
 * the caller or from a state table built for the day's year.
 */
#include "oracle/is_counted_holiday.h"

#include "engine/holidays/state_holiday_table.h"

namespace qw {

std::int16_t CountHolidayRow(Day day, Weekday weekday, HolidayRowRef row,
                             const CountOptions& options, OverviewSink* sink) {
    if (!row.IsSet()) return 0;
    const bool counted = IsCountedHolidayWeekday(weekday, options);
    if (sink != nullptr) {
        sink->AddHoliday(day, row, counted);
        // Bridging days are listed even when the holiday itself does not count.
        if (weekday == Weekday::Thursday) sink->AddBridgingDay(day + 1, day, row, true);
        if (weekday == Weekday::Tuesday) sink->AddBridgingDay(day - 1, day, row, false);
    }
    return counted ? 1 : 0;
}

std::int16_t IsCountedHoliday(Day day, StateId state, const CountOptions& options,
                              OverviewSink* sink) {
    const int slot = BuildStateHolidayTable(YearOf(day), state).FirstSlotOn(day);
    // Slots start at 1, with 0 for no holiday, so slot 1 reads element 0.
    const HolidayRowRef row =
        slot == 0 ? HolidayRowRef()
                  : HolidayRowRef(StatutoryHolidayRows()[static_cast<std::size_t>(slot - 1)]);
    return CountHolidayRow(day, WeekdayOf(day), row, options, sink);
}

}  // namespace qw
