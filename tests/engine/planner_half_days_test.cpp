#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/planner/free_runs.h"
#include "engine/planner/leave_plan.h"
#include "engine/planner/leave_plan_report.h"
#include "test_dates.h"

namespace qw {
namespace {

using test::D;

// --- against a search over every choice of leave days, half days among them ---

// Rows of 10 to 25 days: off days, half days and whole days at random, some with weekends.
// A limited row may take leave only inside one to three random ranges (as school holidays).
LeaveCosts RandomRow(std::mt19937& random, bool limited = false) {
    const int length = std::uniform_int_distribution<int>(10, 25)(random);
    const int firstWeekday = std::uniform_int_distribution<int>(0, 6)(random);
    const bool weekends = std::bernoulli_distribution(0.5)(random);
    std::discrete_distribution<int> kind({3, 2, 5});  // off, half, whole
    LeaveCosts costs(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const bool weekend = weekends && (firstWeekday + i) % 7 >= 5;
        costs[static_cast<std::size_t>(i)] =
            weekend ? kOffDayCost : static_cast<std::uint8_t>(kind(random));
    }
    if (!limited) return costs;
    std::vector<bool> allowed(costs.size());
    const int ranges = std::uniform_int_distribution<int>(1, 3)(random);
    for (int r = 0; r < ranges; ++r) {
        const int first = std::uniform_int_distribution<int>(0, length - 1)(random);
        const int last = std::uniform_int_distribution<int>(first, length - 1)(random);
        for (int i = first; i <= last && i <= first + 6; ++i)
            allowed[static_cast<std::size_t>(i)] = true;
    }
    return WithLeaveOnlyOn(costs, allowed);
}

// The definition, written out plainly: the free runs that hold leave.
int ScoreOf(const LeaveCosts& costs, const std::vector<int>& leave) {
    std::vector<bool> free(costs.size()), isLeave(costs.size());
    for (std::size_t i = 0; i < costs.size(); ++i) free[i] = costs[i] == kOffDayCost;
    for (int day : leave)
        free[static_cast<std::size_t>(day)] = isLeave[static_cast<std::size_t>(day)] = true;
    int score = 0;
    for (std::size_t i = 0; i < costs.size();) {
        if (!free[i]) {
            ++i;
            continue;
        }
        std::size_t j = i;
        bool hasLeave = false;
        for (; j < costs.size() && free[j]; ++j) hasLeave = hasLeave || isLeave[j];
        if (hasLeave) score += static_cast<int>(j - i);
        i = j;
    }
    return score;
}

// Every ascending choice of working days costing at most `budget` halves, with its cost.
void ForEachChoice(const LeaveCosts& costs, int budget,
                   const std::function<void(const std::vector<int>&, int)>& visit) {
    std::vector<int> chosen;
    std::function<void(std::size_t, int)> recurse = [&](std::size_t from, int spent) {
        visit(chosen, spent);
        for (std::size_t i = from; i < costs.size(); ++i) {
            if (costs[i] == kOffDayCost || costs[i] == kNoLeaveCost || spent + costs[i] > budget)
                continue;
            chosen.push_back(static_cast<int>(i));
            recurse(i + 1, spent + costs[i]);
            chosen.pop_back();
        }
    };
    recurse(0, 0);
}

TEST(PlannerHalfDays, BestLeaveDaysMatchesASearchOverAllChoices) {
    std::mt19937 random(20261224);
    for (int round = 0; round < 600; ++round) {
        // Every other row may take leave only inside its ranges.
        const LeaveCosts costs = RandomRow(random, round % 2 == 1);
        const int budget = (round / 2) % 8;  // 0 to 3,5 days, limited or not
        int bestScore = -1;
        int bestHalves = 0;
        std::vector<int> best;
        ForEachChoice(costs, budget, [&](const std::vector<int>& leave, int halves) {
            const int score = ScoreOf(costs, leave);
            // Highest score, then the least leave, then the earliest leave days.
            if (score > bestScore ||
                (score == bestScore &&
                 (halves < bestHalves || (halves == bestHalves && leave < best)))) {
                bestScore = score;
                bestHalves = halves;
                best = leave;
            }
        });
        const std::vector<int> found = BestLeaveDays(costs, budget);
        ASSERT_EQ(found, best) << "round " << round << " budget " << budget;
        ASSERT_EQ(LeaveHalvesOf(costs, found), bestHalves) << "round " << round;
        int runDays = 0;
        for (const FreeRunOnDays& run : FreeRunsOfLeave(costs, found)) runDays += run.Length();
        ASSERT_EQ(runDays, bestScore) << "round " << round;
    }
}

TEST(PlannerHalfDays, BestSingleRunsMatchASearchOverAllChoices) {
    constexpr int kMaxHalves = 5;
    constexpr std::size_t kPerLeave = 3;
    std::mt19937 random(2412);
    for (int round = 0; round < 400; ++round) {
        const LeaveCosts costs = RandomRow(random, round % 2 == 1);
        const auto isOff = [&](int day) { return costs[static_cast<std::size_t>(day)] == 0; };
        struct Found {
            FreeRunOnDays run;
            int halves;
        };
        // A choice of leave makes a single run when all of it lies in one free run.
        std::vector<std::vector<Found>> byHalves(kMaxHalves + 1);
        ForEachChoice(costs, kMaxHalves, [&](const std::vector<int>& leave, int halves) {
            if (leave.empty()) return;
            FreeRunOnDays run{leave.front(), leave.back(), leave};
            while (run.first > 0 && isOff(run.first - 1)) --run.first;
            while (run.last + 1 < static_cast<int>(costs.size()) && isOff(run.last + 1)) {
                ++run.last;
            }
            for (int day = leave.front(); day <= leave.back(); ++day) {
                const bool inLeave = std::binary_search(leave.begin(), leave.end(), day);
                if (!isOff(day) && !inLeave) return;  // two runs
            }
            byHalves[static_cast<std::size_t>(halves)].push_back({run, halves});
        });
        std::vector<Found> expected;
        for (auto& runs : byHalves) {
            std::sort(runs.begin(), runs.end(), [](const Found& a, const Found& b) {
                return a.run.Length() != b.run.Length() ? a.run.Length() > b.run.Length()
                                                        : a.run.first < b.run.first;
            });
            if (runs.size() > kPerLeave) runs.resize(kPerLeave);
            expected.insert(expected.end(), runs.begin(), runs.end());
        }
        std::sort(expected.begin(), expected.end(), [](const Found& a, const Found& b) {
            const double perA = static_cast<double>(a.run.Length()) / a.halves;
            const double perB = static_cast<double>(b.run.Length()) / b.halves;
            if (perA != perB) return perA > perB;
            return a.run.first != b.run.first ? a.run.first < b.run.first : a.halves < b.halves;
        });
        std::vector<FreeRunOnDays> expectedRuns;
        for (const Found& found : expected) expectedRuns.push_back(found.run);
        ASSERT_EQ(BestSingleRuns(costs, kMaxHalves, kPerLeave), expectedRuns) << "round " << round;
    }
}

// --- a year with the person's own working week ---

std::shared_ptr<const WorkingPattern> Pattern(WorkingPatternParts parts) {
    return std::make_shared<const WorkingPattern>(std::move(parts));
}

// Bayern 2026, Monday to Thursday, 24.12. and 31.12. (both Thursdays) half days, closed
// 28.12.-30.12. The year ends 24.12. half, 25.12. Christmas (a Friday, off anyway), the
// weekend, three closing days, 31.12. half: half a day gives seven days, both halves eight.
// The best whole day is Monday 05.01.: Neujahr (Thursday), the Friday and the weekend,
// then Heilige Drei Könige on Tuesday 06.01., six days.
WorkingPatternParts ShortWeekParts() {
    WorkingPatternParts parts;
    parts.week = WeekdaySet()
                     .With(Weekday::Monday)
                     .With(Weekday::Tuesday)
                     .With(Weekday::Wednesday)
                     .With(Weekday::Thursday);
    parts.recurringHalfDays = {{12, 24}, {12, 31}};
    parts.closing = {{D(2026, 12, 28), D(2026, 12, 30)}};
    return parts;
}

struct PatternPlanCase {
    const char* name;
    int leaveHalves;
    bool absentInJuly;  // away 13.07.-16.07. (Monday to Thursday)
    std::vector<PlannedRun> runs;
};

const PatternPlanCase kPatternPlanCases[] = {
    // 25.12.-31.12. for 31.12. alone is as long; the earlier leave wins.
    {"half a day: Christmas Eve",
     1,
     false,
     {{D(2026, 12, 24), D(2026, 12, 30), {D(2026, 12, 24)}, {D(2026, 12, 24)}}}},
    {"one day: both halves beat the six days of January",
     2,
     false,
     {{D(2026, 12, 24),
       D(2026, 12, 31),
       {D(2026, 12, 24), D(2026, 12, 31)},
       {D(2026, 12, 24), D(2026, 12, 31)}}}},
    // Six and seven: the third half day would buy only the eighth day of Christmas.
    {"one and a half days: January and Christmas Eve",
     3,
     false,
     {{D(2026, 1, 1), D(2026, 1, 6), {D(2026, 1, 5)}, {}},
      {D(2026, 12, 24), D(2026, 12, 30), {D(2026, 12, 24)}, {D(2026, 12, 24)}}}},
    // Away Monday to Thursday: 10.07.-19.07. is off, the Thursday before makes it eleven.
    {"one day next to an absence", 2, true, {{D(2026, 7, 9), D(2026, 7, 19), {D(2026, 7, 9)}, {}}}},
};

TEST(PlannerHalfDays, HandWorkedYearWithAShortWeek) {
    for (const PatternPlanCase& c : kPatternPlanCases) {
        SCOPED_TRACE(c.name);
        WorkingPatternParts parts = ShortWeekParts();
        if (c.absentInJuly) parts.absences = {{{D(2026, 7, 13), D(2026, 7, 16)}, "Urlaub"}};
        CountOptions options;
        options.pattern = Pattern(parts);
        const LeavePlan plan =
            PlanLeave(2026, HolidayPlace(StateId::Bayern), LeaveHalves{c.leaveHalves}, options);
        EXPECT_EQ(plan.runs, c.runs);
        int freeDays = 0;
        int halves = 0;
        for (const PlannedRun& run : c.runs) {
            freeDays += run.FreeDays();
            halves += run.LeaveInHalves();
        }
        EXPECT_EQ(plan.freeDays, freeDays);
        EXPECT_EQ(plan.leaveHalves, halves);
        EXPECT_EQ(plan.leaveHalvesAllowed, c.leaveHalves);
    }
}

TEST(PlannerHalfDays, BestSingleRunsStartWithTheHalfDays) {
    CountOptions options;
    options.pattern = Pattern(ShortWeekParts());
    const LeavePlan plan = PlanLeave(2026, HolidayPlace(StateId::Bayern), 0, options);
    // Fourteen days a leave day twice, eight for both halves, then January's six; 23.12. with
    // 24.12. gives only eight for one and a half.
    const std::vector<PlannedRun> expected = {
        {D(2026, 12, 24), D(2026, 12, 30), {D(2026, 12, 24)}, {D(2026, 12, 24)}},
        {D(2026, 12, 25), D(2026, 12, 31), {D(2026, 12, 31)}, {D(2026, 12, 31)}},
        {D(2026, 12, 24),
         D(2026, 12, 31),
         {D(2026, 12, 24), D(2026, 12, 31)},
         {D(2026, 12, 24), D(2026, 12, 31)}},
        {D(2026, 1, 1), D(2026, 1, 6), {D(2026, 1, 5)}, {}},
    };
    ASSERT_GE(plan.bestSingle.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), plan.bestSingle.begin()));
    // Every group from half a day to five days is there, and nothing above.
    std::vector<int> groups;
    for (const PlannedRun& run : plan.bestSingle) groups.push_back(run.LeaveInHalves());
    for (int halves = 1; halves <= 10; ++halves) {
        EXPECT_NE(std::find(groups.begin(), groups.end(), halves), groups.end()) << halves;
    }
    EXPECT_LE(*std::max_element(groups.begin(), groups.end()), 10);
}

