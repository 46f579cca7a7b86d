#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/windows1252.h"
#include "engine/holidays/holiday_catalogue.h"
#include "engine/holidayviews/holiday_list.h"
#include "engine/holidayviews/holiday_list_export.h"
#include "engine/holidayviews/holiday_list_search.h"
#include "engine/holidayviews/holiday_list_sort.h"
#include "test_dates.h"

namespace qw {
namespace {

using test::D;

std::vector<std::string> Names(const std::vector<HolidayListRow>& rows) {
    std::vector<std::string> names;
    for (const auto& r : rows) names.push_back(r.name);
    return names;
}

const HolidayListRow* Find(const HolidayList& list, const std::string& name) {
    for (const auto& r : list.rows) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

TEST(HolidayViewsList, UnityDayRowByYear) {
    const struct {
        int year;
        const char* date;  // nullptr: no row
    } cases[] = {{1949, nullptr},
                 {1950, "17.06.1950"},
                 {1989, "17.06.1989"},
                 {1990, "03.10.1990"},
                 {2024, "03.10.2024"}};
    for (const auto& c : cases) {
        const HolidayList list = FillHolidayList(c.year, Language::German, D(2000, 1, 1));
        const HolidayListRow* row = Find(list, "Tag der Deutschen Einheit");
        const std::size_t fridays = Friday13Days(c.year).size();
        EXPECT_EQ(Find(list, "<DELETE>"), nullptr);
        if (c.date == nullptr) {
            EXPECT_EQ(row, nullptr) << c.year;
            EXPECT_EQ(list.rows.size(), 67 + fridays);
        } else {
            ASSERT_NE(row, nullptr) << c.year;
            EXPECT_EQ(row->dateText, c.date);
            EXPECT_EQ(list.rows.size(), 68 + fridays);
        }
        EXPECT_EQ(list.countCaption,
                  std::to_string(list.rows.size()) + " deutsche Feiertage berücksichtigt!");
    }
}

TEST(HolidayViewsList, RowsCellsAndCaptions) {
    const HolidayList list = FillHolidayList(2024, Language::German, D(2023, 7, 1));
    ASSERT_EQ(list.rows.size(), 70u);
    EXPECT_EQ(list.countCaption, "70 deutsche Feiertage berücksichtigt!");
    EXPECT_EQ(list.altCaption, list.countCaption);  // today is in another year
    EXPECT_EQ(list.leapYearCaption, "Schaltjahr: Ja (Februar = 29 Tage)");
    EXPECT_EQ(FillHolidayList(2023, Language::German, 0).leapYearCaption,
              "Schaltjahr: Nein (Februar = 28 Tage)");
    const HolidayListRow& first = list.rows.front();
    EXPECT_EQ(first.dateText, "01.01.2024");
    EXPECT_EQ(first.weekday, "Montag");
    EXPECT_EQ(first.name, "Neujahr");
    EXPECT_EQ(first.remark, "(bundesweit)");
    EXPECT_EQ(first.sortKey, "20240101");
    EXPECT_EQ(first.Cell(HolidayColumn::SortKey), "20240101");
    for (const auto& r : list.rows) EXPECT_FALSE(r.today);
    const std::vector<HolidayListRow> fridays = {*Find(list, "Freitag der 13.")};
    EXPECT_EQ(HolidayRowText(fridays[0]), "13.09.2024\tFreitag\tFreitag der 13.\t");

    const HolidayList english = FillHolidayList(2024, Language::English, 0);
    EXPECT_EQ(english.rows.front().weekday, "Monday");
    EXPECT_EQ(english.rows.front().remark, "(nation wide)");
    EXPECT_EQ(english.countCaption, "70 german official holidays considered!");
}

TEST(HolidayViewsList, TodaysRowIsTheFirstInCatalogueOrder) {
    const struct {
        Day today;
        int year;
        const char* name;
    } cases[] = {
        {D(2023, 12, 24), 2023, "4. Advent"},              // before Heiligabend
        {D(2011, 5, 13), 2011, "Eisheiligen: Servatius"},  // before the Friday row
        {D(2024, 9, 13), 2024, "Freitag der 13."},
        {D(2010, 1, 1), 2010, "Neujahr"},
    };
    for (const auto& c : cases) {
        const HolidayList list = FillHolidayList(c.year, Language::German, c.today);
        int marked = 0;
        for (const auto& r : list.rows) {
            if (!r.today) continue;
            ++marked;
            EXPECT_EQ(r.name, c.name);
        }
        EXPECT_EQ(marked, 1) << c.name;
        EXPECT_EQ(list.altCaption,
                  std::string("Heute: ") + c.name + " (" + ShortDate(c.today) + ")");
    }
    EXPECT_EQ(FillHolidayList(2010, Language::German, D(2010, 1, 1)).altCaption,
              "Heute: Neujahr (01.01.2010)");
    // A day without an entry: no green row, the note is the count.
    const HolidayList plain = FillHolidayList(2024, Language::German, D(2024, 1, 10));
    EXPECT_EQ(plain.altCaption, plain.countCaption);
}

TEST(HolidayViewsList, YearsOutsideTheCalendarAreRefused) {
    EXPECT_THROW(FillHolidayList(99, Language::German, 0), DateRangeError);
    EXPECT_THROW(FillHolidayList(10000, Language::German, 0), DateRangeError);
    EXPECT_FALSE(IsHolidayListYear(-200));
    EXPECT_TRUE(IsHolidayListYear(100));
}

TEST(HolidayViewsSort, HeaderClicks) {
    HolidayList list = FillHolidayList(2024, Language::German, 0);
    // "Tag" descending right after a rebuild: alphabetical, not the order of the week.
    SortHolidayRows(list.rows, HolidayColumn::Weekday, SortOrder::Descending);
    std::vector<std::string> weekdays;
    for (const auto& r : list.rows) {
        if (weekdays.empty() || weekdays.back() != r.weekday) weekdays.push_back(r.weekday);
    }
    EXPECT_EQ(weekdays, (std::vector<std::string>{"Sonntag", "Samstag", "Montag", "Mittwoch",
                                                  "Freitag", "Donnerstag", "Dienstag"}));
    SortHolidayRows(list.rows, HolidayColumn::Date, SortOrder::Descending);
    EXPECT_EQ(list.rows.front().dateText, "31.12.2024");
    SortHolidayRows(list.rows, HolidayColumn::Date, SortOrder::Ascending);
    EXPECT_EQ(list.rows.front().dateText, "01.01.2024");
    EXPECT_EQ(ToggledSortOrder(SortOrder::Ascending), SortOrder::Descending);
}

TEST(HolidayViewsSort, StableAndGermanOrderOfNames) {
    std::vector<HolidayListRow> rows;
    for (const char* name : {"Zebra", "äpfel", "Bär", "Apfel", "Ärger", "Bar"}) {
        rows.push_back(MakeHolidayListRow(D(2024, 1, 1), name, "", Language::German));
    }
    SortHolidayRows(rows, HolidayColumn::Name, SortOrder::Ascending);
    EXPECT_EQ(Names(rows),
              (std::vector<std::string>{"äpfel", "Apfel", "Ärger", "Bär", "Bar", "Zebra"}));
    SortHolidayRows(rows, HolidayColumn::Name, SortOrder::Descending);
    EXPECT_EQ(Names(rows),
              (std::vector<std::string>{"Zebra", "Bär", "Bar", "Ärger", "äpfel", "Apfel"}));
}

TEST(HolidayViewsSearch, MatchesAnyCellIgnoringCase) {
    const HolidayList list = FillHolidayList(2024, Language::German, 0);
    const struct {
        const char* text;
        std::size_t matches;
    } cases[] = {
        {"eisheiligen", 5}, {"1225", 1},  // only in the hidden key 20241225
        {"*", 0},           {"", 0},     {"SCHWÖRMONTAG", 1}, {"HEILIGABEND", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindHolidayRows(list.rows, c.text).size(), c.matches) << c.text;
    }
    std::size_t december = 0;
    for (const auto& r : list.rows) december += r.dateText.find(".12.") != std::string::npos;
    EXPECT_EQ(FindHolidayRows(list.rows, ".12.").size(), december);
    EXPECT_EQ(list.rows[FindHolidayRows(list.rows, "1225")[0]].name, "1. Weihnachtstag");
}

TEST(HolidayViewsSort, NearestEntryFromToday) {
    const HolidayList list = FillHolidayList(2024, Language::German, 0);
    const auto next = NearestHolidayRow(list.rows, D(2024, 12, 25), true);
    const auto previous = NearestHolidayRow(list.rows, D(2024, 12, 25), false);
    ASSERT_TRUE(next && previous);
    EXPECT_EQ(list.rows[*next].name, "2. Weihnachtstag");
    EXPECT_EQ(list.rows[*previous].name, "1. Weihnachtstag");                    // today's entry
    EXPECT_EQ(NearestHolidayRow(list.rows, D(2030, 1, 1), true), std::nullopt);  // past year
    EXPECT_EQ(NearestHolidayRow(list.rows, D(2020, 1, 1), true), 0u);            // later year
    EXPECT_EQ(NearestHolidayRow(list.rows, D(2020, 1, 1), false), std::nullopt);
}

TEST(HolidayViewsExport, TextAndFileFollowTheShownOrder) {
    HolidayList list = FillHolidayList(2024, Language::German, 0);
    SortHolidayRows(list.rows, HolidayColumn::Name, SortOrder::Ascending);
    const std::string text = HolidayListText(list.rows);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "01.12.2024\tSonntag\t1. Advent\t");
    std::size_t lines = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) {
        ++lines;
    }
    EXPECT_EQ(lines, 70u);
    const std::string bytes = HolidayListFileBytes(list.rows);
    EXPECT_EQ(bytes, ToWindows1252(text + "\r\n"));
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");
    EXPECT_EQ(HolidayListText({}), "");
    EXPECT_EQ(HolidayListFileBytes({}), "\r\n");
}

TEST(HolidayViewsExport, CalendarImportFileSmallFixture) {
    const std::vector<HolidayListRow> rows = {
        MakeHolidayListRow(D(2010, 12, 25), "1. Weihnachtstag", "", Language::German),
        MakeHolidayListRow(D(345, 2, 1), "a-/b/c, \"Grüße\"", "x", Language::German),
    };
    EXPECT_EQ(CalendarImportFileBytes(rows, Language::German),
              "[Feiertag Deutschland / Kirchlicher Tag] 2\r\n"
              "1. Weihnachtstag, 2010/12/25\r\n"
              "a--b-c, \"Gr\xFC\xDF"
              "e\", 0345/02/01\r\n"
              "\r\n");
    EXPECT_EQ(CalendarImportFileBytes({}, Language::English),
              "[German holiday / Churchly day] 0\r\n\r\n");
}

TEST(HolidayViewsExport, CalendarImportFileOf2024) {
    const HolidayList list = FillHolidayList(2024, Language::German, D(2024, 12, 24));
    const char* const expectedLines[] = {
        "[Feiertag Deutschland / Kirchlicher Tag] 70",
        "Neujahr, 2024/01/01",
        "Heiligen drei Könige, 2024/01/06",
        "Tag des Gedenkens an die Opfer des Nationalsozialismus, 2024/01/27",
        "Darstellung des Herrn, 2024/02/02",
        "Weiber Fastnacht, 2024/02/08",
        "Rosenmontag, 2024/02/12",
        "Fastnacht, 2024/02/13",
        "Valentinstag, 2024/02/14",
        "Aschermittwoch, 2024/02/14",
        "Joseftag, 2024/03/19",
        "Frühlingsanfang, 2024/03/20",
        "Verkündigung des Herrn, 2024/03/25",
        "Gründonnerstag, 2024/03/28",
        "Karfreitag, 2024/03/29",
        "Karsamstag, 2024/03/30",
        "Ostersonntag, 2024/03/31",
        "Beginn der Sommerzeit - Ende der Winterzeit, 2024/03/31",
        "Ostermontag, 2024/04/01",
        "Weißer Sonntag, 2024/04/07",
        "Maifeiertag - Tag der Arbeit, 2024/05/01",
        "Europatag, 2024/05/05",
        "Maimarktdienstag, 2024/05/07",
        "Christi Himmelfahrt, 2024/05/09",
        "Eisheiligen: Mamertus, 2024/05/11",
        "Muttertag, 2024/05/12",
        "Eisheiligen: Pankratius, 2024/05/12",
        "Eisheiligen: Servatius, 2024/05/13",
        "Eisheiligen: Bonifatius, 2024/05/14",
        "Eisheiligen: kalte Sophie, 2024/05/15",
        "Pfingstsonntag, 2024/05/19",
        "Pfingstmontag, 2024/05/20",
        "Frankfurter Wäldchestag, 2024/05/21",
        "Fronleichnam, 2024/05/30",
        "Tag der Umwelt, 2024/06/05",
        "Herz-Jesu-Freitag, 2024/06/07",
        "Sommeranfang, 2024/06/21",
        "Johannistag - Geburt Johannes des Täufers, 2024/06/24",
        "Siebenschläfertag, 2024/06/27",
        "Fest der Apostel Petrus und Paulus, 2024/06/29",
        "Mariä Heimsuchung, 2024/07/02",
        "Ulmer Schwörmontag, 2024/07/22",
        "Verklärung des Herrn, 2024/08/06",
        "Friedensfest, 2024/08/08",
        "Mariä Himmelfahrt, 2024/08/15",
        "Freitag der 13., 2024/09/13",
        "Kreuzerhöhung, 2024/09/14",
        "Herbstanfang, 2024/09/22",
        "Fest der Erzengel Michael und Gabriel und Raphael, 2024/09/29",
        "Tag der Deutschen Einheit, 2024/10/03",
        "Erntedankfest, 2024/10/06",
        "Beginn der Winterzeit - Ende der Sommerzeit, 2024/10/27",
        "Reformationstag - Helloween, 2024/10/31",
        "Allerheiligen, 2024/11/01",
        "Allerseelen, 2024/11/02",
        "Sankt Martin - Karnevalsbeginn für das neue Jahr, 2024/11/11",
        "Volkstrauertag, 2024/11/17",
        "Buß- und Bettag, 2024/11/20",
        "Totensonntag, 2024/11/24",
        "1. Advent, 2024/12/01",
        "Nikolaus, 2024/12/06",
        "2. Advent, 2024/12/08",
        "Unbefleckte Empfängnis Mariens, 2024/12/08",
        "Freitag der 13., 2024/12/13",
        "3. Advent, 2024/12/15",
        "Winteranfang, 2024/12/21",
        "4. Advent, 2024/12/22",
        "Heiligabend, 2024/12/24",
        "1. Weihnachtstag, 2024/12/25",
        "2. Weihnachtstag, 2024/12/26",
        "Silvester, 2024/12/31",
        "",
    };
    std::string expected;
    for (const char* line : expectedLines) expected += std::string(line) + "\r\n";
    const std::string bytes = CalendarImportFileBytes(list.rows, Language::German);
    EXPECT_EQ(FromWindows1252(bytes), expected);
    EXPECT_EQ(bytes, ToWindows1252(expected));
    EXPECT_NE(bytes.find("Heiligen drei K\xF6nige, 2024/01/06\r\n"), std::string::npos);
}

}  // namespace
}  // namespace qw

