#include "engine/core/date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/civil_day.h"
#include "engine/core/date_cells_writer.h"

namespace qw {
namespace {

Day D(const char* text) {
    return ParseDateOrThrow(text);
}

TEST(DayNumbers, KnownValues) {
    EXPECT_EQ(DayFromYmd(Year{1899}, Month::December, 30), 0);
    EXPECT_EQ(DayFromYmd(Year{1899}, Month::December, 31), 1);
    EXPECT_EQ(DayFromYmd(Year{1899}, Month::December, 29), -1);
    EXPECT_EQ(DayFromYmd(Year{2010}, Month::June, 15), 40344);
    EXPECT_EQ(DayFromYmd(Year{100}, Month::January, 1), kMinDay);
    EXPECT_EQ(DayFromYmd(Year{9999}, Month::December, 31), kMaxDay);
    // The range limits as spreadsheets number them.
    EXPECT_EQ(kMinDay, -657434);
    EXPECT_EQ(kMaxDay, 2958465);
}

TEST(DayNumbers, WholeRangeRoundTripsAndWeekdaysAdvance) {
    Weekday expectedWeekday = WeekdayOf(kMinDay);
    for (Day d = kMinDay; d <= kMaxDay; ++d) {
        const Ymd ymd = YmdFromDay(d);
        ASSERT_EQ(DayFromYmd(Year{ymd.year}, Month{ymd.month}, ymd.day), d);
        ASSERT_EQ(WeekdayOf(d), expectedWeekday);
        expectedWeekday = NextWeekday(expectedWeekday);
    }
    EXPECT_EQ(WeekdayOf(kMinDay), Weekday::Friday);  // 01.01.0100 (proleptic)
}

// The compile-time arithmetic and the list formatter agree with the calendar core on every
// day of the range and a little beyond, in date order and in jumps back and forth.
TEST(DayNumbers, CivilArithmeticAndDateCellsMatchTheCore) {
    const auto expectCells = [](DateCellsWriter& writer, Day d) {
        char cells[kDateCellsBufferSize];
        std::string expected;
        AppendShortDate(expected, d);
        expected += '\t';
        AppendLongDate(expected, d);
        ASSERT_EQ(std::string_view(cells, static_cast<std::size_t>(writer.Write(cells, d) - cells)),
                  expected);
    };
    DateCellsWriter inOrder;
    for (Day d = kMinDay - 400; d <= kMaxDay + 400; ++d) {
        const Ymd ymd = YmdFromDay(d);
        ASSERT_EQ(CivilDate(d), ymd) << d;
        ASSERT_EQ(CivilDay(Year{ymd.year}, Month{ymd.month}, ymd.day), d);
        const std::chrono::sys_days civil{std::chrono::days{d - 25569}};  // 01.01.1970 is 25569
        ASSERT_EQ(IndexOf(WeekdayOf(d)), std::chrono::weekday{civil}.c_encoding());
        expectCells(inOrder, d);
    }
    DateCellsWriter jumping;
    for (Day d : {kMaxDay, kMinDay, kMinDay - 1, kMaxDay + 1, Day{0}, Day{59}, Day{60}, Day{-1}}) {
        expectCells(jumping, d);
    }
}

TEST(DayNumbers, CheckedDayRefusesOutsideTheRange) {
    EXPECT_EQ(CheckedDay(kMaxDay), kMaxDay);
    EXPECT_THROW(CheckedDay(kMaxDay + 1), DateRangeError);
    EXPECT_THROW(CheckedDay(kMinDay - 1), DateRangeError);
}

TEST(Weekday, SundayAndMondayFirst) {
    const Weekday tuesday = WeekdayOf(D("15.06.2010"));
    const Weekday sunday = WeekdayOf(D("20.06.2010"));
    EXPECT_EQ(tuesday, Weekday::Tuesday);
    EXPECT_EQ(sunday, Weekday::Sunday);
    EXPECT_EQ(SundayFirstNumber(tuesday), 3);
    EXPECT_EQ(MondayFirstNumber(tuesday), 2);
    EXPECT_EQ(MondayFirstNumber(sunday), 7);
    EXPECT_EQ(SundayFirstNumber(sunday), 1);
    EXPECT_EQ(PreviousWeekday(sunday), Weekday::Saturday);
    EXPECT_EQ(NextWeekday(Weekday::Saturday), sunday);
}

struct DiffCase {
    const char* code;
    const char* from;
    const char* to;
    long long expected;
};

TEST(IntervalDiff, Table) {
    const DiffCase cases[] = {
        {"yyyy", "31.12.2009", "01.01.2010", 1},  {"yyyy", "01.01.2010", "31.12.2010", 0},
        {"yyyy", "01.01.2010", "31.12.2009", -1}, {"m", "31.01.2010", "01.02.2010", 1},
        {"m", "01.02.2010", "31.01.2010", -1},    {"m", "15.06.2000", "01.01.2010", 115},
        {"q", "31.03.2010", "01.04.2010", 1},     {"q", "01.01.2010", "31.12.2010", 3},
        {"q", "01.10.2009", "31.03.2010", 1},     {"d", "28.02.2012", "01.03.2012", 2},
        {"d", "01.03.2012", "28.02.2012", -2},    {"w", "14.06.2010", "20.06.2010", 0},
        {"w", "14.06.2010", "27.06.2010", 1},     {"w", "14.06.2010", "28.06.2010", 2},
        {"ww", "19.06.2010", "20.06.2010", 1},    {"ww", "13.06.2010", "19.06.2010", 0},
        {"ww", "14.06.2010", "21.06.2010", 1},    {"ww", "21.06.2010", "14.06.2010", -1},
        {"ww", "20.06.2010", "19.06.2010", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.from + " " + c.to);
        EXPECT_EQ(IntervalDiff(*IntervalFromCode(c.code), D(c.from), D(c.to)), c.expected);
    }
}

struct AddCase {
    const char* code;
    long long count;
    const char* date;
    const char* expected;
};

TEST(IntervalAdd, Table) {
    const AddCase cases[] = {
        {"m", 1, "31.01.2010", "28.02.2010"},     {"m", 1, "31.01.2012", "29.02.2012"},
        {"m", -1, "28.02.2010", "28.01.2010"},    {"m", -1, "31.03.2010", "28.02.2010"},
        {"m", 13, "31.12.2010", "31.01.2012"},    {"m", -13, "15.01.2010", "15.12.2008"},
        {"yyyy", 1, "29.02.2000", "28.02.2001"},  {"yyyy", 4, "29.02.2000", "29.02.2004"},
        {"yyyy", -1, "29.02.2000", "28.02.1999"}, {"q", 1, "30.11.2010", "28.02.2011"},
        {"q", -1, "31.05.2010", "28.02.2010"},    {"ww", 2, "15.06.2010", "29.06.2010"},
        {"ww", -1, "15.06.2010", "08.06.2010"},   {"d", 17, "15.06.2010", "02.07.2010"},
        {"d", -366, "01.03.2012", "01.03.2011"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.count) + " " + c.date);
        EXPECT_EQ(ShortDate(IntervalAdd(*IntervalFromCode(c.code), c.count, D(c.date))),
                  c.expected);
    }
}

TEST(IntervalAdd, IntermediatesMayLeaveTheUserRange) {
    // The end of a quarter after 01.10.9999 is a valid intermediate value.
    const Day past = IntervalAdd(Interval::Month, 3, D("01.10.9999"));
    EXPECT_EQ(YmdFromDay(past), (Ymd{10000, 1, 1}));
    EXPECT_THROW(IntervalAdd(Interval::Day, 100'000'000, 0), DateRangeError);
}

TEST(MakeDate, Normalises) {
    EXPECT_EQ(ShortDate(MakeDate(Year{2010}, Month::March, 0)), "28.02.2010");
    EXPECT_EQ(ShortDate(MakeDate(Year{2010}, Month::January, 32)), "01.02.2010");
    EXPECT_EQ(ShortDate(MakeDate(Year{2010}, Month{0}, 15)), "15.12.2009");
    EXPECT_EQ(ShortDate(MakeDate(Year{2010}, Month{13}, 1)), "01.01.2011");
    EXPECT_EQ(ShortDate(LastDayOfMonth(Year{2010}, Month::February)), "28.02.2010");
    EXPECT_EQ(ShortDate(LastDayOfMonth(Year{2012}, Month::February)), "29.02.2012");
    EXPECT_EQ(ShortDate(LastDayOfMonth(Year{2010}, Month::December)), "31.12.2010");
}

TEST(LeapYear, Rules) {
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(2010));
    EXPECT_TRUE(IsLeapYear(2012));
}

