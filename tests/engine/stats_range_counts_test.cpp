// The counts without walking, held to the day-by-day walk: every selector entry with every
// option, over random ranges and over the whole date range.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/holidays/easter.h"
#include "engine/holidays/easter_years.h"
#include "engine/stats/range_counts.h"
#include "engine/stats/year_cycle.h"
#include "oracle/day_walk.h"
#include "oracle/recording_sink.h"
#include "test_dates.h"
#include "test_states.h"

namespace qw {
namespace {

using test::D;
using test::RecordingSink;
using test::StateNamed;

struct Options {
    bool sixDayWeek;
    bool notSat;
    bool notSun;
};
constexpr Options kEveryOption[] = {
    {false, true, true}, {false, true, false}, {false, false, true}, {false, false, false},
    {true, true, true},  {true, true, false},  {true, false, true},  {true, false, false},
};

CountOptions CountOptionsOf(const Options& o) {
    return {o.sixDayWeek, o.notSat, o.notSun, {}};
}

// What the walk finds for first..last (first <= last).
RangeCounts Walked(Day first, Day last, const HolidayPlace& place, const CountOptions& options) {
    RecordingSink holidays;
    RangeCounts c;
    c.workdays = CountWorkdays(first, last, place, options, nullptr, nullptr);
    c.countedHolidays = CountHolidays(first, last, place, options, &holidays, nullptr);
    c.saturdays = CountSaturdays(first, last, nullptr, nullptr);
    c.sundays = CountSundays(first, last, nullptr, nullptr);
    c.holidayDays = static_cast<std::int64_t>(holidays.holidays.size());
    c.bridgingDays = static_cast<std::int64_t>(holidays.bridgingDays.size());
    return c;
}

void ExpectSame(const RangeCounts& fast, const RangeCounts& walked, const std::string& what) {
    EXPECT_EQ(fast.workdays, walked.workdays) << what;
    EXPECT_EQ(fast.saturdays, walked.saturdays) << what;
    EXPECT_EQ(fast.sundays, walked.sundays) << what;
    EXPECT_EQ(fast.holidayDays, walked.holidayDays) << what;
    EXPECT_EQ(fast.countedHolidays, walked.countedHolidays) << what;
    EXPECT_EQ(fast.bridgingDays, walked.bridgingDays) << what;
}

std::string Describe(const std::string& state, const Options& o, Day first, Day last) {
    return state + (o.sixDayWeek ? " six" : "") + (o.notSat ? " notSat" : "") +
           (o.notSun ? " notSun" : "") + " " + ShortDate(first) + "-" + ShortDate(last);
}

TEST(StatsRangeCounts, RandomRangesOfEveryEntryAndOption) {
    std::mt19937 random(20240615);
    std::uniform_int_distribution<Day> anyDay(kMinDay, kMaxDay);
    // Mostly short ranges (within a year, across a year's end), some of many years.
    std::uniform_int_distribution<Day> shortLength(0, 800);
    std::uniform_int_distribution<Day> longLength(0, 60000);
    for (const std::string& state : StateNamesInAddedOrder(Language::German)) {
        for (const Options& o : kEveryOption) {
            const HolidayPlace place = StateNamed(state);
            const CountOptions options = CountOptionsOf(o);
            for (int i = 0; i < 24; ++i) {
                const Day first = anyDay(random);
                const Day length = i % 4 == 0 ? longLength(random) : shortLength(random);
                const Day last = std::min(kMaxDay, first + length);
                ExpectSame(CountRange(first, last, place, options),
                           Walked(first, last, place, options), Describe(state, o, first, last));
            }
        }
    }
}

TEST(StatsRangeCounts, YearEdgesAndSharedDays) {
    // 01.05.2008 is also Christi Himmelfahrt: one holiday day, one bridging day.
    const struct {
        Day first;
        Day last;
    } ranges[] = {
        {D(2008, 1, 1), D(2008, 12, 31)}, {D(2008, 5, 1), D(2008, 5, 1)},
        {D(2007, 1, 2), D(2009, 12, 31)}, {D(2007, 1, 1), D(2009, 12, 30)},
        {D(2007, 12, 31), D(2008, 1, 1)}, {kMinDay, D(100, 12, 31)},
        {D(9999, 1, 1), kMaxDay},         {D(1600, 1, 1), D(2400, 12, 31)},
    };
    for (const char* state : {"Bayern", "Sachsen", "Saarland", "Nirgendwo"}) {
        for (const Options& o : kEveryOption) {
            const HolidayPlace place = StateNamed(state);
            const CountOptions options = CountOptionsOf(o);
            for (const auto& r : ranges) {
                ExpectSame(CountRange(r.first, r.last, place, options),
                           Walked(r.first, r.last, place, options),
                           Describe(state, o, r.first, r.last));
            }
        }
    }
    EXPECT_EQ(CountRange(D(2024, 1, 2), D(2024, 1, 1), StateId::AllUniform, {}).workdays, 0);
}

TEST(StatsRangeCounts, WholeDateRangeOfEveryEntry) {
    // Both weeks and each holiday option once a state; the random ranges mix the rest.
    for (const std::string& state : StateNamesInAddedOrder(Language::German)) {
        for (const Options& o : {Options{false, true, true}, Options{true, false, false},
                                 Options{false, true, false}, Options{true, false, true}}) {
            const HolidayPlace place = StateNamed(state);
            const CountOptions options = CountOptionsOf(o);
            ExpectSame(CountRange(kMinDay, kMaxDay, place, options),
                       Walked(kMinDay, kMaxDay, place, options),
                       Describe(state, o, kMinDay, kMaxDay));
        }
    }
}

TEST(StatsRangeCounts, SteppingMatchesTheWalk) {
    std::mt19937 random(7);
    std::uniform_int_distribution<Day> anyDay(kMinDay, kMaxDay);
    std::uniform_int_distribution<int> anyCount(-400, 400);
    for (const std::string& state : {std::string("Bayern"), std::string("Sachsen")}) {
        for (bool six : {false, true}) {
            const HolidayPlace place = StateNamed(state);
            const CountOptions options{six, true, true, {}};
            for (int i = 0; i < 200; ++i) {
                const Day start = anyDay(random);
                const std::int64_t count = anyCount(random);
                const std::string what =
                    state + " " + ShortDate(start) + " " + std::to_string(count);
                if (count >= 0) {
                    EXPECT_EQ(StepWorkdaysForward(start, count, place, options),
                              AddWorkdays(start, count, place, options, nullptr))
                        << what;
                } else {
                    EXPECT_EQ(StepWorkdaysBackward(start, count, place, options),
                              SubtractWorkdays(start, count, place, options, nullptr))
                        << what;
                }
            }
        }
    }
}

TEST(StatsRangeCounts, SteppingFailsWhereTheWalkFails) {
    const HolidayPlace berlin = StateId::Berlin;
    const CountOptions five;
    const Day start = D(2000, 1, 1);
    const struct {
        std::int64_t count;
        bool overflow;
    } forward[] = {{32767, false}, {32768, true}, {100000, true}, {-1, true}};
    for (const auto& c : forward) {
        if (c.overflow) {
            EXPECT_THROW(StepWorkdaysForward(start, c.count, berlin, five), WorkdayOverflowError);
        } else {
            EXPECT_EQ(StepWorkdaysForward(start, c.count, berlin, five),
                      AddWorkdays(start, c.count, berlin, five, nullptr));
        }
    }
    EXPECT_EQ(StepWorkdaysBackward(start, -32768, berlin, five),
              SubtractWorkdays(start, -32768, berlin, five, nullptr));
    EXPECT_THROW(StepWorkdaysBackward(start, -32769, berlin, five), WorkdayOverflowError);
    EXPECT_THROW(StepWorkdaysBackward(start, 3, berlin, five), WorkdayOverflowError);
    // Leaving the date range comes first when the limit lies beyond it.
    EXPECT_THROW(StepWorkdaysForward(D(9999, 12, 27), 10, berlin, five), DateRangeError);
    EXPECT_THROW(StepWorkdaysForward(D(9999, 12, 27), 40000, berlin, five), DateRangeError);
    EXPECT_THROW(StepWorkdaysBackward(D(100, 1, 5), -10, berlin, five), DateRangeError);
    EXPECT_THROW(StepWorkdaysForward(kMaxDay + 1, 0, berlin, five), DateRangeError);
    EXPECT_EQ(StepWorkdaysForward(D(2024, 1, 20), 0, berlin, five), D(2024, 1, 20));
    EXPECT_EQ(StepWorkdaysForward(kMaxDay, 1, berlin, five), kMaxDay);  // a Friday
}

TEST(StatsRangeCounts, CycleAndEasterTables) {
    // 400 years hold 97 leap years; 2024 starts on a Monday.
    const YearClassCounts cycle = CountYearClasses(2000, 2399);
    std::int64_t leap = 0, all = 0;
    for (int c = 0; c < kYearClassCount; ++c) {
        all += cycle[static_cast<std::size_t>(c)];
        if (IsLeapClass(c)) leap += cycle[static_cast<std::size_t>(c)];
    }
    EXPECT_EQ(all, 400);
    EXPECT_EQ(leap, 97);
    EXPECT_EQ(CountYearClasses(2024, 2024)[YearClassOf(Weekday::Monday, true)], 1);
    EXPECT_EQ(CountYearClasses(2025, 2024), YearClassCounts{});
    // Easter Sunday 23 March: 2008 and 2160 in 2000..2200.
    EXPECT_EQ(EasterSunday(2008), D(2008, 3, 23));
    EXPECT_EQ(CountEasterYears(23, 2000, 2200), 2);
    EXPECT_EQ(CountEasterYears(23, 2009, 2159), 0);
}

}  // namespace
}  // namespace qw
