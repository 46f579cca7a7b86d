// The person's own working week in the counts and in stepping by working days: figures
// worked out by hand, the day-by-day walk over random patterns, and the default pattern
// against the counts without one.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "engine/stats/day_kinds.h"
#include "engine/stats/range_counts.h"
#include "oracle/pattern_walk.h"
#include "test_dates.h"

namespace qw {
namespace {

using test::D;

const HolidayPlace kBayern = law::RegionId::Bayern;

WeekdaySet Week(std::initializer_list<Weekday> days) {
    WeekdaySet set;
    for (const Weekday w : days) set = set.With(w);
    return set;
}
const WeekdaySet kMondayToThursday =
    Week({Weekday::Monday, Weekday::Tuesday, Weekday::Wednesday, Weekday::Thursday});

CountOptions WithPattern(WorkingPatternParts parts, bool sixDayWeek = false) {
    CountOptions options;
    options.sixDayWeek = sixDayWeek;
    options.pattern = std::make_shared<const WorkingPattern>(std::move(parts));
    return options;
}

const std::vector<RecurringDay> kChristmasEves = {{12, 24}, {12, 31}};

struct HandCase {
    const char* name;
    WorkingPatternParts parts;
    Day first;
    Day last;
    RangeCounts expected;  // workdays, halfDays, closingDays, absenceDays, homeOfficeDays,
                           // bridgingDays are checked
};

// 2026 in Bayern under its law: 1 January is a Thursday and the year has 365 days, so
// there are 52 of each weekday and 53 Thursdays. Holidays on Monday to Friday: 01.01. (Thu),
// 06.01. (Tue), 03.04. (Fri), 06.04. (Mon), 01.05. (Fri), 14.05. (Thu), 25.05. (Mon),
// 04.06. (Thu), 25.12. (Fri); 15.08., 03.10. and 26.12. are Saturdays, 01.11. a Sunday.
TEST(WorkingPattern, YearsWorkedOutByHand) {
    const Day jan1 = D(2026, 1, 1), dec31 = D(2026, 12, 31);
    std::vector<HandCase> cases;
    {
        // Monday to Friday: 261 weekdays less 9 holidays; bridging days before 06.01. and
        // after 01.01., 14.05. and 04.06.
        RangeCounts e;
        e.workdays = 252;
        e.bridgingDays = 4;
        cases.push_back({"the standard week, given as a week of its own",
                         {WeekdaySet::MondayToFriday(), {}, {}, {}, {}, {}},
                         jan1,
                         dec31,
                         e});
    }
    {
        // Monday to Thursday: 52 * 3 + 53 = 209 weekdays less 6 holidays (01.01., 06.01.,
        // 06.04., 14.05., 25.05., 04.06.) = 203; 28.-30.12. closed: 200; 24.12. and 31.12. are
        // Thursdays and count half: 199. The only bridging day is Monday 05.01. before the
        // Tuesday holiday: a Thursday holiday borders the free Friday already.
        RangeCounts e;
        e.workdays = 200;
        e.halfDays = 2;
        e.closingDays = 3;
        e.bridgingDays = 1;
        cases.push_back(
            {"four days, half days and closing between the years",
             {kMondayToThursday, kChristmasEves, {}, {{D(2026, 12, 28), D(2026, 12, 30)}}, {}, {}},
             jan1,
             dec31,
             e});
    }
    {
        // Monday to Friday with 24.12. as the only half day: 251,5.
        RangeCounts e;
        e.workdays = 252;
        e.halfDays = 1;
        e.bridgingDays = 4;
        cases.push_back(
            {"one half day", {std::nullopt, {{12, 24}}, {}, {}, {}, {}}, jan1, dec31, e});
    }
    {
        // Two weeks of leave 03.08.-14.08. (10 working days), a course on the Tuesdays of
        // August at home (04.08. and 11.08. lie in the leave, 18.08. and 25.08. count), and a
        // half day on 06.08. that the leave takes.
        RangeCounts e;
        e.workdays = 21 - 10;  // August 2026 has 21 weekdays and no holiday in Bayern
        e.absenceDays = 10;
        e.homeOfficeDays = 2;
        cases.push_back({"leave and home office in August",
                         {std::nullopt,
                          {},
                          {D(2026, 8, 6)},
                          {},
                          {{{D(2026, 8, 3), D(2026, 8, 14)}, "Urlaub"}},
                          {{{D(2026, 8, 4), D(2026, 8, 4)}, "Kurs"},
                           {{D(2026, 8, 11), D(2026, 8, 11)}, "Kurs"},
                           {{D(2026, 8, 18), D(2026, 8, 18)}, "Kurs"},
                           {{D(2026, 8, 25), D(2026, 8, 25)}, "Kurs"}}},
                         D(2026, 8, 1),
                         D(2026, 8, 31),
                         e});
    }
    for (const HandCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RangeCounts counts = CountRange(c.first, c.last, kBayern, WithPattern(c.parts));
        EXPECT_EQ(counts.workdays, c.expected.workdays);
        EXPECT_EQ(counts.halfDays, c.expected.halfDays);
        EXPECT_EQ(counts.closingDays, c.expected.closingDays);
        EXPECT_EQ(counts.absenceDays, c.expected.absenceDays);
        EXPECT_EQ(counts.homeOfficeDays, c.expected.homeOfficeDays);
        EXPECT_EQ(counts.bridgingDays, c.expected.bridgingDays);
    }
}

// Random patterns of a few years, counted against the walk over the parts as given.
WorkingPatternParts RandomParts(std::mt19937& rng, Day from, Day to) {
    std::uniform_int_distribution<Day> day(from, to);
    std::uniform_int_distribution<int> small(0, 4);
    WorkingPatternParts parts;
    if (small(rng) > 1) {
        parts.week = WeekdaySet::FromBits(
            static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, 127)(rng)));
    }
    for (int i = small(rng); i > 0; --i) parts.halfDays.push_back(day(rng));
    for (int i = small(rng); i > 0; --i) {
        parts.recurringHalfDays.push_back({std::uniform_int_distribution<int>(1, 12)(rng),
                                           std::uniform_int_distribution<int>(1, 31)(rng)});
    }
    const auto range = [&] {
        const Day a = day(rng);
        return DayRange{a, a + std::uniform_int_distribution<Day>(0, 40)(rng)};
    };
    for (int i = small(rng); i > 0; --i) parts.closing.push_back(range());
    for (int i = small(rng) * 2; i > 0; --i) parts.absences.push_back({range(), "A"});
    for (int i = small(rng) * 2; i > 0; --i) parts.homeOffice.push_back({range(), "H"});
    return parts;
}

