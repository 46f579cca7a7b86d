#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/planner/free_runs.h"
#include "engine/planner/leave_plan.h"

namespace qw {
namespace {

Day D(const char* text) {
    return ParseDateOrThrow(text);
}

std::vector<Day> Days(const std::vector<const char*>& texts) {
    std::vector<Day> days;
    for (const char* text : texts) days.push_back(D(text));
    return days;
}

// Worked out by hand from the weekdays and the state tables of the year (2026: Neujahr
// Thursday, Karfreitag 03.04., Ostermontag 06.04., 1 May a Friday, Christi Himmelfahrt
// 14.05., Pfingstmontag 25.05., Fronleichnam 04.06., 1. Weihnachtstag a Friday).
struct PlanCase {
    const char* name;
    int year;
    StateId state;
    int leaveDays;
    std::vector<const char*> leave;
    int freeDays;
};

const PlanCase kPlanCases[] = {
    {"no leave, no free run", 2026, StateId::Bayern, 0, {}, 0},
    // Five days for the Thursday before Karfreitag; four for the Friday after Neujahr, the
    // Thursday before 1 May and the Friday after Christi Himmelfahrt. The Monday before
    // Heilige drei Könige would give four as well, but joins the Neujahr run.
    {"Bayern, four days for one",
     2026,
     StateId::Bayern,
     4,
     {"02.01.2026", "02.04.2026", "30.04.2026", "15.05.2026"},
     17},
    // Berlin: one five, five fours (Neujahr, 1 May, Himmelfahrt, Pfingsten, Christmas) and
    // then the first ordinary long weekend.
    {"Berlin, seven days",
     2026,
     StateId::Berlin,
     7,
     {"02.01.2026", "09.01.2026", "02.04.2026", "30.04.2026", "15.05.2026", "22.05.2026",
      "24.12.2026"},
     28},
    // Hessen keeps Fronleichnam too: the Friday after it is a sixth four.
    {"Hessen, one holiday more than Berlin",
     2026,
     StateId::Hessen,
     7,
     {"02.01.2026", "02.04.2026", "30.04.2026", "15.05.2026", "22.05.2026", "05.06.2026",
      "24.12.2026"},
     29},
};

TEST(PlannerLeavePlan, HandWorkedYears) {
    for (const PlanCase& c : kPlanCases) {
        SCOPED_TRACE(c.name);
        const LeavePlan plan = PlanLeave(c.year, HolidayPlace(c.state), c.leaveDays);
        std::vector<Day> leave;
        for (const PlannedRun& run : plan.runs) {
            leave.insert(leave.end(), run.leave.begin(), run.leave.end());
        }
        EXPECT_EQ(leave, Days(c.leave));
        EXPECT_EQ(plan.freeDays, c.freeDays);
        EXPECT_EQ(plan.leaveHalves, 2 * static_cast<int>(c.leave.size()));
        EXPECT_EQ(plan.leaveHalvesAllowed, 2 * c.leaveDays);
    }
}

TEST(PlannerLeavePlan, RunsOfAPlanSpanTheirFreeDays) {
    const LeavePlan plan = PlanLeave(2026, HolidayPlace(StateId::Bayern), 4);
    ASSERT_EQ(plan.runs.size(), 4u);
    EXPECT_EQ(plan.runs[0],
              (PlannedRun{D("01.01.2026"), D("04.01.2026"), Days({"02.01.2026"}), {}}));
    EXPECT_EQ(plan.runs[1],
              (PlannedRun{D("02.04.2026"), D("06.04.2026"), Days({"02.04.2026"}), {}}));
    EXPECT_EQ(plan.runs[2],
              (PlannedRun{D("30.04.2026"), D("03.05.2026"), Days({"30.04.2026"}), {}}));
    EXPECT_EQ(plan.runs[3],
              (PlannedRun{D("14.05.2026"), D("17.05.2026"), Days({"15.05.2026"}), {}}));
}

std::vector<PlannedRun> WithLeave(const std::vector<PlannedRun>& runs, int leaveDays) {
    std::vector<PlannedRun> kept;
    for (const PlannedRun& run : runs) {
        if (run.LeaveInHalves() == 2 * leaveDays) kept.push_back(run);
    }
    return kept;
}

PlannedRun FreeRun(const char* from, const char* to, const std::vector<const char*>& leave) {
    return {D(from), D(to), Days(leave), {}};
}

TEST(PlannerBestSingleRuns, ChristiHimmelfahrtAndFronleichnamGiveFourDaysForOne) {
    // Bayern 2026: the two Easter fives, then the fours by their first day; the eleventh
    // and twelfth (around Christmas) fall off the list.
    const LeavePlan plan = PlanLeave(2026, HolidayPlace(StateId::Bayern), 0);
    const std::vector<PlannedRun> expected = {
        FreeRun("02.04.2026", "06.04.2026", {"02.04.2026"}),
        FreeRun("03.04.2026", "07.04.2026", {"07.04.2026"}),
        FreeRun("01.01.2026", "04.01.2026", {"02.01.2026"}),
        FreeRun("03.01.2026", "06.01.2026", {"05.01.2026"}),
        FreeRun("30.04.2026", "03.05.2026", {"30.04.2026"}),
        FreeRun("01.05.2026", "04.05.2026", {"04.05.2026"}),
        FreeRun("14.05.2026", "17.05.2026", {"15.05.2026"}),
        FreeRun("22.05.2026", "25.05.2026", {"22.05.2026"}),
        FreeRun("23.05.2026", "26.05.2026", {"26.05.2026"}),
        FreeRun("04.06.2026", "07.06.2026", {"05.06.2026"}),
    };
    EXPECT_EQ(WithLeave(plan.bestSingle, 1), expected);
    // Nothing with more leave gives four days a leave day, so these lead the whole list.
    ASSERT_GE(plan.bestSingle.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), plan.bestSingle.begin()));
}

