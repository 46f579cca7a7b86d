/*
 * Combines the weekday rule with a holiday table built on each call; the day reaches the sink only
 * if both let it count.
 */
#include "oracle/is_workday.h"

#include "engine/holidays/state_holiday_table.h"
#include "engine/stats/count_options.h"

namespace qw {

std::int16_t IsWorkday(Day day, bool sixDayWeek, StateId state, OverviewSink* sink) {
    const bool weekday = IsWorkingWeekday(WeekdayOf(day), sixDayWeek);
    const bool holiday = BuildStateHolidayTable(YearOf(day), state).FirstSlotOn(day) != 0;
    if (!weekday || holiday) return 0;
    if (sink != nullptr) sink->AddWorkday(day);
    return 1;
}

}  // namespace qw
