#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/date.h"
#include "engine/dateinfo/calendar_week.h"
#include "engine/dateinfo/date_info_sheet.h"
#include "engine/dateinfo/moon_phase.h"
#include "engine/dateinfo/zodiac_sign.h"

namespace qw {
namespace {

Day D(const char* text) {
    return ParseDateOrThrow(text);
}

TEST(DateInfoSheet, ChristmasEve2006Completely) {
    const DateInfoSheet sheet =
        BuildDateInfoSheet(D("24.12.2006"), Language::German, "Heiligabend");
    EXPECT_EQ(sheet.weekday, "Sonntag (24.)");
    EXPECT_EQ(sheet.monthName, "Dezember (12.)");
    EXPECT_EQ(sheet.year, "2006");
    EXPECT_EQ(sheet.calendarWeek, "51");
    EXPECT_EQ(sheet.dayOfTheYear, "358");
    EXPECT_EQ(sheet.holiday, "Heiligabend");
    EXPECT_EQ(sheet.zodiacSign, "Steinbock (j)");
    EXPECT_EQ(sheet.moonPhase, "1/4 Mond, zunehmend");
    EXPECT_EQ(sheet.daysOfMonth, "31 (Dezember)");
    EXPECT_EQ(sheet.weeksOfYear, "52 (2006)");
    EXPECT_EQ(sheet.daysOfYear, "365 (2006)");
    EXPECT_EQ(sheet.leapYearInfo, "Schaltjahr: Nein (Februar = 28 Tage)");
    EXPECT_EQ(sheet.quarter, "IV (4)");
}

TEST(DateInfoSheet, TheHolidayFieldComesFromTheLookup) {
    const struct {
        const char* date;
        const char* holiday;
    } cases[] = {{"24.12.2023", "4. Advent"},
                 {"03.10.1970", "Tag der Deutschen Einheit"},
                 {"17.06.1970", "Nein"},
                 {"13.09.2024", "Nein"}};
    for (const auto& c : cases) {
        EXPECT_EQ(DateInfoSheetOf(D(c.date), Language::German).holiday, c.holiday) << c.date;
    }
    EXPECT_EQ(DateInfoSheetOf(D("17.06.1970"), Language::English).holiday, "No");
}

TEST(DateInfoSheet, NoHolidayShowsNeinAndTheWeekdayFollowsTheLanguage) {
    const DateInfoSheet de = BuildDateInfoSheet(D("10.01.2024"), Language::German, "");
    EXPECT_EQ(de.holiday, "Nein");
    EXPECT_EQ(de.weekday, "Mittwoch (10.)");
    const DateInfoSheet en = BuildDateInfoSheet(D("10.01.2024"), Language::English, "");
    EXPECT_EQ(en.holiday, "No");
    EXPECT_EQ(en.weekday, "Wednesday (10.)");
    EXPECT_EQ(en.monthName, "January (01.)");
    EXPECT_EQ(en.leapYearInfo, "Leap year: Yes (Februara = 29 days)");
}

TEST(DateInfoSheet, FebruaryOfALeapYear) {
    const DateInfoSheet sheet = BuildDateInfoSheet(D("29.02.2024"), Language::German, "");
    EXPECT_EQ(sheet.daysOfMonth, "29 (Februar)");
    EXPECT_EQ(sheet.daysOfYear, "366 (2024)");
    EXPECT_EQ(sheet.dayOfTheYear, "60");
    EXPECT_EQ(sheet.leapYearInfo, "Schaltjahr: Ja (Februar = 29 Tage)");
    EXPECT_EQ(sheet.quarter, "I (1)");
}

TEST(DateInfoSheet, QuartersAndMonthLengths) {
    const struct {
        const char* date;
        const char* quarter;
        const char* daysOfMonth;
    } cases[] = {{"31.03.2010", "I (1)", "31 (März)"},
                 {"01.04.2010", "II (2)", "30 (April)"},
                 {"30.09.2010", "III (3)", "30 (September)"},
                 {"01.10.2010", "IV (4)", "31 (Oktober)"},
                 {"15.02.1900", "I (1)", "28 (Februar)"}};
    for (const auto& c : cases) {
        const DateInfoSheet sheet = BuildDateInfoSheet(D(c.date), Language::German, "");
        EXPECT_EQ(sheet.quarter, c.quarter) << c.date;
        EXPECT_EQ(sheet.daysOfMonth, c.daysOfMonth) << c.date;
    }
}

TEST(DateInfoSheet, WeeksOfTheYearCountSundays) {
    const struct {
        int year;
        const char* text;
    } cases[] = {{2000, "53 (2000)"}, {2028, "53 (2028)"}, {2004, "52 (2004)"},
                 {2009, "52 (2009)"}, {2015, "52 (2015)"}, {2006, "52 (2006)"}};
    for (const auto& c : cases) {
        const DateInfoSheet sheet =
            BuildDateInfoSheet(DayFromYmd(Year{c.year}, Month::June, 1), Language::German, "");
        EXPECT_EQ(sheet.weeksOfYear, c.text) << c.year;
    }
}

TEST(DateInfoSheet, TheEndsOfTheDateRangeHaveSheets) {
    const DateInfoSheet first = BuildDateInfoSheet(kMinDay, Language::German, "");
    EXPECT_EQ(first.year, "0100");
    // In brackets the year is a plain number.
    EXPECT_EQ(first.weeksOfYear, "52 (100)");
    EXPECT_EQ(first.daysOfYear, "365 (100)");
    EXPECT_EQ(BuildDateInfoSheet(kMaxDay, Language::German, "").calendarWeek, "52");
    EXPECT_THROW(BuildDateInfoSheet(kMaxDay + 1, Language::German, ""), DateRangeError);
}

TEST(CalendarWeek, TurnOfTheYear) {
    const struct {
        const char* date;
        int week;
    } cases[] = {{"01.01.2010", 53}, {"04.01.2010", 1},  {"03.01.2010", 53}, {"31.12.2008", 1},
                 {"29.12.2008", 1},  {"28.12.2008", 52}, {"24.12.2006", 51}, {"01.01.2005", 53},
                 {"31.12.2004", 53}, {"01.01.2001", 1}};
    for (const auto& c : cases) EXPECT_EQ(CalendarWeek(D(c.date)), c.week) << c.date;
}

// Week 1 is the week that holds 4 January; counted from its Monday. Written with
// std::chrono's ISO weekdays, independent of the rule under test.
int IsoWeekByJanuaryFourth(Day d) {
    namespace chr = std::chrono;
    const auto toSys = [](Day x) { return chr::sys_days{chr::days{x - 25569}}; };
    const chr::sys_days day = toSys(d);
    const auto mondayOfWeekOne = [](int year) {
        const chr::sys_days jan4{chr::year{year} / chr::January / 4};
        const unsigned isoWeekday = chr::weekday{jan4}.iso_encoding();  // Monday = 1
        return jan4 - chr::days{isoWeekday - 1};
    };
    const int year = static_cast<int>(chr::year_month_day{day}.year());
    chr::sys_days start = mondayOfWeekOne(year + 1);
    if (day < start) start = mondayOfWeekOne(year);
    if (day < start) start = mondayOfWeekOne(year - 1);
    return static_cast<int>((day - start).count() / 7) + 1;
}

TEST(CalendarWeek, MatchesTheIsoWeekForEveryDayFrom1900To2100) {
    for (Day d = DayFromYmd(Year{1900}, Month::January, 1);
         d <= DayFromYmd(Year{2100}, Month::December, 31); ++d) {
        ASSERT_EQ(CalendarWeek(d), IsoWeekByJanuaryFourth(d)) << ShortDate(d);
    }
}

TEST(ZodiacSign, BordersOfTheSigns) {
    const struct {
        const char* date;
        const char* sign;
    } cases[] = {{"19.02.2010", "Fische (l)"},     {"18.02.2010", "Wassermann (k)"},
                 {"22.11.2010", "Schütze (i)"},    {"21.11.2010", "Skorpion (h)"},
                 {"23.07.2010", "Löwe (e)"},       {"22.07.2010", "Krebs (d)"},
                 {"25.03.2010", "Widder (a)"},     {"20.03.2010", "Fische (l)"},
                 {"01.01.2010", "Steinbock (j)"},  {"19.01.2010", "Steinbock (j)"},
                 {"20.01.2010", "Wassermann (k)"}, {"21.12.2010", "Schütze (i)"},
                 {"22.12.2010", "Steinbock (j)"},  {"29.02.2012", "Fische (l)"},
                 {"20.04.2010", "Stier (b)"},      {"21.05.2010", "Zwillinge (c)"},
                 {"21.06.2010", "Krebs (d)"},      {"23.08.2010", "Jungfrau (f)"},
                 {"23.09.2010", "Waage (g)"},      {"23.10.2010", "Skorpion (h)"}};
    for (const auto& c : cases) EXPECT_EQ(ZodiacSign(D(c.date)), c.sign) << c.date;
}

TEST(MoonPhase, KnownDates) {
    EXPECT_EQ(MoonPhase(D("06.01.2000")), "Neumond");
    EXPECT_EQ(MoonPhase(D("30.01.2010")), "Vollmond");
    EXPECT_EQ(MoonPhase(D("24.12.2006")), "1/4 Mond, zunehmend");
}

TEST(MoonPhase, TheLastSixteenthOfTheCycleIsNewMoon) {
    // Walk a few cycles: a new moon phase index is never 10, and every index 2..9 occurs
    // in order without skipping.
    int previous = MoonPhaseIndex(D("01.01.2010"));
    int newMoonStarts = 0;
    for (Day d = D("02.01.2010"); d <= D("31.12.2010"); ++d) {
        const int p = MoonPhaseIndex(d);
        ASSERT_GE(p, 2);
        ASSERT_LE(p, 9);
        const int step = (p - previous + 8) % 8;
        ASSERT_LE(step, 1) << ShortDate(d);
        if (p == 2 && previous == 9) ++newMoonStarts;
        previous = p;
    }
    EXPECT_EQ(newMoonStarts, 12);
    // Day 0 has f = 0.9291 (just before the last sixteenth), day 1 has f = 0.9630 (inside
    // it, rounding to index 10) and day 3 f = 0.0307.
    EXPECT_EQ(MoonPhaseIndex(0), 9);
    EXPECT_EQ(MoonPhaseIndex(1), 2);
    EXPECT_EQ(MoonPhaseIndex(3), 2);
}

}  // namespace
}  // namespace qw
