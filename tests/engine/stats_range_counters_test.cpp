#include <gtest/gtest.h>

#include "engine/stats/range_counts.h"
#include "oracle/day_walk.h"
#include "oracle/is_counted_holiday.h"
#include "oracle/is_workday.h"
#include "oracle/recording_sink.h"
#include "test_dates.h"
#include "test_states.h"

namespace qw {
namespace {

using test::D;
using test::RecordingSink;
using test::StateNamed;

const CountOptions kFiveDays{};
const CountOptions kSixDays{true, true, true, {}};
const CountOptions kEveryHoliday{false, false, false, {}};

struct WalkRules {
    StateId place;
    CountOptions options;
};

WalkRules Rules(const char* state, bool sixDayWeek = false, bool notSat = true,
                bool notSun = true) {
    return {StateNamed(state), {sixDayWeek, notSat, notSun, {}}};
}

class RecordingProgress : public ProgressSink {
  public:
    void Show(TextId text, std::optional<Day> day) override {
        lines.emplace_back(text, day.value_or(0));
    }
    std::vector<std::pair<TextId, Day>> lines;
};

TEST(StatsRangeCounters, OneDayRanges) {
    const WalkRules berlin = Rules("Berlin");
    const Day monday = D(2024, 1, 15), saturday = D(2024, 1, 20), sunday = D(2024, 1, 21);
    EXPECT_EQ(CountWorkdays(monday, monday, berlin.place, berlin.options, nullptr, nullptr), 1);
    EXPECT_EQ(CountWorkdays(saturday, saturday, berlin.place, berlin.options, nullptr, nullptr), 0);
    EXPECT_EQ(CountWorkdays(monday, std::nullopt, berlin.place, berlin.options, nullptr, nullptr),
              1);
    EXPECT_EQ(CountWorkdays(sunday, std::nullopt, berlin.place, berlin.options, nullptr, nullptr),
              0);
    EXPECT_EQ(CountSaturdays(saturday, saturday, nullptr, nullptr), 1);
    EXPECT_EQ(CountSaturdays(monday, monday, nullptr, nullptr), 0);
    EXPECT_EQ(CountSundays(sunday, sunday, nullptr, nullptr), 1);
    EXPECT_EQ(
        CountHolidays(D(2024, 1, 1), std::nullopt, berlin.place, berlin.options, nullptr, nullptr),
        1);
}

TEST(StatsRangeCounters, BothDirections) {
    // Two weeks from Monday 15.01.2024: 10 working days, 2 Saturdays, 2 Sundays.
    const Day from = D(2024, 1, 15), to = D(2024, 1, 28);
    const WalkRules berlin = Rules("Berlin");
    for (bool reversed : {false, true}) {
        const Day a = reversed ? to : from, b = reversed ? from : to;
        RecordingSink sink;
        EXPECT_EQ(CountWorkdays(a, b, berlin.place, berlin.options, &sink, nullptr),
                  reversed ? -10 : 10);
        EXPECT_EQ(CountSaturdays(a, b, &sink, nullptr), 2);
        EXPECT_EQ(CountSundays(a, b, &sink, nullptr), 2);
        EXPECT_EQ(CountHolidays(a, b, berlin.place, berlin.options, &sink, nullptr), 0);
        // Listed from the earlier day on, whatever the order given.
        EXPECT_EQ(sink.workdays.front(), from);
        EXPECT_EQ(sink.saturdays, (std::vector<Day>{D(2024, 1, 20), D(2024, 1, 27)}));
        EXPECT_EQ(sink.sundays, (std::vector<Day>{D(2024, 1, 21), D(2024, 1, 28)}));
    }
    EXPECT_EQ(CountWorkdays(from, to, StateId::Berlin, kSixDays, nullptr, nullptr), 12);
}

TEST(StatsRangeCounters, YearOfBayern) {
    const Day from = D(2024, 1, 1), to = D(2024, 12, 31);
    RecordingSink sink;
    // 262 weekdays less 11 weekday holidays (06.01. is a Saturday).
    EXPECT_EQ(CountWorkdays(from, to, StateId::Bayern, kFiveDays, &sink, nullptr), 251);
    EXPECT_EQ(CountHolidays(to, from, StateId::Bayern, kFiveDays, &sink, nullptr), 11);
    EXPECT_EQ(sink.holidays.size(), 12u);     // the Saturday holiday as a red row
    EXPECT_EQ(sink.bridgingDays.size(), 4u);  // 09.05., 30.05., 03.10., 26.12. are Thursdays
    EXPECT_EQ(CountHolidays(from, to, StateId::Bayern, kEveryHoliday, nullptr, nullptr), 12);
    // Saturdays work too, except Saturday 06.01.2024 (a holiday).
    EXPECT_EQ(CountWorkdays(from, to, StateId::Bayern, kSixDays, nullptr, nullptr), 251 + 52 - 1);
}

TEST(StatsRangeCounters, RangeEndingOnThursdayHolidayListsTheFridayAfter) {
    RecordingSink sink;
    EXPECT_EQ(
        CountHolidays(D(2024, 5, 1), D(2024, 5, 9), StateId::Berlin, kFiveDays, &sink, nullptr), 2);
    ASSERT_EQ(sink.bridgingDays.size(), 1u);
    EXPECT_EQ(sink.bridgingDays[0].day, D(2024, 5, 10));
}

TEST(StatsRangeCounters, WalkMatchesTheDayByDayTests) {
    // The counters keep one table a year; the per-day tests build it anew.
    const CountOptions options{false, true, false, {}};
    for (const char* state :
         {"Sachsen", "Bayern (+ Mariä Himmelfahrt)", "<Alle einheitlichen>", "Nirgendwo"}) {
        for (bool six : {false, true}) {
            const WalkRules rules = Rules(state, six, true, false);
            RecordingSink walked, reference;
            const Day from = D(1999, 12, 20), to = D(2003, 1, 10);
            const auto workdays =
                CountWorkdays(from, to, rules.place, rules.options, &walked, nullptr);
            const auto holidays =
                CountHolidays(from, to, rules.place, rules.options, &walked, nullptr);
            int referenceWorkdays = 0, referenceHolidays = 0;
            for (Day d = from; d <= to; ++d) {
                referenceWorkdays += IsWorkday(d, six, rules.place, &reference);
                referenceHolidays += IsCountedHoliday(d, rules.place, options, &reference);
            }
            EXPECT_EQ(workdays, referenceWorkdays) << state;
            EXPECT_EQ(holidays, referenceHolidays) << state;
            EXPECT_EQ(walked.workdays, reference.workdays) << state;
            EXPECT_EQ(walked.holidays, reference.holidays) << state;
            EXPECT_EQ(walked.bridgingDays, reference.bridgingDays) << state;
        }
    }
}

TEST(StatsRangeCounters, ProgressLinePerDay) {
    RecordingProgress progress;
    const Day from = D(2024, 3, 1), to = D(2024, 3, 3);
    CountWorkdays(to, from, StateId::Berlin, kFiveDays, nullptr, &progress);
    CountSaturdays(from, to, nullptr, &progress);
    CountSundays(from, to, nullptr, &progress);
    CountHolidays(from, to, StateId::Berlin, kFiveDays, nullptr, &progress);
    const std::vector<std::pair<TextId, Day>> expected = {
        {TextId::ProgressWorkdays, from},      {TextId::ProgressWorkdays, from + 1},
        {TextId::ProgressWorkdays, to},        {TextId::ProgressSaturdays, from},
        {TextId::ProgressSaturdays, from + 1}, {TextId::ProgressSaturdays, to},
        {TextId::ProgressSundays, from},       {TextId::ProgressSundays, from + 1},
        {TextId::ProgressSundays, to},         {TextId::ProgressHolidays, from},
        {TextId::ProgressHolidays, from + 1},  {TextId::ProgressHolidays, to}};
    EXPECT_EQ(progress.lines, expected);
}

TEST(StatsRangeCounters, SteppingByWorkdays) {
    const WalkRules berlin = Rules("Berlin");
    const Day monday = D(2024, 1, 15), wednesday = D(2024, 1, 17), saturday = D(2024, 1, 20);
    const struct {
        Day start;
        std::int64_t count;
        Day expected;
    } cases[] = {
        {monday, 1, monday},
        {monday, 5, D(2024, 1, 19)},
        {monday, 6, D(2024, 1, 22)},
        {saturday, 1, D(2024, 1, 22)},
        {saturday, 0, saturday},
        {monday, 0, monday},  // count 0 on a working day: the start day itself
        {wednesday, -1, wednesday},
        {wednesday, -3, monday},
        {monday, -2, D(2024, 1, 12)},
        {monday, -0, monday},
        // 01.05.2024 is a holiday in every state: stepping passes it.
        {D(2024, 4, 30), 2, D(2024, 5, 2)},
        {D(2024, 5, 2), -2, D(2024, 4, 30)},
    };
    for (const auto& c : cases) {
        RecordingSink sink;
        const Day result =
            c.count >= 0 ? AddWorkdays(c.start, c.count, berlin.place, berlin.options, &sink)
                         : SubtractWorkdays(c.start, c.count, berlin.place, berlin.options, &sink);
        EXPECT_EQ(result, c.expected) << ShortDate(c.start) << " " << c.count;
        EXPECT_EQ(sink.workdays.size(), static_cast<std::size_t>(std::abs(c.count)));
    }
}

TEST(StatsRangeCounters, SteppingCountIsSixteenBits) {
    const WalkRules berlin = Rules("Berlin");
    const Day start = D(2000, 1, 1);
    RecordingSink sink;
    EXPECT_THROW(AddWorkdays(start, 33000, berlin.place, berlin.options, &sink),
                 WorkdayOverflowError);
    EXPECT_EQ(sink.workdays.size(), 32767u);  // fails on the 32768th working day
    EXPECT_NO_THROW(AddWorkdays(start, 32767, berlin.place, berlin.options, nullptr));
    EXPECT_NO_THROW(SubtractWorkdays(start, -32768, berlin.place, berlin.options, nullptr));
    EXPECT_THROW(SubtractWorkdays(start, -32769, berlin.place, berlin.options, nullptr),
                 WorkdayOverflowError);
}

TEST(StatsRangeCounters, LeavingTheDateRangeFails) {
    const WalkRules berlin = Rules("Berlin");
    EXPECT_THROW(AddWorkdays(D(9999, 12, 27), 10, berlin.place, berlin.options, nullptr),
                 DateRangeError);
    EXPECT_THROW(SubtractWorkdays(D(100, 1, 5), -10, berlin.place, berlin.options, nullptr),
                 DateRangeError);
    EXPECT_THROW(
        CountWorkdays(kMinDay - 1, kMinDay, berlin.place, berlin.options, nullptr, nullptr),
        DateRangeError);
    // 3615900 days from Friday 01.01.0100 to Friday 31.12.9999: 516557 whole weeks and a day.
    EXPECT_EQ(CountSundays(kMinDay, kMaxDay, nullptr, nullptr), 516557);
    EXPECT_EQ(CountSaturdays(kMaxDay, kMinDay, nullptr, nullptr), 516557);
}

}  // namespace
}  // namespace qw
