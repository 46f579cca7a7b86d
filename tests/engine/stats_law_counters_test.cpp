#include <gtest/gtest.h>

#include "engine/difference/overview_lists.h"
#include "engine/holidays/law/law_regions.h"
#include "engine/stats/range_counters.h"
#include "engine/stats/range_counts.h"
#include "test_dates.h"

namespace qw {
namespace {

using test::D;

WorkdayRules LawRules(law::RegionId region) {
    WorkdayRules rules;
    rules.lawRegion = region;
    return rules;
}

TEST(LawCounters, WorkingDaysFollowTheLawOfEachYear) {
    const WorkdayRules hamburg = LawRules(law::RegionId::Hamburg);
    const CountRules rules = CountRulesOf(hamburg);
    EXPECT_EQ(CountRange(D(2025, 1, 1), D(2025, 12, 31), rules).workdays, 251);
    EXPECT_EQ(CountWorkdays(D(2025, 1, 1), D(2025, 12, 31), hamburg, nullptr, nullptr), 251);
    // 31.10.2018 is Hamburg's first permanent Reformationstag.
    EXPECT_EQ(StepWorkdaysForward(D(2018, 10, 30), 2, rules), D(2018, 11, 1));
    EXPECT_EQ(StepWorkdaysBackward(D(2018, 11, 1), -2, rules), D(2018, 10, 30));
    // The state's name alone does not switch the mode.
    WorkdayRules fixed;
    fixed.state = StateId::Hamburg;
    EXPECT_EQ(CountRange(D(2025, 1, 1), D(2025, 12, 31), CountRulesOf(fixed)).workdays, 252);
}

TEST(LawCounters, ArithmeticCountsAgreeWithTheDayWalk) {
    // Across every change of the law since 1950, for entries with year-limited rows.
    for (law::RegionId region :
         {law::RegionId::AllStates, law::RegionId::Berlin, law::RegionId::Augsburg,
          law::RegionId::Sachsen, law::RegionId::SachsenAnhalt, law::RegionId::Brandenburg}) {
        WorkdayRules walk = LawRules(region);
        walk.notSundayHolidays = false;
        const RangeCounts counts = CountRange(D(1950, 3, 15), D(2030, 11, 20), CountRulesOf(walk));
        EXPECT_EQ(counts.workdays,
                  CountWorkdays(D(1950, 3, 15), D(2030, 11, 20), walk, nullptr, nullptr))
            << law::RegionOf(region).code;
        EXPECT_EQ(counts.countedHolidays,
                  CountHolidays(D(1950, 3, 15), D(2030, 11, 20), walk, nullptr, nullptr))
            << law::RegionOf(region).code;
    }
}

TEST(LawCounters, HolidaysAreListedUnderTheLawsNames) {
    // Bayern kept Reformationstag once, in 2017.
    const OverviewLists lists(D(2017, 10, 30), D(2018, 11, 2), LawRules(law::RegionId::Bayern));
    EXPECT_EQ(lists.Counts().countedHolidays, 13);
    const auto first = lists.RowCells(OverviewList::Holidays, 0);
    EXPECT_EQ(first[0], "31.10.2017");
    EXPECT_EQ(first[2], "Reformationstag");
    EXPECT_EQ(first[3], "Bayern");
    // A Tuesday holiday: the Monday before is the bridging day.
    EXPECT_EQ(lists.RowCells(OverviewList::BridgingDays, 0)[2],
              "Brückentag vor Reformationstag (31.10.2017)");
}

}  // namespace
}  // namespace qw
