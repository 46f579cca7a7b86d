#pragma once
// The counts of a range (working days, Saturdays, Sundays, holidays, bridging days) in a
// few arithmetic steps per run of years, whatever the range's length, and stepping by
// working days on top of them. The tests hold the answers to a day-by-day walk.

#include <cstdint>
#include <stdexcept>

#include "engine/core/date.h"
#include "engine/holidays/holiday_place.h"
#include "engine/stats/count_options.h"
#include "engine/stats/year_cycle.h"

namespace qw {

// The stepping count is a 16-bit number; asking for more working days fails.
class WorkdayOverflowError : public std::overflow_error {
  public:
    using std::overflow_error::overflow_error;
};

// Days and holiday days of a range by weekday (index 0 = Sunday).
struct DayTally {
    WeekdayCounts days{};
    WeekdayCounts holidays{};
};
// first..last, both included; nothing when last < first.
DayTally TallyDays(Day first, Day last, const HolidayPlace& place);

struct RangeCounts {
    std::int64_t workdays = 0;
    std::int64_t saturdays = 0;
    std::int64_t sundays = 0;
    std::int64_t holidayDays = 0;      // every holiday day, counted or not
    std::int64_t countedHolidays = 0;  // without those on excluded Saturdays and Sundays
    std::int64_t bridgingDays = 0;     // holidays on a Tuesday or a Thursday (in the
                                       // person's own week: see BridgingDaysOfHoliday)
    // The person's own days (all 0 without a working pattern). Working days include the
    // half days; closing and absence days are the working days they take away.
    std::int64_t halfDays = 0;
    std::int64_t closingDays = 0;
    std::int64_t absenceDays = 0;
    std::int64_t homeOfficeDays = 0;
    // The working days in halves: a whole day counts 2, a half day 1.
    std::int64_t WorkdayHalves() const { return 2 * workdays - halfDays; }
};
RangeCounts CountsOf(const DayTally& tally, const CountOptions& options);
// first..last, both included; all zero when last < first.
RangeCounts CountRange(Day first, Day last, const HolidayPlace& place, const CountOptions& options);

// The day on which the count of working days, counted from the start day itself, reaches
// `count` (count 0: the start day). A half day counts half: the target is the first day on
// which the count reaches `count` or more, so a half day that brings it to exactly `count`
// is the target, and from `count` - 0.5 the next working day is, whole or half. Throws
// WorkdayOverflowError past 32767 working days and DateRangeError when the target lies past the
// date range. Whole runs of years are counted and the target found by halving, so any count costs
// the same.
Day StepWorkdaysForward(Day start, std::int64_t count, const HolidayPlace& place,
                        const CountOptions& options);
// The same backwards; negCount <= 0 (past -32768 fails).
Day StepWorkdaysBackward(Day start, std::int64_t negCount, const HolidayPlace& place,
                         const CountOptions& options);

}  // namespace qw
