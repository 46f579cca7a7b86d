/*
 * Checks the holiday catalogue of a year, a list of 68 rows whose positions stay the same from
 * year to year, so tests reach a row by index or, through Row, by name. Row 12 is tested apart
 * because its name, date and remark depend on the year. The list of Fridays the 13th and the
 * lookup from a day to one name follow. That lookup has rows and rules of its own, so a day can
 * carry another name there than in the catalogue.
 */
#include <gtest/gtest.h>

#include "engine/holidays/holiday_catalogue.h"
#include "engine/holidays/holiday_name_of.h"
#include "test_dates.h"

namespace qw {
namespace {

using test::D;

// Returns a reference into the caller's list, which must not be empty and must outlive the use of
// the result. A missing name records a failure and yields the first row, so the caller's
// comparison still has something to read and the remaining cases run.
const HolidayEntry& Row(const std::vector<HolidayEntry>& rows, const std::string& name) {
    for (const HolidayEntry& e : rows) {
        if (e.name == name) return e;
    }
    ADD_FAILURE() << "no row " << name;
    return rows.front();
}

TEST(HolidaysCatalogue, SixtyEightRowsAndOnlyRow12DependsOnTheYear) {
    const auto y1949 = HolidayCatalogue(1949, Language::German);
    const auto y2024 = HolidayCatalogue(2024, Language::German);
    // ASSERT stops the test here, because the loop below indexes both lists up to 67.
    ASSERT_EQ(y1949.size(), 68u);
    ASSERT_EQ(y2024.size(), 68u);
    for (std::size_t i = 0; i < 68; ++i) {
        if (i == 12) continue;
        EXPECT_EQ(y1949[i].name, y2024[i].name) << i;
        EXPECT_EQ(y1949[i].remark, y2024[i].remark) << i;
    }
    EXPECT_EQ(y2024[0].name, "4. Advent");
    EXPECT_EQ(y2024[67].name, "Tag der Umwelt");
    EXPECT_EQ(y2024[67].date, D(2024, 6, 5));
    EXPECT_EQ(y2024[63].remark,
              "Sankt Martin / Beginn der neuen Karnevals-/Fastnachtssession (Rhein/Main Gebiet)");
    // The entries are replaced, not appended.
    std::vector<HolidayEntry> entries(5);
    GetHolidayCatalogue(2024, Language::German, entries);
    EXPECT_EQ(entries, y2024);
}

TEST(HolidaysCatalogue, Row12ByYear) {
    const struct {
        int year;
        const char* name;
        Day date;
        const char* remark;
    } cases[] = {
        {2024, "Tag der Deutschen Einheit", D(2024, 10, 3), "(bundesweit)"},
        {1990, "Tag der Deutschen Einheit", D(1990, 10, 3), "(bundesweit)"},
        {1989, "Tag der Deutschen Einheit", D(1989, 6, 17), "(Westdeutschland, ab 1950-1989)"},
        {1950, "Tag der Deutschen Einheit", D(1950, 6, 17), "(Westdeutschland, ab 1950-1989)"},
        {1949, "<DELETE>", D(1949, 6, 17), "(Westdeutschland, ab 1950-1989)"},
    };
    for (const auto& c : cases) {
        // Copies the row, since the list it comes from is gone at the end of this statement. In
        // 1949 the row stays in place under the name "<DELETE>", so the rows after it keep their
        // indices.
        const HolidayEntry row = HolidayCatalogue(c.year, Language::German)[12];
        EXPECT_EQ(row.name, c.name) << c.year;
        EXPECT_EQ(row.date, c.date) << c.year;
        EXPECT_EQ(row.remark, c.remark) << c.year;
    }
    EXPECT_EQ(HolidayCatalogue(1970, Language::English)[12].remark,
              "(West-Germany, since 1950 to 1989)");
}

TEST(HolidaysCatalogue, DatesOfMovableRows) {
    const struct {
        int year;
        const char* name;
        Day date;
    } cases[] = {
        {2024, "Aschermittwoch", D(2024, 2, 14)},
        {2024, "Valentinstag", D(2024, 2, 14)},
        {2024, "Ostersonntag", D(2024, 3, 31)},
        {2024, "Beginn der Sommerzeit / Ende der Winterzeit", D(2024, 3, 31)},
        {2024, "Beginn der Winterzeit / Ende der Sommerzeit", D(2024, 10, 27)},
        {2024, "Erntedankfest", D(2024, 10, 6)},
        {2024, "Muttertag", D(2024, 5, 12)},
        {2024, "Frankfurter Wäldchestag", D(2024, 5, 21)},
        {2024, "Herz-Jesu-Freitag", D(2024, 6, 7)},
        {2024, "Maimarktdienstag", D(2024, 5, 7)},
        {2024, "Ulmer Schwörmontag", D(2024, 7, 22)},
        {2024, "Weiber Fastnacht", D(2024, 2, 8)},
        {2024, "Rosenmontag", D(2024, 2, 12)},
        {2024, "Fastnacht", D(2024, 2, 13)},
        {2024, "Fronleichnam", D(2024, 5, 30)},
        {2024, "Buß- und Bettag", D(2024, 11, 20)},
        {2024, "Volkstrauertag", D(2024, 11, 17)},
        {2024, "Totensonntag", D(2024, 11, 24)},
        {2023, "4. Advent", D(2023, 12, 24)},
        {2023, "Heiligabend", D(2023, 12, 24)},
        {2023, "1. Advent", D(2023, 12, 3)},
        {2023, "Buß- und Bettag", D(2023, 11, 22)},
        {2023, "Maimarktdienstag", D(2023, 5, 9)},     // 1 May a Monday
        {2023, "Ulmer Schwörmontag", D(2023, 7, 17)},  // 1 July a Saturday
    };
    for (const auto& c : cases) {
        // Row's reference points into a temporary list that lives until the comparison is done;
        // keeping the reference in a variable first would leave it dangling.
        EXPECT_EQ(Row(HolidayCatalogue(c.year, Language::German), c.name).date, c.date)
            << c.year << " " << c.name;
    }
}

TEST(HolidaysCatalogue, MaimarktAndSchwoermontagEveryYear) {
    for (int year = 100; year <= 9999; ++year) {
        const auto rows = HolidayCatalogue(year, Language::German);
        // Seven consecutive days hold each weekday once, so the weekday and the two bounds
        // together fix the date: the one Tuesday from 3 to 9 May here, the one Monday from 17 to
        // 23 July below.
        ASSERT_EQ(WeekdayOf(rows[65].date), Weekday::Tuesday) << year;
        ASSERT_GE(rows[65].date, D(year, 5, 3));
        ASSERT_LE(rows[65].date, D(year, 5, 9));
        ASSERT_EQ(WeekdayOf(rows[66].date), Weekday::Monday) << year;
        ASSERT_GE(rows[66].date, D(year, 7, 17));
        ASSERT_LE(rows[66].date, D(year, 7, 23));
    }
}

TEST(HolidaysCatalogue, RemarksFollowTheLanguage) {
    EXPECT_EQ(HolidayCatalogue(2024, Language::German)[9].remark, "(bundesweit)");
    EXPECT_EQ(HolidayCatalogue(2024, Language::English)[9].remark, "(nation wide)");
    // The language changes the remark only; the name stays German.
    EXPECT_EQ(HolidayCatalogue(2024, Language::English)[9].name, "Neujahr");
}

TEST(HolidaysCatalogue, YearsOutsideTheCalendarAreRefused) {
    EXPECT_THROW(HolidayCatalogue(99, Language::German), DateRangeError);
    EXPECT_THROW(HolidayCatalogue(10000, Language::German), DateRangeError);
    EXPECT_EQ(HolidayCatalogue(100, Language::German).size(), 68u);
}

TEST(HolidaysCatalogue, FridaysThe13th) {
    EXPECT_EQ(Friday13Days(2026),
              (std::vector<Day>{D(2026, 2, 13), D(2026, 3, 13), D(2026, 11, 13)}));
    EXPECT_EQ(Friday13Days(2011), (std::vector<Day>{D(2011, 5, 13)}));
    EXPECT_EQ(Friday13Days(2024), (std::vector<Day>{D(2024, 9, 13), D(2024, 12, 13)}));
    for (int year = 100; year <= 9999; ++year) {
        // Every Gregorian year has between one and three of them. Three occur in 2026, where a
        // February of 28 days puts 13 February and 13 March on the same weekday.
        const std::size_t n = Friday13Days(year).size();
        ASSERT_GE(n, 1u) << year;
        ASSERT_LE(n, 3u) << year;
    }
}

TEST(HolidaysNameOf, FirstRowOfTheLookupWins) {
    const struct {
        Day day;
        const char* name;
    } cases[] = {
        {D(2023, 12, 24), "4. Advent"},
        {D(2024, 3, 31), "Ostersonntag"},
        {D(2024, 2, 14), "Valentinstag"},
        {D(2008, 5, 1), "Maifeiertag / Tag der Arbeit"},
        {D(2008, 5, 11), "Muttertag"},
        {D(2016, 3, 25), "Karfreitag"},
        {D(1970, 10, 3), "Tag der Deutschen Einheit"},
        {D(1900, 10, 3), "Tag der Deutschen Einheit"},
        {D(1970, 6, 17), ""},
        {D(2024, 9, 29), "Fest der Erzengel Michael, Gabriel und Raphael"},
        {D(2024, 10, 6), "Erntedankfest"},
        {D(2024, 11, 11), ""},
        {D(2024, 6, 5), ""},
        {D(2024, 9, 13), ""},
        {D(2024, 5, 21), ""},  // Frankfurter Wäldchestag is no lookup row
        {D(2024, 1, 10), ""},
        {D(2024, 11, 20), "Buß- und Bettag"},
        {D(100, 1, 1), "Neujahr"},
        {D(9999, 12, 31), "Silvester"},
    };
    // Where holidays coincide, the order of the lookup's rows decides: 24 December 2023 is also
    // Heiligabend but answers "4. Advent", and 14 February 2024 is also Aschermittwoch but answers
    // "Valentinstag". The lookup sets no first year for 3 October, which is named even in 1900,
    // whereas the catalogue's row 12 switches dates in 1990.
    for (const auto& c : cases) EXPECT_EQ(HolidayNameOf(c.day), c.name) << ShortDate(c.day);
}

}  // namespace
}  // namespace qw
