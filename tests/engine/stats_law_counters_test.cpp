#include <gtest/gtest.h>

#include "engine/difference/overview_lists.h"
#include "engine/holidays/law/law_regions.h"
#include "engine/stats/range_counts.h"
#include "oracle/day_walk.h"
#include "test_dates.h"

namespace qw {
namespace {

using test::D;

TEST(LawCounters, WorkingDaysFollowTheLawOfEachYear) {
    const HolidayPlace hamburg = law::RegionId::Hamburg;
    const CountOptions five;
    EXPECT_EQ(CountRange(D(2025, 1, 1), D(2025, 12, 31), hamburg, five).workdays, 251);
    EXPECT_EQ(CountWorkdays(D(2025, 1, 1), D(2025, 12, 31), hamburg, five, nullptr, nullptr), 251);
    // 31.10.2018 is Hamburg's first permanent Reformationstag.
    EXPECT_EQ(StepWorkdaysForward(D(2018, 10, 30), 2, hamburg, five), D(2018, 11, 1));
    EXPECT_EQ(StepWorkdaysBackward(D(2018, 11, 1), -2, hamburg, five), D(2018, 10, 30));
    // The state's entry in the fixed table keeps 2025's rows as every year's.
    EXPECT_EQ(CountRange(D(2025, 1, 1), D(2025, 12, 31), StateId::Hamburg, five).workdays, 252);
}

TEST(LawCounters, ArithmeticCountsAgreeWithTheDayWalk) {
    // Across every change of the law since 1950, for entries with year-limited rows.
    for (law::RegionId region :
         {law::RegionId::AllStates, law::RegionId::Berlin, law::RegionId::Augsburg,
          law::RegionId::Sachsen, law::RegionId::SachsenAnhalt, law::RegionId::Brandenburg}) {
        CountOptions options;
        options.notSundayHolidays = false;
        const RangeCounts counts = CountRange(D(1950, 3, 15), D(2030, 11, 20), region, options);
        EXPECT_EQ(counts.workdays,
                  CountWorkdays(D(1950, 3, 15), D(2030, 11, 20), region, options, nullptr, nullptr))
            << law::RegionOf(region).code;
        EXPECT_EQ(counts.countedHolidays,
                  CountHolidays(D(1950, 3, 15), D(2030, 11, 20), region, options, nullptr, nullptr))
            << law::RegionOf(region).code;
    }
}

TEST(LawCounters, HolidaysAreListedUnderTheLawsNames) {
    // Bayern kept Reformationstag once, in 2017.
    const OverviewLists lists(D(2017, 10, 30), D(2018, 11, 2), law::RegionId::Bayern, {},
                              Language::German);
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
