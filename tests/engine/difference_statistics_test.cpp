#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/difference/difference.h"

namespace qw {
namespace {

DifferenceInputs Range(const char* start, const char* end) {
    DifferenceInputs in;
    in.startText = start;
    in.endText = end;
    return in;
}

DifferenceInputs Workdays(DiffMode mode, const char* start, const char* count) {
    DifferenceInputs in = Range(start, "");
    in.mode = mode;
    (mode == DiffMode::Plus ? in.plusDays : in.minusDays) = count;
    in.pmInWorkdays = true;
    return in;
}

struct StatsCase {
    const char* name;
    DifferenceInputs inputs;
    const char* workdays;
    const char* calendarWeeks;
    const char* saturdays;
    const char* sundays;
    const char* holidays;
    const char* bridgingDays;
};

DifferenceInputs With(DifferenceInputs in, const std::function<void(DifferenceInputs&)>& change) {
    change(in);
    return in;
}

TEST(DifferenceStatistics, Counts) {
    const StatsCase cases[] = {
        {"Monday to Sunday", Range("14.06.2010", "20.06.2010"), "5", "1", "1", "1", "0", "0"},
        {"six-day week",
         With(Range("14.06.2010", "20.06.2010"), [](auto& in) { in.sixDayWeek = true; }), "6", "1",
         "1", "1", "0", "0"},
        {"two days off",
         With(Range("14.06.2010", "20.06.2010"),
              [](auto& in) {
                  in.subDays = true;
                  in.subDaysText.assign(1, '2');
              }),
         "3", "1", "1", "1", "0", "0"},
        {"reversed", Range("20.06.2010", "14.06.2010"), "-5", "-1", "1", "1", "0", "0"},
        {"Ascension with bridging Friday", Range("10.05.2010", "16.05.2010"), "4", "1", "1", "1",
         "1", "1"},
        {"Christmas on the weekend", Range("24.12.2010", "27.12.2010"), "2", "1", "1", "1", "0",
         "0"},
        {"Christmas counted on the weekend",
         With(Range("24.12.2010", "27.12.2010"),
              [](auto& in) {
                  in.onlyHolidaysNotSaturday = false;
                  in.onlyHolidaysNotSunday = false;
              }),
         "2", "1", "1", "1", "2", "0"},
        {"Bayern, Epiphany on a Saturday",
         With(Range("01.01.2024", "07.01.2024"), [](auto& in) { in.state = StateId::Bayern; }), "4",
         "1", "1", "1", "1", "0"},
    };
    for (const StatsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DifferenceResult r = CalculateDifference(c.inputs, nullptr);
        ASSERT_EQ(r.outcome, DiffOutcome::Done);
        EXPECT_EQ(r.Field(ResultField::Workdays), c.workdays);
        EXPECT_EQ(r.Field(ResultField::CalendarWeeks), c.calendarWeeks);
        EXPECT_EQ(r.Field(ResultField::Saturdays), c.saturdays);
        EXPECT_EQ(r.Field(ResultField::Sundays), c.sundays);
        EXPECT_EQ(r.Field(ResultField::Holidays), c.holidays);
        EXPECT_EQ(r.Field(ResultField::BridgingDays), c.bridgingDays);
        EXPECT_EQ(r.IsRed(ResultField::Workdays), c.workdays[0] == '-');
        EXPECT_EQ(r.IsRed(ResultField::CalendarWeeks), c.calendarWeeks[0] == '-');
        EXPECT_FALSE(r.IsRed(ResultField::Saturdays));
    }
}

TEST(DifferenceStatistics, OverviewRowsOfACalculation) {
    DifferenceInputs in = Range("01.01.2024", "07.01.2024");
    in.state = StateId::Bayern;
    const DifferenceResult r = CalculateDifference(in, nullptr);
    const OverviewLists& lists = *r.overview;
    // Neujahr (Monday) counted with the Monday before as no bridging day; Epiphany on a
    // Saturday listed but red.
    ASSERT_EQ(lists.RowCount(OverviewList::Holidays), 2u);
    EXPECT_FALSE(lists.IsRedRow(OverviewList::Holidays, 0));
    EXPECT_TRUE(lists.IsRedRow(OverviewList::Holidays, 1));
    EXPECT_EQ(lists.RowCells(OverviewList::Holidays, 1),
              (std::vector<std::string>{"06.01.2024", "Samstag, 06. Januar 2024",
                                        "Heiligen drei Könige", "Bayern"}));
    EXPECT_EQ(lists.RowCount(OverviewList::Workdays), 4u);
    EXPECT_EQ(lists.CountLabel(OverviewList::Saturdays), "[ 1 ]");

    in.onlyHolidaysNotSaturday = false;
    const DifferenceResult counted = CalculateDifference(in, nullptr);
    EXPECT_EQ(counted.Field(ResultField::Holidays), "2");
    EXPECT_FALSE(counted.overview->IsRedRow(OverviewList::Holidays, 1));
}

struct TargetCase {
    const char* name;
    DifferenceInputs inputs;
    const char* target;
    const char* workdays;
};

TEST(DifferenceStatistics, WorkingDayTargets) {
    const TargetCase cases[] = {
        {"plus 5 from a Friday", Workdays(DiffMode::Plus, "11.06.2010", "5"), "17.06.2010", "5"},
        {"plus 1 from a Saturday", Workdays(DiffMode::Plus, "12.06.2010", "1"), "14.06.2010", "1"},
        {"minus 2 from a Monday", Workdays(DiffMode::Minus, "14.06.2010", "2"), "11.06.2010", "-2"},
        {"minus 3 from a Wednesday", Workdays(DiffMode::Minus, "16.06.2010", "3"), "14.06.2010",
         "-3"},
        {"plus over Ascension", Workdays(DiffMode::Plus, "12.05.2010", "2"), "14.05.2010", "2"},
        {"plus 0 from a Saturday", Workdays(DiffMode::Plus, "12.06.2010", "0"), "12.06.2010", "0"},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DifferenceResult r = CalculateDifference(c.inputs, nullptr);
        ASSERT_TRUE(r.newEndText.has_value());
        EXPECT_EQ(*r.newEndText, c.target);
        EXPECT_EQ(r.Field(ResultField::Workdays), c.workdays);
        // Each working day is listed once, though the target stepped over it first.
        const int listed = std::abs(std::stoi(c.workdays));
        EXPECT_EQ(r.overview->RowCount(OverviewList::Workdays), static_cast<std::size_t>(listed));
    }
}

TEST(DifferenceStatistics, CountZeroOnAWorkingDayStopsAtTheStart) {
    const DifferenceResult r =
        CalculateDifference(Workdays(DiffMode::Plus, "14.06.2010", "0"), nullptr);
    EXPECT_EQ(r.outcome, DiffOutcome::EqualDates);
    EXPECT_EQ(r.newEndText, "14.06.2010");
    EXPECT_EQ(r.overview->RowCount(OverviewList::Workdays), 0u);
}

TEST(DifferenceStatistics, WorkingDayCountLimits) {
    // The running count is 16 bits: 32767 forward and 32768 backward are the most.
    EXPECT_EQ(CalculateDifference(Workdays(DiffMode::Plus, "01.01.2000", "32767"), nullptr).outcome,
              DiffOutcome::Done);
    EXPECT_EQ(CalculateDifference(Workdays(DiffMode::Plus, "01.01.2000", "32768"), nullptr).outcome,
              DiffOutcome::Failed);
    EXPECT_EQ(
        CalculateDifference(Workdays(DiffMode::Minus, "01.01.2200", "32768"), nullptr).outcome,
        DiffOutcome::Done);
    EXPECT_EQ(
        CalculateDifference(Workdays(DiffMode::Minus, "01.01.2200", "32769"), nullptr).outcome,
        DiffOutcome::Failed);
    // Stepping past 31.12.9999 fails as well.
    EXPECT_EQ(CalculateDifference(Workdays(DiffMode::Plus, "20.12.9999", "30"), nullptr).outcome,
              DiffOutcome::Failed);
}

}  // namespace
}  // namespace qw