TEST(PlannerBestSingleRuns, AnEasterWeekGivesTenDaysForFour) {
    const LeavePlan plan = PlanLeave(2026, HolidayPlace(StateId::Bayern), 0);
    const std::vector<PlannedRun> four = WithLeave(plan.bestSingle, 4);
    ASSERT_EQ(four.size(), kSingleRunsPerLeave);
    EXPECT_EQ(four[0], FreeRun("28.03.2026", "06.04.2026",
                               {"30.03.2026", "31.03.2026", "01.04.2026", "02.04.2026"}));
    EXPECT_EQ(four[1], FreeRun("03.04.2026", "12.04.2026",
                               {"07.04.2026", "08.04.2026", "09.04.2026", "10.04.2026"}));
    EXPECT_LT(four[2].FreeDays(), 10);
}

TEST(PlannerBestSingleRuns, ChristmasRunIsCutAtTheEndOfTheYear) {
    // Berlin 2029: 24.12. a Monday, 25./26.12. holidays, 31.12. a Monday. Four leave days give
    // 22.12.-31.12., ten days; Neujahr 2030 (a Tuesday) belongs to the next year, so the run
    // ties with the Easter weeks and 21.12.-30.12. instead of leading with eleven.
    const LeavePlan plan = PlanLeave(2029, HolidayPlace(StateId::Berlin), 0);
    const std::vector<PlannedRun> four = WithLeave(plan.bestSingle, 4);
    ASSERT_GE(four.size(), 5u);
    EXPECT_EQ(four[0].from, D("24.03.2029"));
    EXPECT_EQ(four[1].from, D("30.03.2029"));
    EXPECT_EQ(four[2], FreeRun("21.12.2029", "30.12.2029",
                               {"21.12.2029", "24.12.2029", "27.12.2029", "28.12.2029"}));
    EXPECT_EQ(four[3], FreeRun("22.12.2029", "31.12.2029",
                               {"24.12.2029", "27.12.2029", "28.12.2029", "31.12.2029"}));
    EXPECT_LT(four[4].FreeDays(), 10);
}

TEST(PlannerLeavePlan, RefusesYearsAndLeaveOutsideItsRange) {
    const HolidayPlace rules{StateId::Bayern};
    EXPECT_THROW(PlanLeave(99, rules, 4), std::out_of_range);
    EXPECT_THROW(PlanLeave(10000, rules, 4), std::out_of_range);
    EXPECT_THROW(PlanLeave(2026, rules, -1), std::out_of_range);
    EXPECT_THROW(PlanLeave(2026, rules, 61), std::out_of_range);
    EXPECT_NO_THROW(PlanLeave(100, rules, 60));
    EXPECT_NO_THROW(PlanLeave(9999, rules, 60));
}

TEST(PlannerLeavePlan, SixtyDaysStayWithinTheYearAndItsWorkingDays) {
    const LeavePlan plan = PlanLeave(2024, HolidayPlace(StateId::Sachsen), 60);
    EXPECT_EQ(plan.leaveHalves, 120);
    const std::vector<bool> off =
        OffDaysOfYear(2024, HolidaysOfYear(2024, HolidayPlace(StateId::Sachsen)));
    for (const PlannedRun& run : plan.runs) {
        EXPECT_GE(run.from, D("01.01.2024"));
        EXPECT_LE(run.to, D("31.12.2024"));
        for (Day day : run.leave)
            EXPECT_FALSE(off[static_cast<std::size_t>(day - D("01.01.2024"))]);
    }
}

// --- against a search over every choice of leave days ---

// The definition, written out plainly: the free runs that hold leave, as (first, last).
int ScoreOf(const std::vector<bool>& off, const std::vector<int>& leave) {
    std::vector<bool> free = off, isLeave(off.size());
    for (int day : leave)
        free[static_cast<std::size_t>(day)] = isLeave[static_cast<std::size_t>(day)] = true;
    int score = 0;
    for (std::size_t i = 0; i < off.size();) {
        if (!free[i]) {
            ++i;
            continue;
        }
        std::size_t j = i;
        bool hasLeave = false;
        for (; j < off.size() && free[j]; ++j) hasLeave = hasLeave || isLeave[j];
        if (hasLeave) score += static_cast<int>(j - i);
        i = j;
    }
    return score;
}