namespace qw {
namespace {

// Under the law of the year the list adds the days off no row of its own names, where and
// from when the states made them law.
TEST(HolidayViewsList, LawRowsAddWhatTheCatalogueLacks) {
    const struct {
        int year;
        std::vector<std::string> added;  // "dd.mm.yyyy name remark"
    } cases[] = {
        {2018, {}},
        {2019,
         {"08.03.2019 Internationaler Frauentag (Berlin)", "20.09.2019 Weltkindertag (Thüringen)"}},
        {2020,
         {"08.03.2020 Internationaler Frauentag (Berlin)", "08.05.2020 Tag der Befreiung (Berlin)",
          "20.09.2020 Weltkindertag (Thüringen)"}},
        {2023,
         {"08.03.2023 Internationaler Frauentag (Berlin, Mecklenburg-Vorpommern)",
          "20.09.2023 Weltkindertag (Thüringen)"}},
        // West Germany's 17 June, still a holiday in the year of unity.
        {1990,
         {"17.06.1990 Tag der deutschen Einheit (Baden-Württemberg, Bayern, Berlin, Bremen, "
          "Hamburg, Hessen, Niedersachsen, Nordrhein-Westfalen, Rheinland-Pfalz, Saarland, "
          "Schleswig-Holstein)"}},
        // The list's own Easter of such a year stands for the law's.
        {100, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        const HolidayList plain = FillHolidayList(c.year, Language::German, 0);
        const HolidayList law = FillHolidayList(c.year, Language::German, 0, true);
        std::vector<std::string> added;
        for (const HolidayListRow& row : law.rows) {
            const bool inPlain = std::any_of(
                plain.rows.begin(), plain.rows.end(),
                [&](const HolidayListRow& r) { return r.date == row.date && r.name == row.name; });
            if (!inPlain) added.push_back(row.dateText + " " + row.name + " " + row.remark);
        }
        EXPECT_EQ(added, c.added);
        EXPECT_EQ(law.rows.size(), plain.rows.size() + c.added.size());
        EXPECT_EQ(law.countCaption, HolidayCountCaption(law.rows.size(), Language::German));
        EXPECT_TRUE(std::is_sorted(law.rows.begin(), law.rows.end(),
                                   [](const HolidayListRow& a, const HolidayListRow& b) {
                                       return a.sortKey < b.sortKey;
                                   }));
    }
}

// The count line of a file of many years is written from this count before any row: it
// must agree with the list in every year (row 12 before 1950, one to three Fridays the
// 13th, the law's rows and the list's own Easter before 500).
TEST(HolidayViewsList, RowCountWithoutFormattingAgreesWithTheList) {
    for (const bool law : {false, true}) {
        for (int year = 100; year <= 9999; ++year) {
            ASSERT_EQ(HolidayListRowCount(year, Language::German, law),
                      FillHolidayList(year, Language::German, 0, law).rows.size())
                << year << (law ? " with the law's rows" : "");
        }
    }
}

}  // namespace
}  // namespace qw
