#pragma once
// The counts of a range (working days, Saturdays, Sundays, holidays, bridging days) in a
// few arithmetic steps per run of years, whatever the range's length, and stepping by
// working days on top of them. The answers are those of the day-by-day walk
// (range_counters.h), which the tests hold them to.

#include <cstdint>
#include <optional>

#include "engine/core/date.h"
#include "engine/holidays/law/law_regions.h"
#include "engine/holidays/state_names.h"
#include "engine/stats/range_counters.h"
#include "engine/stats/year_cycle.h"

namespace qw {

// WorkdayRules with the selector text resolved once.
struct CountRules {
    StateId state = StateId::Berlin;
    bool sixDayWeek = false;
    bool notSaturdayHolidays = true;
    bool notSundayHolidays = true;
    // Set: the holidays of this entry under the law of each year, in place of `state`.
    std::optional<law::RegionId> law{};
};
CountRules CountRulesOf(const WorkdayRules& rules);

struct YearHolidayDays;  // holiday_days.h (kept out of here: Qt code includes this header)
// The holiday days of `year` the rules name, in date order.
YearHolidayDays HolidayDaysOfYear(int year, const CountRules& rules);

// Days and holiday days of a range by weekday (index 0 = Sunday).
struct DayTally {
    WeekdayCounts days{};
    WeekdayCounts holidays{};
};
// first..last, both included; nothing when last < first.
DayTally TallyDays(Day first, Day last, StateId state);
DayTally TallyDays(Day first, Day last, const CountRules& rules);

struct RangeCounts {
    std::int64_t workdays = 0;
    std::int64_t saturdays = 0;
    std::int64_t sundays = 0;
    std::int64_t holidayDays = 0;      // every holiday day, counted or not
    std::int64_t countedHolidays = 0;  // without those on excluded Saturdays and Sundays
    std::int64_t bridgingDays = 0;     // holidays on a Tuesday or a Thursday
};
RangeCounts CountsOf(const DayTally& tally, const CountRules& rules);
// first..last, both included; all zero when last < first.
RangeCounts CountRange(Day first, Day last, const CountRules& rules);

// AddWorkdays and SubtractWorkdays of the walk, with the same results and failures, without
// walking: whole runs of years are counted and the target found by halving.
Day StepWorkdaysForward(Day start, std::int64_t count, const CountRules& rules);
Day StepWorkdaysBackward(Day start, std::int64_t negCount, const CountRules& rules);

}  // namespace qw