void ForEachChoice(const std::vector<int>& working, std::size_t maxCount,
                   const std::function<void(const std::vector<int>&)>& visit) {
    std::vector<int> chosen;
    std::function<void(std::size_t)> recurse = [&](std::size_t from) {
        visit(chosen);
        if (chosen.size() == maxCount) return;
        for (std::size_t i = from; i < working.size(); ++i) {
            chosen.push_back(working[i]);
            recurse(i + 1);
            chosen.pop_back();
        }
    };
    recurse(0);
}

std::vector<bool> RandomMonth(std::mt19937& random) {
    const int length = std::uniform_int_distribution<int>(28, 31)(random);
    const int firstWeekday = std::uniform_int_distribution<int>(0, 6)(random);
    std::bernoulli_distribution holiday(0.08);
    std::bernoulli_distribution anyDay(0.3);
    const bool noWeekends = std::bernoulli_distribution(0.2)(random);
    std::vector<bool> off(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const int weekday = (firstWeekday + i) % 7;
        off[static_cast<std::size_t>(i)] =
            noWeekends ? anyDay(random) : weekday >= 5 || holiday(random);
    }
    return off;
}

TEST(PlannerFreeRuns, BestLeaveDaysMatchesASearchOverAllChoices) {
    std::mt19937 random(20260101);
    for (int round = 0; round < 150; ++round) {
        const std::vector<bool> off = RandomMonth(random);
        std::vector<int> working;
        for (std::size_t i = 0; i < off.size(); ++i) {
            if (!off[i]) working.push_back(static_cast<int>(i));
        }
        const int maxLeave = round % 5;
        int bestScore = -1;
        std::vector<int> best;
        ForEachChoice(working, static_cast<std::size_t>(maxLeave), [&](const auto& leave) {
            const int score = ScoreOf(off, leave);
            // Highest score, then fewest leave days, then the earliest leave days.
            if (score > bestScore ||
                (score == bestScore &&
                 (leave.size() < best.size() || (leave.size() == best.size() && leave < best)))) {
                bestScore = score;
                best = leave;
            }
        });
        const std::vector<int> found = BestLeaveDays(off, maxLeave);
        ASSERT_EQ(found, best) << "round " << round;
        int runDays = 0;
        for (const FreeRunOnDays& run : FreeRunsOfLeave(off, found)) runDays += run.Length();
        ASSERT_EQ(runDays, bestScore) << "round " << round;
    }
}

TEST(PlannerFreeRuns, BestSingleRunsMatchASearchOverAllChoices) {
    constexpr int kMaxLeave = 3;
    constexpr std::size_t kPerLeave = 4;
    std::mt19937 random(4711);
    for (int round = 0; round < 100; ++round) {
        const std::vector<bool> off = RandomMonth(random);
        std::vector<int> working;
        for (std::size_t i = 0; i < off.size(); ++i) {
            if (!off[i]) working.push_back(static_cast<int>(i));
        }
        // A choice of leave makes a single run when all of it lies in one free run.
        std::vector<std::vector<FreeRunOnDays>> byLeave(kMaxLeave + 1);
        ForEachChoice(working, kMaxLeave, [&](const std::vector<int>& leave) {
            if (leave.empty()) return;
            FreeRunOnDays run{leave.front(), leave.back(), leave};
            while (run.first > 0 && off[static_cast<std::size_t>(run.first - 1)]) --run.first;
            while (run.last + 1 < static_cast<int>(off.size()) &&
                   off[static_cast<std::size_t>(run.last) + 1]) {
                ++run.last;
            }
            for (int day = leave.front(); day <= leave.back(); ++day) {
                const bool inLeave = std::binary_search(leave.begin(), leave.end(), day);
                if (!off[static_cast<std::size_t>(day)] && !inLeave) return;  // two runs
            }
            byLeave[leave.size()].push_back(run);
        });
        std::vector<FreeRunOnDays> expected;
        for (auto& runs : byLeave) {
            std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) {
                return a.Length() != b.Length() ? a.Length() > b.Length() : a.first < b.first;
            });
            if (runs.size() > kPerLeave) runs.resize(kPerLeave);
            expected.insert(expected.end(), runs.begin(), runs.end());
        }
        std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
            const double perA =
                static_cast<double>(a.Length()) / static_cast<double>(a.leave.size());
            const double perB =
                static_cast<double>(b.Length()) / static_cast<double>(b.leave.size());
            if (perA != perB) return perA > perB;
            return a.first != b.first ? a.first < b.first : a.leave.size() < b.leave.size();
        });
        ASSERT_EQ(BestSingleRuns(off, kMaxLeave, kPerLeave), expected) << "round " << round;
    }
}

}  // namespace
}  // namespace qw
