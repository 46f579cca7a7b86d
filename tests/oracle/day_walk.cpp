/*
 * Counts the days of a range by visiting them one at a time, and finds the day on which a running
 * total of working days reaches a target. The four counters hand one shared loop a test that
 * returns 0 or 1 and lists its matches in the sink. The two stepping functions loop on their own,
 * since their last day is not known beforehand. Holidays come from a calendar local to each call.
 */
#include "oracle/day_walk.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/holidays/holidays_of_year.h"
#include "engine/stats/range_counts.h"
#include "oracle/is_counted_holiday.h"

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

// Checks both dates before ordering them, so the loop over the days between needs no check of its
// own.
Walk WalkOf(Day a, Day b) {
    CheckedDay(a);
    CheckedDay(b);
    return {std::min(a, b), std::max(a, b)};
}

// Counts the days of the range for which `test(day, weekday)` holds, reporting each day.
template <typename Test>
std::int32_t WalkRange(Walk walk, TextId progressText, ProgressSink* progress, Test test) {
    std::int32_t count = 0;
    // Worked out once, then stepped together with the day; the two must advance in pairs.
    Weekday w = WeekdayOf(walk.first);
    for (Day x = walk.first; x <= walk.last; ++x) {
        count += test(x, w);
        if (progress != nullptr) progress->Show(progressText, x);
        w = NextWeekday(w);
    }
    return count;
}

// The holidays of a place looked up day by day: one year's holidays are fetched when the
// walk enters the year, so millions of days cost one query a year.
class HolidayCalendar {
  public:
    explicit HolidayCalendar(const HolidayPlace& place) : place_(place) {}

    // Reloads when the day lies on either side of the loaded year, so backward walks work too. A
    // day without a holiday gives an unset row.
    HolidayRowRef RowOn(Day day) {
        if (day < first_ || day > last_) Load(YearOf(day));
        return rows_[static_cast<std::size_t>(day - first_)];
    }
    bool IsHoliday(Day day) { return RowOn(day).IsSet(); }

  private:
    void Load(int year) {
        first_ = DayFromYmd(Year{year}, Month::January, 1);
        last_ = DayFromYmd(Year{year}, Month::December, 31);
        // Without this, last year's holidays would remain at the same offsets in the new year.
        rows_.fill(HolidayRowRef());
        for (const PlaceHoliday& h : HolidaysOfYear(year, place_)) {
            rows_[static_cast<std::size_t>(h.day - first_)] = h.row;
        }
    }

    HolidayPlace place_;
    Day first_ = 1;  // empty until the first lookup
    Day last_ = 0;
    // Indexed by days since 1 January: 0 to 364, or to 365 in a leap year.
    std::array<HolidayRowRef, 366> rows_{};
};

[[noreturn]] void ThrowOverflow() {
    throw WorkdayOverflowError("Overflow");
}

}  // namespace

std::int32_t CountWorkdays(Day start, std::optional<Day> end, const HolidayPlace& place,
                           const CountOptions& options, OverviewSink* sink,
                           ProgressSink* progress) {
    const Day stop = end.value_or(start);
    HolidayCalendar calendar(place);
    const bool sixDayWeek = options.sixDayWeek;
    const std::int32_t sum = WalkRange(
        WalkOf(start, stop), kWorkdaysProgressText, progress, [&](Day x, Weekday w) -> int {
            if (!IsWorkingWeekday(w, sixDayWeek) || calendar.IsHoliday(x)) return 0;
            if (sink != nullptr) sink->AddWorkday(x);
            return 1;
        });
    // Only the sum takes the sign; a reversed range still lists its days earliest first.
    return start <= stop ? sum : -sum;
}

std::int32_t CountHolidays(Day start, std::optional<Day> end, const HolidayPlace& place,
                           const CountOptions& options, OverviewSink* sink,
                           ProgressSink* progress) {
    HolidayCalendar calendar(place);
    return WalkRange(WalkOf(start, end.value_or(start)), kHolidaysProgressText, progress,
                     [&](Day x, Weekday w) -> int {
                         // A Thursday holiday on the last day, or a Tuesday one on the first,
                         // lists a bridging day outside the range.
                         return CountHolidayRow(x, w, calendar.RowOn(x), options, sink);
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

Day AddWorkdays(Day start, std::int64_t count, const HolidayPlace& place,
                const CountOptions& options, OverviewSink* sink) {
    // Needed ahead of the zero case, which returns before the loop's own check.
    CheckedDay(start);
    // Counting from a working day, the total never comes back to 0: the start day it is.
    if (count == 0) return start;
    HolidayCalendar calendar(place);
    std::int64_t total = 0;
    Weekday w = WeekdayOf(start);
    // With a five-day week and no holidays, Friday and count 2 give Monday: Friday makes 1, the
    // weekend adds nothing, Monday makes 2.
    for (Day x = start;; ++x, w = NextWeekday(w)) {
        CheckedDay(x);
        if (IsWorkingWeekday(w, options.sixDayWeek) && !calendar.IsHoliday(x)) {
            // Tested before the increment, so 32767 can still be reached; the next working day
            // throws without being listed.
            if (total == std::numeric_limits<std::int16_t>::max()) ThrowOverflow();
            ++total;
            if (sink != nullptr) sink->AddWorkday(x);
        }
        if (total == count) return x;
    }
}

Day SubtractWorkdays(Day start, std::int64_t negCount, const HolidayPlace& place,
                     const CountOptions& options, OverviewSink* sink) {
    CheckedDay(start);
    if (negCount == 0) return start;
    HolidayCalendar calendar(place);
    std::int64_t total = 0;
    Weekday w = WeekdayOf(start);
    // The sink receives the days latest first. From a Monday with negCount -2, Monday makes -1 and
    // the Friday before makes -2.
    for (Day x = start;; --x, w = PreviousWeekday(w)) {
        CheckedDay(x);
        if (IsWorkingWeekday(w, options.sixDayWeek) && !calendar.IsHoliday(x)) {
            if (total == std::numeric_limits<std::int16_t>::min()) ThrowOverflow();
            --total;
            if (sink != nullptr) sink->AddWorkday(x);
        }
        if (total == negCount) return x;
    }
}

}  // namespace qw