TEST(WorkingPattern, CountsMatchTheWalkOverRandomPatterns) {
    std::mt19937 rng(29);
    const Day from = D(2023, 11, 1), to = D(2027, 2, 28);
    const HolidayPlace places[] = {kBayern, StateId::Berlin, StateId::AllUniform,
                                   law::RegionId::Sachsen};
    for (int round = 0; round < 300; ++round) {
        const CountOptions options = WithPattern(RandomParts(rng, from, to), round % 3 == 0);
        const HolidayPlace& place = places[round % 4];
        std::uniform_int_distribution<Day> day(from, to);
        Day a = day(rng), b = day(rng);
        if (b < a) std::swap(a, b);
        const RangeCounts counts = CountRange(a, b, place, options);
        const PatternWalk walk = WalkPattern(a, b, place, options);
        const PatternWalk fast{counts.WorkdayHalves(), counts.workdays,    counts.halfDays,
                               counts.closingDays,     counts.absenceDays, counts.homeOfficeDays,
                               counts.bridgingDays};
        ASSERT_EQ(fast, walk) << "round " << round << ": " << ShortDate(a) << ".." << ShortDate(b);

        // Every day's kind agrees with the counts.
        const std::vector<DayKind> kinds = DayKindsOf(a, b, place, options);
        std::int64_t working = 0, half = 0;
        for (const DayKind k : kinds) {
            working += IsWorking(k) ? 1 : 0;
            half += k == DayKind::HalfDay ? 1 : 0;
        }
        ASSERT_EQ(working, counts.workdays) << "round " << round;
        ASSERT_EQ(half, counts.halfDays) << "round " << round;
    }
}

