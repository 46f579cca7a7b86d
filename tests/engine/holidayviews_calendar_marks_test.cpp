#include <gtest/gtest.h>

#include <algorithm>

#include "engine/holidayviews/calendar_marks.h"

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
