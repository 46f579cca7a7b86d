#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/holidays/law/law_regions.h"
#include "engine/holidayviews/calendar_marks.h"
#include "school_holidays_2026.h"

namespace qw {
namespace {

struct MarkCase {
    const char* name;
    int year;
    StateId state;
    const char* entry;
    const char* day;
    DayMarkKind kind;
    std::vector<std::string> lines;
};

const MarkCase kMarkCases[] = {
    {"a holiday of the entry",
     2026,
     StateId::Bayern,
     "Bayern",
     "14.05.2026",
     DayMarkKind::Statutory,
     {"Christi Himmelfahrt", "Eisheiligen: Bonifatius", "gesetzlicher Feiertag in Bayern"}},
    {"the Friday after it",
     2026,
     StateId::Bayern,
     "Bayern",
     "15.05.2026",
     DayMarkKind::Bridging,
     {"Eisheiligen: kalte Sophie", "Brückentag nach Christi Himmelfahrt (14.05.2026)"}},
    {"the Monday before a Tuesday holiday",
     2026,
     StateId::Bayern,
     "Bayern",
     "05.01.2026",
     DayMarkKind::Bridging,
     {"Brückentag vor Heiligen drei Könige (06.01.2026)"}},
    {"a holiday elsewhere is a catalogue day here",
     2026,
     StateId::Berlin,
     "Berlin",
     "06.01.2026",
     DayMarkKind::Catalogue,
     {"Heiligen drei Könige"}},
    {"no bridging day for a holiday the entry does not keep",
     2026,
     StateId::Berlin,
     "Berlin",
     "05.01.2026",
     DayMarkKind::Catalogue,
     {}},
    {"Heiligabend",
     2026,
     StateId::Bayern,
     "Bayern",
     "24.12.2026",
     DayMarkKind::Catalogue,
     {"Heiligabend"}},
    // 26.12.2025 follows a Thursday holiday but is a holiday itself.
    {"a holiday is no bridging day",
     2025,
     StateId::Berlin,
     "Berlin",
     "26.12.2025",
     DayMarkKind::Statutory,
     {"2. Weihnachtstag", "gesetzlicher Feiertag in Berlin"}},
    // Neujahr 2030 is a Tuesday.
    {"bridging day before next year's Neujahr",
     2029,
     StateId::Berlin,
     "Berlin",
     "31.12.2029",
     DayMarkKind::Bridging,
     {"Silvester", "Brückentag vor Neujahr (01.01.2030)"}},
    // 01.05.2008: Maifeiertag and Christi Himmelfahrt on one day.
    {"two holidays on one day",
     2008,
     StateId::Berlin,
     "Berlin",
     "01.05.2008",
     DayMarkKind::Statutory,
     {"Maifeiertag / Tag der Arbeit", "Christi Himmelfahrt", "gesetzlicher Feiertag in Berlin"}},
};

TEST(HolidayviewsCalendarMarks, MarksAndToolTipLines) {
    for (const MarkCase& c : kMarkCases) {
        SCOPED_TRACE(c.name);
        const Day day = ParseDateOrThrow(c.day);
        const auto marks =
            CalendarMarksOfYear(c.year, HolidayPlace(c.state), c.entry, Language::German);
        const auto it = std::find_if(marks.begin(), marks.end(),
                                     [day](const DayMark& m) { return m.day == day; });
        if (c.lines.empty()) {
            EXPECT_EQ(it, marks.end());
            continue;
        }
        ASSERT_NE(it, marks.end());
        EXPECT_EQ(it->kind, c.kind);
        EXPECT_EQ(it->lines, c.lines);
    }
}

// A person's own pattern in Bayern: Monday to Thursday, 24.12. and 30.12.2026 half days,
// closed 28.12.–31.12.2026, on leave 10.–21.08.2026 and on the bridging day 05.01.2026,
// at home on 03.06.2026.
WorkingPattern PatternOf2026(std::optional<WeekdaySet> week) {
    WorkingPatternParts parts;
    parts.week = week;
    parts.recurringHalfDays = {{12, 24}};
    parts.halfDays = {ParseDateOrThrow("30.12.2026")};
    parts.closing = {{ParseDateOrThrow("28.12.2026"), ParseDateOrThrow("31.12.2026")}};
    parts.absences = {{{ParseDateOrThrow("10.08.2026"), ParseDateOrThrow("21.08.2026")}, "Urlaub"},
                      {{ParseDateOrThrow("05.01.2026"), ParseDateOrThrow("05.01.2026")}, ""}};
    parts.homeOffice = {
        {{ParseDateOrThrow("03.06.2026"), ParseDateOrThrow("03.06.2026")}, "Team Nord"}};
    return WorkingPattern(std::move(parts));
}

constexpr WeekdaySet kMondayToThursday = WeekdaySet::FromBits(0x1E);

struct PatternCase {
    const char* name;
    const char* day;
    DayMarkKind kind;
    std::vector<std::string> lines;
};

const PatternCase kPatternCases[] = {
    {"a recurring half day",
     "24.12.2026",
     DayMarkKind::HalfDay,
     {"Heiligabend", "Halber Arbeitstag"}},
    // 30.12. is given as a half day but the company is closed.
    {"closing outranks a half day", "30.12.2026", DayMarkKind::Closing, {"Betriebsruhe"}},
    {"an absence with its name", "11.08.2026", DayMarkKind::Absence, {"Abwesend: Urlaub"}},
    {"an absence over the person's day off",
     "14.08.2026",
     DayMarkKind::Absence,
     {"Abwesend: Urlaub", "Arbeitsfreier Tag"}},
    {"an absence over the weekend", "16.08.2026", DayMarkKind::Absence, {"Abwesend: Urlaub"}},
    {"an absence on a bridging day, without a name",
     "05.01.2026",
     DayMarkKind::Absence,
     {"Brückentag vor Heiligen drei Könige (06.01.2026)", "Abwesend"}},
    {"home office", "03.06.2026", DayMarkKind::HomeOffice, {"Homeoffice: Team Nord"}},
    // Christi Himmelfahrt on a Thursday: the Friday is off already, no bridging day.
    {"the week's day off after a Thursday holiday",
     "15.05.2026",
     DayMarkKind::Catalogue,
     {"Eisheiligen: kalte Sophie", "Arbeitsfreier Tag"}},
    {"a Friday off", "22.05.2026", DayMarkKind::OffWeekday, {"Arbeitsfreier Tag"}},
    {"a Saturday off needs no line", "23.05.2026", DayMarkKind::OffWeekday, {}},
    // A Friday: the holiday falls on the person's day off.
    {"a holiday stays the strongest",
     "25.12.2026",
     DayMarkKind::Statutory,
     {"1. Weihnachtstag", "gesetzlicher Feiertag in Bayern", "Arbeitsfreier Tag"}},
};

TEST(HolidayviewsCalendarMarks, MarksOfThePersonsPattern) {
    const WorkingPattern pattern = PatternOf2026(kMondayToThursday);
    const auto marks = CalendarMarksOfYear(2026, HolidayPlace(StateId::Bayern), "Bayern",
                                           Language::German, &pattern);
    for (const PatternCase& c : kPatternCases) {
        SCOPED_TRACE(c.name);
        const Day day = ParseDateOrThrow(c.day);
        const auto it = std::find_if(marks.begin(), marks.end(),
                                     [day](const DayMark& m) { return m.day == day; });
        ASSERT_NE(it, marks.end());
        EXPECT_EQ(it->kind, c.kind);
        EXPECT_EQ(it->lines, c.lines);
    }
    // Days the pattern leaves alone keep no mark.
    EXPECT_TRUE(std::none_of(marks.begin(), marks.end(), [](const DayMark& m) {
        return m.day == ParseDateOrThrow("10.06.2026");
    }));
}

TEST(HolidayviewsCalendarMarks, BridgingDaysFollowThePersonsWeek) {
    // Neujahr 2025 is a Wednesday: in Monday to Thursday the Thursday after it lies between
    // the holiday and the days off.
    WorkingPatternParts parts;
    parts.week = kMondayToThursday;
    const WorkingPattern pattern(std::move(parts));
    const auto marks = CalendarMarksOfYear(2025, HolidayPlace(StateId::Bayern), "Bayern",
                                           Language::German, &pattern);
    const auto find = [&](const char* date) {
        const Day day = ParseDateOrThrow(date);
        const auto it = std::find_if(marks.begin(), marks.end(),
                                     [day](const DayMark& m) { return m.day == day; });
        return it == marks.end() ? nullptr : &*it;
    };
    const DayMark* thursday = find("02.01.2025");
    ASSERT_NE(thursday, nullptr);
    EXPECT_EQ(thursday->kind, DayMarkKind::Bridging);
    EXPECT_EQ(thursday->lines, std::vector<std::string>{"Brückentag nach Neujahr (01.01.2025)"});
    // Christi Himmelfahrt, Thursday 29.05.2025: its Friday is the person's day off.
    const DayMark* friday = find("30.05.2025");
    ASSERT_NE(friday, nullptr);
    EXPECT_EQ(friday->kind, DayMarkKind::OffWeekday);
    EXPECT_EQ(friday->lines, std::vector<std::string>{"Arbeitsfreier Tag"});
}

TEST(HolidayviewsCalendarMarks, APatternWithoutItsOwnWeekKeepsTheWeekends) {
    const WorkingPattern pattern = PatternOf2026(std::nullopt);
    const auto withPattern = CalendarMarksOfYear(2026, HolidayPlace(StateId::Bayern), "Bayern",
                                                 Language::German, &pattern);
    const auto without =
        CalendarMarksOfYear(2026, HolidayPlace(StateId::Bayern), "Bayern", Language::German);
    for (const DayMark& mark : withPattern) {
        EXPECT_NE(mark.kind, DayMarkKind::OffWeekday) << ShortDate(mark.day);
    }
    // The bridging day after Christi Himmelfahrt is one again.
    const Day friday = ParseDateOrThrow("15.05.2026");
    const auto it = std::find_if(withPattern.begin(), withPattern.end(),
                                 [friday](const DayMark& m) { return m.day == friday; });
    ASSERT_NE(it, withPattern.end());
    EXPECT_EQ(it->kind, DayMarkKind::Bridging);
    // An empty pattern marks what no pattern marks.
    const WorkingPattern empty{WorkingPatternParts{}};
    const auto withEmpty = CalendarMarksOfYear(2026, HolidayPlace(StateId::Bayern), "Bayern",
                                               Language::German, &empty);
    ASSERT_EQ(withEmpty.size(), without.size());
    for (std::size_t i = 0; i < without.size(); ++i) {
        EXPECT_EQ(withEmpty[i].day, without[i].day);
        EXPECT_EQ(withEmpty[i].kind, without[i].kind);
        EXPECT_EQ(withEmpty[i].lines, without[i].lines);
    }
}

// Nordrhein-Westfalen 2026 with the test school holidays and an absence in the summer.
struct SchoolHolidayCase {
    const char* name;
    const char* day;
    std::optional<DayMarkKind> kind;  // nullopt: no mark
    std::vector<std::string> lines;
};

const SchoolHolidayCase kSchoolHolidayCases[] = {
    {"the Sunday before keeps its own line alone",
     "29.03.2026",
     DayMarkKind::Catalogue,
     {"Beginn der Sommerzeit / Ende der Winterzeit"}},
    {"the first day",
     "30.03.2026",
     DayMarkKind::SchoolHoliday,
     {"Schulferien: Osterferien Nordrhein-Westfalen 2026"}},
    {"a holiday keeps its look and gains the line",
     "03.04.2026",
     DayMarkKind::Statutory,
     {"Karfreitag", "gesetzlicher Feiertag in Nordrhein-Westfalen",
      "Schulferien: Osterferien Nordrhein-Westfalen 2026"}},
    {"a Saturday, the last day",
     "11.04.2026",
     DayMarkKind::SchoolHoliday,
     {"Schulferien: Osterferien Nordrhein-Westfalen 2026"}},
    {"an absence keeps its look",
     "21.07.2026",
     DayMarkKind::Absence,
     {"Abwesend: Urlaub", "Schulferien: Sommerferien Nordrhein-Westfalen 2026"}},
    {"the last day of the summer",
     "01.09.2026",
     DayMarkKind::SchoolHoliday,
     {"Schulferien: Sommerferien Nordrhein-Westfalen 2026"}},
    {"the day after", "02.09.2026", std::nullopt, {}},
};

TEST(HolidayviewsCalendarMarks, SchoolHolidaysAreTheWeakestMark) {
    WorkingPatternParts parts;
    parts.absences = {{{ParseDateOrThrow("21.07.2026"), ParseDateOrThrow("21.07.2026")}, "Urlaub"}};
    const WorkingPattern pattern(parts);
    const SchoolHolidays school(test::SchoolHolidayEvents2026());
    const HolidayPlace place(law::RegionId::NordrheinWestfalen);
    const auto marks = CalendarMarksOfYear(2026, place, "Nordrhein-Westfalen", Language::German,
                                           &pattern, &school);
    for (const SchoolHolidayCase& c : kSchoolHolidayCases) {
        SCOPED_TRACE(c.name);
        const Day day = ParseDateOrThrow(c.day);
        const auto it = std::find_if(marks.begin(), marks.end(),
                                     [day](const DayMark& m) { return m.day == day; });
        ASSERT_EQ(it != marks.end(), c.kind.has_value());
        if (it == marks.end()) continue;
        EXPECT_EQ(it->kind, *c.kind);
        EXPECT_EQ(it->lines, c.lines);
    }
    // 13 + 44 days of school holidays, each named once.
    const auto schoolLines = std::count_if(marks.begin(), marks.end(), [](const DayMark& m) {
        return std::count_if(m.lines.begin(), m.lines.end(), [](const std::string& line) {
                   return line.rfind("Schulferien: ", 0) == 0;
               }) == 1;
    });
    EXPECT_EQ(schoolLines, 13 + 44);

    // Without them, or with none, the marks are those of today; the English line.
    const auto without =
        CalendarMarksOfYear(2026, place, "Nordrhein-Westfalen", Language::German, &pattern);
    const SchoolHolidays none({});
    const auto withNone =
        CalendarMarksOfYear(2026, place, "Nordrhein-Westfalen", Language::German, &pattern, &none);
    ASSERT_EQ(withNone.size(), without.size());
    for (std::size_t i = 0; i < without.size(); ++i) {
        EXPECT_EQ(withNone[i].day, without[i].day);
        EXPECT_EQ(withNone[i].kind, without[i].kind);
        EXPECT_EQ(withNone[i].lines, without[i].lines);
    }
    const auto english = CalendarMarksOfYear(2026, place, "Nordrhein-Westfalen", Language::English,
                                             nullptr, &school);
    const auto first = std::find_if(english.begin(), english.end(), [](const DayMark& m) {
        return m.day == ParseDateOrThrow("30.03.2026");
    });
    ASSERT_NE(first, english.end());
    EXPECT_EQ(first->lines,
              std::vector<std::string>{"School holidays: Osterferien Nordrhein-Westfalen 2026"});
}

TEST(HolidayviewsCalendarMarks, EnglishLinesAndDateOrderWithinTheYear) {
    const auto marks =
        CalendarMarksOfYear(2026, HolidayPlace(StateId::Hessen), "Hessen", Language::English);
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks.front().day, ParseDateOrThrow("01.01.2026"));
    EXPECT_EQ(marks.front().lines.back(), "public holiday in Hessen");
    EXPECT_TRUE(std::is_sorted(marks.begin(), marks.end(),
                               [](const auto& a, const auto& b) { return a.day < b.day; }));
    EXPECT_LE(marks.back().day, ParseDateOrThrow("31.12.2026"));
}

}  // namespace
}  // namespace qw
