#include "engine/stats/range_counters.h"

#include <algorithm>
#include <limits>

#include "engine/holidays/is_counted_holiday.h"
#include "engine/holidays/is_workday.h"
#include "engine/holidays/law/law_holiday_calendar.h"
#include "engine/holidays/state_holiday_calendar.h"

namespace qw {
namespace {

constexpr TextId kWorkdaysProgressText = TextId::ProgressWorkdays;
constexpr TextId kSaturdaysProgressText = TextId::ProgressSaturdays;
constexpr TextId kSundaysProgressText = TextId::ProgressSundays;
constexpr TextId kHolidaysProgressText = TextId::ProgressHolidays;

struct Walk {
    Day first;
    Day last;
};

Walk WalkOf(Day a, Day b) {
    CheckedDay(a);
    CheckedDay(b);
    return {std::min(a, b), std::max(a, b)};
}

// Counts the days of the range for which `test(day, weekday)` holds, reporting each day.
template <typename Test>
std::int32_t WalkRange(Walk walk, TextId progressText, ProgressSink* progress, Test test) {
    std::int32_t count = 0;
    Weekday w = WeekdayOf(walk.first);
    for (Day x = walk.first; x <= walk.last; ++x) {
        count += test(x, w);
        if (progress != nullptr) progress->Show(progressText, x);
        w = NextWeekday(w);
    }
    return count;
}

// The holidays the rules name, day by day: the fixed table of the selector entry, or the
// law of each year. Numbers are the table's slot or the law's row number (0: none).
class HolidayLookup {
  public:
    explicit HolidayLookup(const WorkdayRules& rules) {
        if (rules.lawRegion) {
            law_.emplace(*rules.lawRegion);
        } else {
            fixed_.emplace(rules.state);
        }
    }
    int NumberOn(Day d) { return law_ ? law_->NumberOn(d) : fixed_->SlotOn(d); }

  private:
    std::optional<StateHolidayCalendar> fixed_;
    std::optional<law::HolidayCalendar> law_;
};

HolidayCountOptions CountOptionsOf(const WorkdayRules& rules) {
    return {rules.notSaturdayHolidays, rules.notSundayHolidays};
}

[[noreturn]] void ThrowOverflow() {
    throw WorkdayOverflowError("Overflow");
}

}  // namespace

std::string EntryName(const WorkdayRules& rules) {
    return rules.lawRegion ? std::string(law::RegionOf(*rules.lawRegion).name)
                           : StateNameOf(rules.state, rules.language);
}

std::int32_t CountWorkdays(Day start, std::optional<Day> end, const WorkdayRules& rules,
                           OverviewSink* sink, ProgressSink* progress) {
    const Day stop = end.value_or(start);
    HolidayLookup calendar(rules);
    const bool sixDayWeek = rules.sixDayWeek;
    const std::int32_t sum = WalkRange(
        WalkOf(start, stop), kWorkdaysProgressText, progress, [&](Day x, Weekday w) -> int {
            if (!IsWorkingWeekday(w, sixDayWeek) || calendar.NumberOn(x) != 0) return 0;
            if (sink != nullptr) sink->AddWorkday(x);
            return 1;
        });
    return start <= stop ? sum : -sum;
}

std::int32_t CountHolidays(Day start, std::optional<Day> end, const WorkdayRules& rules,
                           OverviewSink* sink, ProgressSink* progress) {
    HolidayLookup calendar(rules);
    const HolidayCountOptions options = CountOptionsOf(rules);
    return WalkRange(WalkOf(start, end.value_or(start)), kHolidaysProgressText, progress,
                     [&](Day x, Weekday w) -> int {
                         return CountHolidaySlot(x, w, calendar.NumberOn(x), options, sink);
                     });
}

std::int32_t CountSaturdays(Day start, Day end, OverviewSink* sink, ProgressSink* progress) {
    return WalkRange(WalkOf(start, end), kSaturdaysProgressText, progress,
                     [sink](Day x, Weekday w) -> int {
                         if (w != Weekday::Saturday) return 0;
                         if (sink != nullptr) sink->AddSaturday(x);
                         return 1;
                     });
}

std::int32_t CountSundays(Day start, Day end, OverviewSink* sink, ProgressSink* progress) {
    return WalkRange(WalkOf(start, end), kSundaysProgressText, progress,
                     [sink](Day x, Weekday w) -> int {
                         if (w != Weekday::Sunday) return 0;
                         if (sink != nullptr) sink->AddSunday(x);
                         return 1;
                     });
}

Day AddWorkdays(Day start, std::int64_t count, const WorkdayRules& rules, OverviewSink* sink) {
    CheckedDay(start);
    // Counting from a working day, the total never comes back to 0: the start day it is.
    if (count == 0) return start;
    HolidayLookup calendar(rules);
    std::int64_t total = 0;
    Weekday w = WeekdayOf(start);
    for (Day x = start;; ++x, w = NextWeekday(w)) {
        CheckedDay(x);
        if (IsWorkingWeekday(w, rules.sixDayWeek) && calendar.NumberOn(x) == 0) {
            if (total == std::numeric_limits<std::int16_t>::max()) ThrowOverflow();
            ++total;
            if (sink != nullptr) sink->AddWorkday(x);
        }
        if (total == count) return x;
    }
}

Day SubtractWorkdays(Day start, std::int64_t negCount, const WorkdayRules& rules,
                     OverviewSink* sink) {
    CheckedDay(start);
    if (negCount == 0) return start;
    HolidayLookup calendar(rules);
    std::int64_t total = 0;
    Weekday w = WeekdayOf(start);
    for (Day x = start;; --x, w = PreviousWeekday(w)) {
        CheckedDay(x);
        if (IsWorkingWeekday(w, rules.sixDayWeek) && calendar.NumberOn(x) == 0) {
            if (total == std::numeric_limits<std::int16_t>::min()) ThrowOverflow();
            --total;
            if (sink != nullptr) sink->AddWorkday(x);
        }
        if (total == negCount) return x;
    }
}

}  // namespace qw
