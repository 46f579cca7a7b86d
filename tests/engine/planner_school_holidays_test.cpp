// The leave planner kept inside the school holidays, worked out by hand for 2026 in
// Nordrhein-Westfalen (law by year) with the test ranges of school_holidays_2026.h.
#include <gtest/gtest.h>

#include <vector>

#include "engine/holidays/law/law_regions.h"
#include "engine/planner/leave_plan.h"
#include "school_holidays_2026.h"
#include "test_dates.h"

namespace qw {
namespace {

using test::D;

const HolidayPlace kNordrheinWestfalen{law::RegionId::NordrheinWestfalen};

bool InsideTheRanges(Day day) {
    return (day >= D(2026, 3, 30) && day <= D(2026, 4, 11)) ||
           (day >= D(2026, 7, 20) && day <= D(2026, 9, 1));
}

struct LimitedPlanCase {
    const char* name;
    int leaveDays;
    std::vector<PlannedRun> runs;
};

// Outside Easter a leave day buys at most its weekend: three days on a Monday or a Friday.
// Thursday 02.04. joins Karfreitag, the weekend and Ostermontag: five.
const LimitedPlanCase kLimitedPlanCases[] = {
    {"one day: the Thursday before Easter",
     1,
     {{D(2026, 4, 2), D(2026, 4, 6), {D(2026, 4, 2)}, {}}}},
    // Thursday and Tuesday both give five; together only six, so the Monday before it, whose
    // Saturday and Sunday lie outside the ranges and still count.
    {"two days: the Monday of the Easter holidays first",
     2,
     {{D(2026, 3, 28), D(2026, 3, 30), {D(2026, 3, 30)}, {}},
      {D(2026, 4, 2), D(2026, 4, 6), {D(2026, 4, 2)}, {}}}},
    // Five plus nine weekends of three, the earliest: 32 days. The plan without the limit
    // starts with Friday 02.01.
    {"ten days",
     10,
     {{D(2026, 3, 28), D(2026, 3, 30), {D(2026, 3, 30)}, {}},
      {D(2026, 4, 2), D(2026, 4, 6), {D(2026, 4, 2)}, {}},
      {D(2026, 4, 10), D(2026, 4, 12), {D(2026, 4, 10)}, {}},
      {D(2026, 7, 18), D(2026, 7, 20), {D(2026, 7, 20)}, {}},
      {D(2026, 7, 24), D(2026, 7, 26), {D(2026, 7, 24)}, {}},
      {D(2026, 7, 31), D(2026, 8, 2), {D(2026, 7, 31)}, {}},
      {D(2026, 8, 7), D(2026, 8, 9), {D(2026, 8, 7)}, {}},
      {D(2026, 8, 14), D(2026, 8, 16), {D(2026, 8, 14)}, {}},
      {D(2026, 8, 21), D(2026, 8, 23), {D(2026, 8, 21)}, {}},
      {D(2026, 8, 28), D(2026, 8, 30), {D(2026, 8, 28)}, {}}}},
    // The 8 + 32 working days of the ranges, no more: the holidays and the weekends at both
    // ends join, 12.04. (a Sunday) after the Easter range among them.
    {"sixty days: every working day of the ranges",
     60,
     {{D(2026, 3, 28),
       D(2026, 4, 12),
       {D(2026, 3, 30), D(2026, 3, 31), D(2026, 4, 1), D(2026, 4, 2), D(2026, 4, 7), D(2026, 4, 8),
        D(2026, 4, 9), D(2026, 4, 10)},
       {}},
      {D(2026, 7, 18), D(2026, 9, 1), {}, {}}}},
};

TEST(PlannerSchoolHolidays, HandWorkedNordrheinWestfalen2026) {
    const SchoolHolidays ranges(test::SchoolHolidayEvents2026());
    for (const LimitedPlanCase& c : kLimitedPlanCases) {
        SCOPED_TRACE(c.name);
        std::vector<PlannedRun> expected = c.runs;
        for (PlannedRun& run : expected) {
            // The summer run of sixty days: every working day from 20.07. to 01.09.
            if (run.leave.empty()) {
                for (Day d = D(2026, 7, 20); d <= D(2026, 9, 1); ++d) {
                    if (WeekdayOf(d) != Weekday::Saturday && WeekdayOf(d) != Weekday::Sunday)
                        run.leave.push_back(d);
                }
            }
        }
        const LeavePlan plan = PlanLeave(2026, kNordrheinWestfalen, c.leaveDays, {}, &ranges);
        EXPECT_EQ(plan.runs, expected);
        int freeDays = 0;
        int leaveHalves = 0;
        for (const PlannedRun& run : expected) {
            freeDays += run.FreeDays();
            leaveHalves += run.LeaveInHalves();
        }
        EXPECT_EQ(plan.freeDays, freeDays);
        EXPECT_EQ(plan.leaveHalves, leaveHalves);
    }
    EXPECT_EQ(PlanLeave(2026, kNordrheinWestfalen, 10, {}, &ranges).freeDays, 32);
    EXPECT_EQ(PlanLeave(2026, kNordrheinWestfalen, 60, {}, &ranges).leaveHalves, 2 * 40);
    EXPECT_EQ(PlanLeave(2026, kNordrheinWestfalen, 10).runs.front().leave,
              std::vector<Day>{D(2026, 1, 2)});
}

TEST(PlannerSchoolHolidays, BestSingleRunsTakeLeaveInsideTheRangesOnly) {
    const SchoolHolidays ranges(test::SchoolHolidayEvents2026());
    const LeavePlan plan = PlanLeave(2026, kNordrheinWestfalen, 0, {}, &ranges);
    ASSERT_FALSE(plan.bestSingle.empty());
    // Thursday 02.04. and Tuesday 07.04. give five days each.
    EXPECT_EQ(plan.bestSingle[0], (PlannedRun{D(2026, 4, 2), D(2026, 4, 6), {D(2026, 4, 2)}, {}}));
    EXPECT_EQ(plan.bestSingle[1], (PlannedRun{D(2026, 4, 3), D(2026, 4, 7), {D(2026, 4, 7)}, {}}));
    for (const PlannedRun& run : plan.bestSingle) {
        for (Day day : run.leave) EXPECT_TRUE(InsideTheRanges(day)) << ShortDate(day);
    }
}

TEST(PlannerSchoolHolidays, ALimitOverTheWholeYearChangesNothing) {
    const SchoolHolidays wholeYear({{{D(2025, 12, 1), D(2027, 1, 31)}, "Ganzjährig"}});
    for (int days : {0, 1, 4, 10}) {
        SCOPED_TRACE(days);
        const LeavePlan free = PlanLeave(2026, kNordrheinWestfalen, days);
        const LeavePlan limited = PlanLeave(2026, kNordrheinWestfalen, days, {}, &wholeYear);
        EXPECT_EQ(limited.runs, free.runs);
        EXPECT_EQ(limited.bestSingle, free.bestSingle);
        EXPECT_EQ(limited.freeDays, free.freeDays);
    }
}

}  // namespace
}  // namespace qw