TEST(FormatDate, Patterns) {
    const Day d = D("15.06.2010");
    const std::pair<const char*, const char*> cases[] = {
        {"dd.mm.yyyy", "15.06.2010"},
        {"yyyymmdd", "20100615"},
        {"yyyy/mm/dd", "2010.06.15"},
        {"ddd", "Di"},
        {"dddd, ", "Dienstag, "},
        {"dd. ", "15. "},
        {"mmmm yyyy", "Juni 2010"},
        {"dd", "15"},
        {"mm", "06"},
        {"mmmm", "Juni"},
        {"yyyy", "2010"},
        {"w", "3"},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(FormatDate(d, pattern), expected) << pattern;
    EXPECT_EQ(FormatDate(d, "w", WeekStart::Monday), "2");
    EXPECT_EQ(FormatDate(D("01.03.0100"), "dd.mm.yyyy"), "01.03.0100");
    EXPECT_EQ(FormatDate(D("03.03.2010"), "mmmm"), "März");
}

TEST(FormatLongDate, Examples) {
    EXPECT_EQ(FormatLongDate("15.06.2010"), "Dienstag, 15. Juni 2010");
    EXPECT_EQ(FormatLongDate("6.1.2025"), "Montag, 06. Januar 2025");
    EXPECT_THROW(FormatLongDate("31.02.2010"), DateRangeError);
}

TEST(ParseDate, AcceptsAndRefuses) {
    const std::pair<const char*, const char*> accepted[] = {
        {"01.01.2010", "01.01.2010"}, {"1.1.2010", "01.01.2010"},   {"1/1/2010", "01.01.2010"},
        {"29.02.2000", "29.02.2000"}, {"31.12.9999", "31.12.9999"}, {"1.1.100", "01.01.0100"},
        {"01.01.0100", "01.01.0100"}, {"15/06.2010", "15.06.2010"},
    };
    for (const auto& [text, expected] : accepted) {
        const auto d = ParseDate(text);
        ASSERT_TRUE(d.has_value()) << text;
        EXPECT_EQ(ShortDate(*d), expected);
    }
    const char* refused[] = {"",
                             "31.02.2010",
                             "1.1.10",
                             "29.02.1900",
                             "abc",
                             "01.01.20x0",
                             "99999999999999999999",
                             "01.01.99999",
                             "1.1.0099",
                             "0.1.2010",
                             "1.13.2010",
                             "01.01.2010.",
                             "..",
                             " 1.1.2010",
                             "001.1.2010",
                             "1..2010",
                             "-1.1.2010",
                             "1.1.-200"};
    for (const char* text : refused) EXPECT_FALSE(ParseDate(text).has_value()) << text;
}

TEST(DateFromDayMonth, BuildsTheDate) {
    EXPECT_EQ(ShortDate(DateFromDayMonth("01.01.", 2010)), "01.01.2010");
    EXPECT_EQ(ShortDate(DateFromDayMonth("31.10.", 2024)), "31.10.2024");
}

TEST(CIntToUInt, ReadsSixteenBitsUnsigned) {
    EXPECT_EQ(CIntToUInt(-1), 65535u);
    EXPECT_EQ(CIntToUInt(32767), 32767u);
    EXPECT_EQ(CIntToUInt(-32768), 32768u);
}

}  // namespace
}  // namespace qw