TEST(WorkingPattern, StepsMatchTheWalkOverRandomPatterns) {
    std::mt19937 rng(30);
    const Day from = D(2025, 6, 1), to = D(2026, 8, 31);
    for (int round = 0; round < 200; ++round) {
        const CountOptions options = WithPattern(RandomParts(rng, from, to));
        const Day start = std::uniform_int_distribution<Day>(from, to)(rng);
        const std::int64_t count = std::uniform_int_distribution<std::int64_t>(0, 60)(rng);
        const bool forward = round % 2 == 0;
        const auto walked = WalkWorkdays(start, count, forward, kBayern, options);
        ASSERT_TRUE(walked.has_value());
        const Day stepped = forward ? StepWorkdaysForward(start, count, kBayern, options)
                                    : StepWorkdaysBackward(start, -count, kBayern, options);
        ASSERT_EQ(stepped, *walked) << "round " << round << " from " << ShortDate(start) << " "
                                    << (forward ? "+" : "-") << count;
    }
}

TEST(WorkingPattern, AStepThatEndsOnAHalfDay) {
    // Monday 21.12.2026 on, 23.12. and 24.12. half, 25.12. a holiday: 21.12. makes 1,
    // 22.12. 2, 23.12. 2,5, 24.12. 3, 28.12. 4.
    const CountOptions options = WithPattern({std::nullopt, {{12, 23}, {12, 24}}, {}, {}, {}, {}});
    const struct {
        std::int64_t count;
        Day target;
    } cases[] = {
        {2, D(2026, 12, 22)},
        {3, D(2026, 12, 24)},  // the half day brings the count to exactly 3
        {4, D(2026, 12, 28)},  // from 3 a whole day reaches 4
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StepWorkdaysForward(D(2026, 12, 21), c.count, kBayern, options), c.target)
            << c.count;
    }
}

TEST(WorkingPattern, TheDefaultPatternCountsAsNone) {
    std::mt19937 rng(31);
    std::uniform_int_distribution<Day> day(kMinDay, kMaxDay);
    for (int round = 0; round < 200; ++round) {
        CountOptions plain;
        plain.sixDayWeek = round % 2 == 0;
        plain.notSaturdayHolidays = round % 3 != 0;
        CountOptions empty = plain;
        empty.pattern = std::make_shared<const WorkingPattern>(WorkingPatternParts{});
        Day a = day(rng), b = day(rng);
        if (b < a) std::swap(a, b);
        const HolidayPlace place =
            round % 2 == 0 ? HolidayPlace(StateId::Hessen) : HolidayPlace(law::RegionId::Hessen);
        const RangeCounts x = CountRange(a, b, place, plain);
        const RangeCounts y = CountRange(a, b, place, empty);
        ASSERT_EQ(x.workdays, y.workdays);
        ASSERT_EQ(x.bridgingDays, y.bridgingDays);
        ASSERT_EQ(x.countedHolidays, y.countedHolidays);
        ASSERT_EQ(y.halfDays + y.closingDays + y.absenceDays + y.homeOfficeDays, 0);
        EXPECT_FALSE(HasPersonalPattern(empty));
        EXPECT_EQ(plain, empty);
    }
}

TEST(WorkingPattern, OverlapsAreNamedAndRanked) {
    const WorkingPattern pattern(
        {std::nullopt,
         {},
         {},
         {{D(2026, 7, 10), D(2026, 7, 12)}},
         {{{D(2026, 7, 1), D(2026, 7, 15)}, "Urlaub"}, {{D(2026, 7, 14), D(2026, 7, 20)}, "Krank"}},
         {{{D(2026, 7, 1), D(2026, 7, 31)}, "Homeoffice"}}});
    // The closing days leave the leave; the overlap carries both names.
    const std::vector<NamedSegment> expected = {
        {{D(2026, 7, 1), D(2026, 7, 9)}, "Urlaub"},
        {{D(2026, 7, 13), D(2026, 7, 13)}, "Urlaub"},
        {{D(2026, 7, 14), D(2026, 7, 15)}, "Urlaub, Krank"},
        {{D(2026, 7, 16), D(2026, 7, 20)}, "Krank"},
    };
    EXPECT_EQ(pattern.Absences(), expected);
    const std::vector<NamedSegment> home = {{{D(2026, 7, 21), D(2026, 7, 31)}, "Homeoffice"}};
    EXPECT_EQ(pattern.HomeOffice(), home);
}

}  // namespace
}  // namespace qw
