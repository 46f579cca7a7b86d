// The texts of a working pattern: what the dialog, the settings and the command line read,
// what they refuse and why, and that the written forms read back to the same value.
#include <gtest/gtest.h>

#include <string>

#include "engine/stats/working_pattern_text.h"
#include "test_dates.h"

namespace qw {
namespace {

using test::D;

constexpr WeekdaySet Week(const char* mondayFirst) {
    constexpr Weekday kOrder[] = {Weekday::Monday,   Weekday::Tuesday, Weekday::Wednesday,
                                  Weekday::Thursday, Weekday::Friday,  Weekday::Saturday,
                                  Weekday::Sunday};
    WeekdaySet set;
    for (int i = 0; i < 7; ++i) {
        if (mondayFirst[i] == '1') set = set.With(kOrder[i]);
    }
    return set;
}

struct WeekCase {
    const char* text;
    const char* week;  // Monday first; nullptr: refused
    TextId reason = TextId::WeekdayUnknown;
    const char* part = "";
};
const WeekCase kWeekCases[] = {
    {"1111100", "1111100"},
    {" 1111000 ", "1111000"},
    {"0000001", "0000001"},
    {"Mo-Fr", "1111100"},
    {"Mo-Do", "1111000"},
    {"mo - do", "1111000"},
    {"Mo–So", "1111111"},
    {"Mo,Di,Do", "1101000"},
    {"Mo, Mi, Fr", "1010100"},
    {"Mo-Mi, Fr", "1110100"},
    {"Tu,We,Th", "0111000"},
    {"Sa, Su", "0000011"},
    {"So", "0000001"},
    {"Mo,Mo", "1000000"},
    {"0000000", nullptr, TextId::WeekEmpty, "0000000"},
    {"", nullptr, TextId::WeekEmpty, ""},
    {" , ", nullptr, TextId::WeekEmpty, ","},
    {"111110", nullptr, TextId::WeekdayUnknown, "111110"},
    {"11111002", nullptr, TextId::WeekdayUnknown, "11111002"},
    {"1111102", nullptr, TextId::WeekdayUnknown, "1111102"},
    {"Mo,Xy", nullptr, TextId::WeekdayUnknown, "Xy"},
    {"Montag", nullptr, TextId::WeekdayUnknown, "Montag"},
    {"Mo-", nullptr, TextId::WeekdayUnknown, "Mo-"},
    {"Mo-Fr-Sa", nullptr, TextId::WeekdayUnknown, "Mo-Fr-Sa"},
    {"Fr-Mo", nullptr, TextId::PatternRangeReversed, "Fr-Mo"},
};

TEST(ParseWeek, ReadsEveryFormAndRefusesWithTheReasonAndPart) {
    for (const WeekCase& c : kWeekCases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseWeek(c.text);
        if (c.week != nullptr) {
            ASSERT_TRUE(std::holds_alternative<WeekdaySet>(parsed));
            EXPECT_EQ(std::get<WeekdaySet>(parsed), Week(c.week));
        } else {
            ASSERT_TRUE(std::holds_alternative<PatternTextError>(parsed));
            EXPECT_EQ(std::get<PatternTextError>(parsed), (PatternTextError{c.reason, c.part}));
        }
    }
}

TEST(PatternErrorText, NamesThePartAfterTheReason) {
    EXPECT_EQ(PatternErrorText({TextId::WeekdayUnknown, "Xy"}, Language::German),
              "Unbekannter Wochentag: Xy");
    EXPECT_EQ(PatternErrorText({TextId::WeekEmpty, ""}, Language::English),
              "At least one weekday must be a working day");
}

TEST(ParseHalfDayList, ReadsRecurringAndExactDays) {
    const auto parsed = ParseHalfDayList("24.12., 31.12.; 15.08.2026, 1.5., 29.02., ");
    ASSERT_TRUE(std::holds_alternative<HalfDayList>(parsed));
    const HalfDayList& list = std::get<HalfDayList>(parsed);
    EXPECT_EQ(list.recurring, (std::vector<RecurringDay>{{12, 24}, {12, 31}, {5, 1}, {2, 29}}));
    EXPECT_EQ(list.exact, std::vector<Day>{D(2026, 8, 15)});
    EXPECT_EQ(std::get<HalfDayList>(ParseHalfDayList("  ")), HalfDayList{});
}

TEST(ParseHalfDayList, RefusesTheFirstItemThatIsNoDay) {
    for (const auto& [text, part] : std::initializer_list<std::pair<const char*, const char*>>{
             {"24.12., 31.02.", "31.02."},
             {"31.04.", "31.04."},
             {"29.02.2026", "29.02.2026"},
             {"24.12", "24.12"},
             {"24.12.26", "24.12.26"},
             {"24.12.0099", "24.12.0099"},
             {"24/12/2026", "24/12/2026"},
             {"0.12.", "0.12."},
             {"12.13.", "12.13."},
             {"24.12.2026x", "24.12.2026x"},
             {"123.1.", "123.1."},
             {"Heiligabend", "Heiligabend"},
         }) {
        SCOPED_TRACE(text);
        const auto parsed = ParseHalfDayList(text);
        ASSERT_TRUE(std::holds_alternative<PatternTextError>(parsed));
        EXPECT_EQ(std::get<PatternTextError>(parsed),
                  (PatternTextError{TextId::PatternDayInvalid, part}));
    }
}

TEST(ParseClosingRange, ReadsRangesAndSingleDaysAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<DayRange> range;
        TextId reason = TextId::PatternRangeInvalid;
    };
    const Case cases[] = {
        {"28.12.2026..30.12.2026", DayRange{D(2026, 12, 28), D(2026, 12, 30)}},
        {" 28.12.2026 .. 30.12.2026 ", DayRange{D(2026, 12, 28), D(2026, 12, 30)}},
        {"31.12.2026..01.01.2027", DayRange{D(2026, 12, 31), D(2027, 1, 1)}},
        {"24.12.2026", DayRange{D(2026, 12, 24), D(2026, 12, 24)}},
        {"24.12.2026..24.12.2026", DayRange{D(2026, 12, 24), D(2026, 12, 24)}},
        {"30.12.2026..28.12.2026", std::nullopt, TextId::PatternRangeReversed},
        {"28.12.2026..31.02.2027", std::nullopt},
        {"28.12.2026...30.12.2026", std::nullopt},
        {"28.12.2026..", std::nullopt},
        {"..30.12.2026", std::nullopt},
        {"28.12.2026-30.12.2026", std::nullopt},
        {"28.12...30.12.", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseClosingRange(c.text);
        if (c.range) {
            ASSERT_TRUE(std::holds_alternative<DayRange>(parsed));
            EXPECT_EQ(std::get<DayRange>(parsed), *c.range);
        } else {
            ASSERT_TRUE(std::holds_alternative<PatternTextError>(parsed));
            EXPECT_EQ(std::get<PatternTextError>(parsed).reason, c.reason);
        }
    }
}

TEST(ParseClosingList, RefusesTheWholeListForOneBadRange) {
    const auto good = ParseClosingList("28.12.2026..30.12.2026; 02.01.2027;");
    ASSERT_TRUE(std::holds_alternative<std::vector<DayRange>>(good));
    EXPECT_EQ(std::get<std::vector<DayRange>>(good),
              (std::vector<DayRange>{{D(2026, 12, 28), D(2026, 12, 30)},
                                     {D(2027, 1, 2), D(2027, 1, 2)}}));
    const auto bad = ParseClosingList("28.12.2026..30.12.2026; 05.01.2027..02.01.2027");
    ASSERT_TRUE(std::holds_alternative<PatternTextError>(bad));
    EXPECT_EQ(std::get<PatternTextError>(bad),
              (PatternTextError{TextId::PatternRangeReversed, "05.01.2027..02.01.2027"}));
}

TEST(WorkingPatternText, WrittenFormsReadBackToTheSameValue) {
    for (const char* week : {"1111100", "1111000", "0000001", "1010101"}) {
        const auto parsed = ParseWeek(week);
        ASSERT_TRUE(std::holds_alternative<WeekdaySet>(parsed));
        EXPECT_EQ(FormatWeekDigits(std::get<WeekdaySet>(parsed)), week);
    }
    const HalfDayList halfDays{{{12, 24}, {2, 29}}, {D(2026, 8, 15)}};
    EXPECT_EQ(FormatHalfDayList(halfDays), "24.12., 29.02., 15.08.2026");
    EXPECT_EQ(std::get<HalfDayList>(ParseHalfDayList(FormatHalfDayList(halfDays))), halfDays);
    const std::vector<DayRange> closing{{D(2026, 12, 28), D(2026, 12, 30)},
                                        {D(2027, 1, 2), D(2027, 1, 2)}};
    EXPECT_EQ(FormatClosingList(closing), "28.12.2026..30.12.2026; 02.01.2027");
    EXPECT_EQ(std::get<std::vector<DayRange>>(ParseClosingList(FormatClosingList(closing))),
              closing);
}

TEST(FormatWeekShort, ShortensRunsOfThreeOrMore) {
    EXPECT_EQ(FormatWeekShort(Week("1111000"), Language::German), "Mo–Do");
    EXPECT_EQ(FormatWeekShort(Week("1111000"), Language::English), "Mo–Th");
    EXPECT_EQ(FormatWeekShort(Week("1010100"), Language::German), "Mo, Mi, Fr");
    EXPECT_EQ(FormatWeekShort(Week("1100011"), Language::German), "Mo, Di, Sa, So");
    EXPECT_EQ(FormatWeekShort(Week("1110100"), Language::German), "Mo–Mi, Fr");
}

TEST(PatternSummaryText, NamesEveryPartGivenAndNothingWithoutOne) {
    WorkingPatternParts parts;
    parts.week = Week("1111000");
    parts.recurringHalfDays = {{12, 24}, {12, 31}};
    parts.closing = {{D(2026, 12, 28), D(2026, 12, 30)}};
    PatternSummary summary{&parts, "urlaub.ics", false, "", false};
    EXPECT_EQ(
        PatternSummaryText(summary, Language::German),
        "Eigene Arbeitswoche: Mo–Do, 2 halbe Tage, 1× Betriebsruhe, Abwesenheiten aus urlaub.ics");
    parts = {};
    parts.halfDays = {D(2026, 8, 15)};
    summary = {&parts, "", false, "home.csv", true};
    EXPECT_EQ(PatternSummaryText(summary, Language::German),
              "Eigene Arbeitswoche: 1 halber Tag, home.csv konnte nicht gelesen werden");
    const WorkingPatternParts none;
    EXPECT_EQ(PatternSummaryText({&none, "", false, "", false}, Language::German), "");
}

}  // namespace
}  // namespace qw