TEST(PlannerHalfDays, ReportWritesHalvesWithADecimalComma) {
    CountOptions options;
    options.pattern = Pattern(ShortWeekParts());
    // January and Christmas Eve, as worked out above.
    const LeavePlan plan = PlanLeave(2026, HolidayPlace(StateId::Bayern), LeaveHalves{3}, options);
    EXPECT_EQ(LeavePlanTitle(plan, "Bayern", Language::German),
              "Urlaubsplan 2026: Bayern, 1,5 Urlaubstage");
    ASSERT_EQ(plan.runs.size(), 2u);
    EXPECT_EQ(PlannedRunCells(plan.runs[0]),
              (std::vector<std::string>{"01.01.2026", "06.01.2026", "1", "6", "05.01.2026"}));
    EXPECT_EQ(PlannedRunCells(plan.runs[1]),
              (std::vector<std::string>{"24.12.2026", "30.12.2026", "0,5", "7", "24.12.2026"}));
    EXPECT_EQ(PlanTotalCells(plan, Language::German),
              (std::vector<std::string>{"Summe", "", "1,5", "13", ""}));
    EXPECT_EQ(LeaveHalvesText(21), "10,5");
    EXPECT_EQ(LeaveHalvesText(1), "0,5");
    EXPECT_EQ(LeaveHalvesText(8), "4");
    EXPECT_EQ(LeaveHalvesText(0), "0");
}

