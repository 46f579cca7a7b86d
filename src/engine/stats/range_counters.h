#pragma once
// Walking a range day by day: working days, Saturdays, Sundays and counted holidays,
// and stepping forwards or backwards by working days. The days found are listed in the
// overview sink; per-day progress lines go to the progress sink (both may be null). The
// calculation counts without walking (range_counts.h); the walk is what it is tested
// against, one day at a time.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/date.h"
#include "engine/core/progress.h"
#include "engine/core/text_catalogue.h"
#include "engine/holidays/law/law_regions.h"
#include "engine/holidays/overview_sink.h"
#include "engine/holidays/state_names.h"

namespace qw {

// The rules the per-day tests apply; filled from the options of the difference tab.
struct WorkdayRules {
    bool sixDayWeek = false;               // chkSixDayWeek
    StateId state = StateId::AllUniform;   // cboHolidayRestriction
    Language language = Language::German;  // of the entry's name in the lists
    bool notSaturdayHolidays = true;       // chkOnlyHolidaysNotSaturday
    bool notSundayHolidays = true;         // chkOnlyHolidaysNotSunday
    // Set: the holidays of this entry under the law of each year (state is then ignored);
    // unset: the fixed table of state.
    std::optional<law::RegionId> lawRegion{};
};

// The entry's name as the lists show it ("Bayern", "<Alle einheitlichen>").
std::string EntryName(const WorkdayRules& rules);

// The stepping count is a 16-bit number; asking for more working days fails.
class WorkdayOverflowError : public std::overflow_error {
  public:
    using std::overflow_error::overflow_error;
};

// Both dates included, walked from the earlier to the later. An absent end means the
// start day alone. Negative when start > end.
std::int32_t CountWorkdays(Day start, std::optional<Day> end, const WorkdayRules& rules,
                           OverviewSink* sink, ProgressSink* progress);
// Never negative.
std::int32_t CountHolidays(Day start, std::optional<Day> end, const WorkdayRules& rules,
                           OverviewSink* sink, ProgressSink* progress);
std::int32_t CountSaturdays(Day start, Day end, OverviewSink* sink, ProgressSink* progress);
std::int32_t CountSundays(Day start, Day end, OverviewSink* sink, ProgressSink* progress);

// The day on which the count of working days, counted from the start day itself,
// reaches `count` (>= 0). Throws WorkdayOverflowError past 32767, DateRangeError when the
// walk leaves the date range. Count 0 returns the start day.
Day AddWorkdays(Day start, std::int64_t count, const WorkdayRules& rules, OverviewSink* sink);
// The same backwards; negCount <= 0 (past -32768 fails).
Day SubtractWorkdays(Day start, std::int64_t negCount, const WorkdayRules& rules,
                     OverviewSink* sink);

}  // namespace qw
