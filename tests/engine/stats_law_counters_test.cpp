#include <gtest/gtest.h>

#include "engine/difference/overview_lists.h"
#include "engine/holidays/law/law_regions.h"
#include "engine/stats/range_counters.h"

namespace qw {
namespace {

WorkdayRules LawRules(law::RegionId region) {
    WorkdayRules rules;
    rules.lawRegion = region;
    return rules;
}

Day D(int d, int m, int y) {
    return DayFromYmd(y, m, d);
}

TEST(LawCounters, WorkingDaysFollowTheLawOfEachYear) {
    const WorkdayRules hamburg = LawRules(law::RegionId::Hamburg);
    EXPECT_EQ(CountWorkdays(D(1, 1, 2025), D(31, 12, 2025), hamburg, nullptr, nullptr), 251);
    EXPECT_EQ(CountWorkdays(D(31, 12, 2025), D(1, 1, 2025), hamburg, nullptr, nullptr), -251);
    // 31.10.2018 is Hamburg's first permanent Reformationstag.
    EXPECT_EQ(AddWorkdays(D(30, 10, 2018), 2, hamburg, nullptr), D(1, 11, 2018));
    EXPECT_EQ(SubtractWorkdays(D(1, 11, 2018), -2, hamburg, nullptr), D(30, 10, 2018));
    // The state's name alone does not switch the mode.
    WorkdayRules fixed;
    fixed.stateName = "Hamburg";
    EXPECT_EQ(CountWorkdays(D(1, 1, 2025), D(31, 12, 2025), fixed, nullptr, nullptr), 252);
}

TEST(LawCounters, HolidaysAreListedUnderTheLawsNames) {
    // Bayern kept Reformationstag once, in 2017.
    const WorkdayRules bayern = LawRules(law::RegionId::Bayern);
    OverviewLists lists("Bayern", Language::German, HolidayNames::LawByYear);
    EXPECT_EQ(CountHolidays(D(30, 10, 2017), D(2, 11, 2018), bayern, &lists, nullptr), 13);
    ASSERT_GE(lists.RowCount(OverviewList::Holidays), 2u);
    const auto first = lists.RowCells(OverviewList::Holidays, 0);
    EXPECT_EQ(first[0], "31.10.2017");
    EXPECT_EQ(first[2], "Reformationstag");
    EXPECT_EQ(first[3], "Bayern");
    // A Tuesday holiday: the Monday before is the bridging day.
    EXPECT_EQ(lists.RowCells(OverviewList::BridgingDays, 0)[2],
              "Brückentag vor Reformationstag (31.10.2017)");
    EXPECT_EQ(CountHolidays(D(30, 10, 2018), D(31, 10, 2018), bayern, nullptr, nullptr), 0);
}

}  // namespace
}  // namespace qw