// --- without a pattern the planner plans as it always has ---

TEST(PlannerHalfDays, OptionsWithoutAPatternKeepThePlainYear) {
    CountOptions sixDays;
    sixDays.sixDayWeek = true;
    CountOptions emptyPattern;
    emptyPattern.pattern = Pattern({});
    WorkingPatternParts fiveDays;  // the week given as the plain one: nothing changes
    fiveDays.week = WeekdaySet::MondayToFriday();
    CountOptions fiveDayPattern;
    fiveDayPattern.pattern = Pattern(fiveDays);
    // A pattern without a week of its own keeps Monday to Friday, even in the six-day week.
    WorkingPatternParts farAway;
    farAway.closing = {{D(1850, 7, 1), D(1850, 7, 31)}};
    CountOptions noWeekOfItsOwn;
    noWeekOfItsOwn.sixDayWeek = true;
    noWeekOfItsOwn.pattern = Pattern(farAway);
    const CountOptions variants[] = {CountOptions{}, sixDays, emptyPattern, fiveDayPattern,
                                     noWeekOfItsOwn};

    const HolidayPlace places[] = {HolidayPlace(StateId::Bayern), HolidayPlace(StateId::Berlin),
                                   HolidayPlace(law::RegionId::Hamburg)};
    for (const HolidayPlace& place : places) {
        for (int year : {1900, 2024, 2026, 2029, 2100}) {
            const std::vector<bool> off = OffDaysOfYear(year, HolidaysOfYear(year, place));
            for (const CountOptions& options : variants) {
                ASSERT_EQ(LeaveCostsOfYear(year, place, options), WholeDayCosts(off)) << year;
            }
            for (int days : {0, 1, 4, 13, 60}) {
                SCOPED_TRACE(std::to_string(year) + ", " + std::to_string(days) + " days");
                const LeavePlan plain = PlanLeave(year, place, days);
                std::vector<Day> leave;
                for (const PlannedRun& run : plain.runs) {
                    EXPECT_TRUE(run.halfDays.empty());
                    leave.insert(leave.end(), run.leave.begin(), run.leave.end());
                }
                std::vector<Day> expected;
                for (int day : BestLeaveDays(off, days)) {
                    expected.push_back(DayFromYmd(Year{year}, Month::January, 1) + day);
                }
                EXPECT_EQ(leave, expected);
                for (const CountOptions& options : variants) {
                    const LeavePlan plan = PlanLeave(year, place, LeaveHalves::Days(days), options);
                    EXPECT_EQ(plan.runs, plain.runs);
                    EXPECT_EQ(plan.bestSingle, plain.bestSingle);
                    EXPECT_EQ(plan.freeDays, plain.freeDays);
                }
                // Half a day more buys nothing where every working day is whole.
                if (days < kMaxPlannedLeaveDays) {
                    const LeavePlan half = PlanLeave(year, place, LeaveHalves{2 * days + 1});
                    EXPECT_EQ(half.runs, plain.runs);
                    EXPECT_EQ(half.leaveHalves, plain.leaveHalves);
                    EXPECT_EQ(half.leaveHalvesAllowed, 2 * days + 1);
                }
            }
        }
    }
}

TEST(PlannerHalfDays, RefusesLeaveOutsideItsRange) {
    const HolidayPlace place{StateId::Bayern};
    EXPECT_THROW(PlanLeave(2026, place, LeaveHalves{-1}), std::out_of_range);
    EXPECT_THROW(PlanLeave(2026, place, LeaveHalves{121}), std::out_of_range);
    EXPECT_NO_THROW(PlanLeave(2026, place, LeaveHalves{120}));
}

}  // namespace
}  // namespace qw
