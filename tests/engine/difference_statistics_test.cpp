#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/difference/difference.h"

namespace qw {
namespace {

// Takes valid date literals only, since the parse result is dereferenced directly.
Day D(const char* text) {
    return *ParseDate(text);
}

// Mode and options keep their defaults, so a case states just what differs from them.
DifferenceInputs Range(const char* start, const char* end) {
    DifferenceInputs in;
    in.start = D(start);
    in.end = D(end);
    return in;
}

// pmInWorkdays makes the count run in working days. The end stays unset because the calculation
// works it out and hands it back in newEnd.
DifferenceInputs Workdays(DiffMode mode, const char* start, std::int64_t count) {
    DifferenceInputs in;
    in.start = D(start);
    in.options.mode = mode;
    in.count = count;
    in.options.pmInWorkdays = true;
    return in;
}

// The table fills this by position and the six numbers share one type, so reordering fields would
// silently pair expectations with the wrong result.
struct StatsCase {
    const char* name;
    DifferenceInputs inputs;
    std::int64_t workdays;
    std::int64_t calendarWeeks;
    std::int64_t saturdays;
    std::int64_t sundays;
    std::int64_t holidays;
    std::int64_t bridgingDays;
};

// Works on its own copy of the inputs, so a change made for one case cannot leak into another.
DifferenceInputs With(DifferenceInputs in, const std::function<void(DifferenceInputs&)>& change) {
    change(in);
    return in;
}

TEST(DifferenceStatistics, Counts) {
    const StatsCase cases[] = {
        {"Monday to Sunday", Range("14.06.2010", "20.06.2010"), 5, 1, 1, 1, 0, 0},
        {"six-day week",
         With(Range("14.06.2010", "20.06.2010"),
              [](auto& in) { in.options.counting.sixDayWeek = true; }),
         6, 1, 1, 1, 0, 0},
        {"two days off", With(Range("14.06.2010", "20.06.2010"), [](auto& in) { in.subDays = 2; }),
         3, 1, 1, 1, 0, 0},
        {"reversed", Range("20.06.2010", "14.06.2010"), -5, -1, 1, 1, 0, 0},
        {"Ascension with bridging Friday", Range("10.05.2010", "16.05.2010"), 4, 1, 1, 1, 1, 1},
        {"Christmas on the weekend", Range("24.12.2010", "27.12.2010"), 2, 1, 1, 1, 0, 0},
        {"Christmas counted on the weekend",
         With(Range("24.12.2010", "27.12.2010"),
              [](auto& in) {
                  in.options.counting.notSaturdayHolidays = false;
                  in.options.counting.notSundayHolidays = false;
              }),
         2, 1, 1, 1, 2, 0},
        {"Bayern, Epiphany on a Saturday",
         With(Range("01.01.2024", "07.01.2024"),
              [](auto& in) { in.options.place = StateId::Bayern; }),
         4, 1, 1, 1, 1, 0},
    };
    for (const StatsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DifferenceResult r = CalculateDifference(c.inputs, nullptr);
        ASSERT_EQ(r.outcome, DiffOutcome::Done);
        EXPECT_EQ(r.Number(ResultField::Workdays).value, c.workdays * 100);  // hundredths
        EXPECT_EQ(r.Number(ResultField::CalendarWeeks).value, c.calendarWeeks);
        EXPECT_EQ(r.Number(ResultField::Saturdays).value, c.saturdays);
        EXPECT_EQ(r.Number(ResultField::Sundays).value, c.sundays);
        EXPECT_EQ(r.Number(ResultField::Holidays).value, c.holidays);
        EXPECT_EQ(r.Number(ResultField::BridgingDays).value, c.bridgingDays);
        EXPECT_EQ(r.IsRed(ResultField::Workdays), c.workdays < 0);
        EXPECT_EQ(r.IsRed(ResultField::CalendarWeeks), c.calendarWeeks < 0);
        EXPECT_FALSE(r.IsRed(ResultField::Saturdays));
    }
}

TEST(DifferenceStatistics, OverviewRowsOfACalculation) {
    DifferenceInputs in = Range("01.01.2024", "07.01.2024");
    in.options.place = StateId::Bayern;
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

    // Counting Saturday holidays raises the number from 1 to 2 and takes the red off the Epiphany
    // row, which was already listed before.
    in.options.counting.notSaturdayHolidays = false;
    const DifferenceResult counted = CalculateDifference(in, nullptr);
    EXPECT_EQ(counted.Number(ResultField::Holidays).value, 2);
    EXPECT_FALSE(counted.overview->IsRedRow(OverviewList::Holidays, 1));
}

struct TargetCase {
    const char* name;
    DifferenceInputs inputs;
    const char* target;
    std::int64_t workdays;
};

TEST(DifferenceStatistics, WorkingDayTargets) {
    const TargetCase cases[] = {
        {"plus 5 from a Friday", Workdays(DiffMode::Plus, "11.06.2010", 5), "17.06.2010", 5},
        {"plus 1 from a Saturday", Workdays(DiffMode::Plus, "12.06.2010", 1), "14.06.2010", 1},
        {"minus 2 from a Monday", Workdays(DiffMode::Minus, "14.06.2010", 2), "11.06.2010", -2},
        {"minus 3 from a Wednesday", Workdays(DiffMode::Minus, "16.06.2010", 3), "14.06.2010", -3},
        {"plus over Ascension", Workdays(DiffMode::Plus, "12.05.2010", 2), "14.05.2010", 2},
        {"plus 0 from a Saturday", Workdays(DiffMode::Plus, "12.06.2010", 0), "12.06.2010", 0},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DifferenceResult r = CalculateDifference(c.inputs, nullptr);
        ASSERT_TRUE(r.newEnd.has_value());
        EXPECT_EQ(*r.newEnd, D(c.target));
        EXPECT_EQ(r.Number(ResultField::Workdays).value, c.workdays * 100);  // hundredths
        // Each working day is listed once, though the target stepped over it first.
        const std::int64_t listed = std::abs(c.workdays);
        EXPECT_EQ(r.overview->RowCount(OverviewList::Workdays), static_cast<std::size_t>(listed));
    }
}

// Monday 14.06.2010 is a working day, but with a count of 0 it is not listed. The new end is still
// set, and equals the start.
TEST(DifferenceStatistics, CountZeroOnAWorkingDayStopsAtTheStart) {
    const DifferenceResult r =
        CalculateDifference(Workdays(DiffMode::Plus, "14.06.2010", 0), nullptr);
    EXPECT_EQ(r.outcome, DiffOutcome::EqualDates);
    EXPECT_EQ(r.newEnd, D("14.06.2010"));
    EXPECT_EQ(r.overview->RowCount(OverviewList::Workdays), 0u);
}

// A signed 16-bit number runs from -32768 to 32767, which is why going backward allows one day
// more. From 20.12.9999 only 12 calendar days are left, too few for 30 working days.
TEST(DifferenceStatistics, WorkingDayCountLimits) {
    // The running count is 16 bits: 32767 forward and 32768 backward are the most.
    EXPECT_EQ(CalculateDifference(Workdays(DiffMode::Plus, "01.01.2000", 32767), nullptr).outcome,
              DiffOutcome::Done);
    EXPECT_EQ(CalculateDifference(Workdays(DiffMode::Plus, "01.01.2000", 32768), nullptr).outcome,
              DiffOutcome::Failed);
    EXPECT_EQ(CalculateDifference(Workdays(DiffMode::Minus, "01.01.2200", 32768), nullptr).outcome,
              DiffOutcome::Done);
    EXPECT_EQ(CalculateDifference(Workdays(DiffMode::Minus, "01.01.2200", 32769), nullptr).outcome,
              DiffOutcome::Failed);
    // Stepping past 31.12.9999 fails as well.
    EXPECT_EQ(CalculateDifference(Workdays(DiffMode::Plus, "20.12.9999", 30), nullptr).outcome,
              DiffOutcome::Failed);
}

}  // namespace
}  // namespace qw
