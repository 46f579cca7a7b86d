#include <gtest/gtest.h>

#include "engine/holidays/holiday_catalogue.h"
#include "engine/holidays/holiday_name_of.h"
#include "holidays_recording_sink.h"

namespace qw {
namespace {

using test::D;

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
    ASSERT_EQ(y1949.size(), 68u);
    ASSERT_EQ(y2024.size(), 68u);
    for (std::size_t i = 0; i < 68; ++i) {
        if (i == 12) continue;
        EXPECT_EQ(y1949[i].name, y2024[i].name) << i;
        EXPECT_EQ(y1949[i].remark, y2024[i].remark) << i;
    }
    EXPECT_EQ(y2024[0].name, "4. Advent");
    EXPECT_EQ(y2024[67].name, "Tag der Umwelt");
    EXPECT_EQ(y2024[67].date, D(5, 6, 2024));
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
        {2024, "Tag der Deutschen Einheit", D(3, 10, 2024), "(bundesweit)"},
        {1990, "Tag der Deutschen Einheit", D(3, 10, 1990), "(bundesweit)"},
        {1989, "Tag der Deutschen Einheit", D(17, 6, 1989), "(Westdeutschland, ab 1950-1989)"},
        {1950, "Tag der Deutschen Einheit", D(17, 6, 1950), "(Westdeutschland, ab 1950-1989)"},
        {1949, "<DELETE>", D(17, 6, 1949), "(Westdeutschland, ab 1950-1989)"},
    };
    for (const auto& c : cases) {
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
        {2024, "Aschermittwoch", D(14, 2, 2024)},
        {2024, "Valentinstag", D(14, 2, 2024)},
        {2024, "Ostersonntag", D(31, 3, 2024)},
        {2024, "Beginn der Sommerzeit / Ende der Winterzeit", D(31, 3, 2024)},
        {2024, "Beginn der Winterzeit / Ende der Sommerzeit", D(27, 10, 2024)},
        {2024, "Erntedankfest", D(6, 10, 2024)},
        {2024, "Muttertag", D(12, 5, 2024)},
        {2024, "Frankfurter Wäldchestag", D(21, 5, 2024)},
        {2024, "Herz-Jesu-Freitag", D(7, 6, 2024)},
        {2024, "Maimarktdienstag", D(7, 5, 2024)},
        {2024, "Ulmer Schwörmontag", D(22, 7, 2024)},
        {2024, "Weiber Fastnacht", D(8, 2, 2024)},
        {2024, "Rosenmontag", D(12, 2, 2024)},
        {2024, "Fastnacht", D(13, 2, 2024)},
        {2024, "Fronleichnam", D(30, 5, 2024)},
        {2024, "Buß- und Bettag", D(20, 11, 2024)},
        {2024, "Volkstrauertag", D(17, 11, 2024)},
        {2024, "Totensonntag", D(24, 11, 2024)},
        {2023, "4. Advent", D(24, 12, 2023)},
        {2023, "Heiligabend", D(24, 12, 2023)},
        {2023, "1. Advent", D(3, 12, 2023)},
        {2023, "Buß- und Bettag", D(22, 11, 2023)},
        {2023, "Maimarktdienstag", D(9, 5, 2023)},     // 1 May a Monday
        {2023, "Ulmer Schwörmontag", D(17, 7, 2023)},  // 1 July a Saturday
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Row(HolidayCatalogue(c.year, Language::German), c.name).date, c.date)
            << c.year << " " << c.name;
    }
}

TEST(HolidaysCatalogue, MaimarktAndSchwoermontagEveryYear) {
    for (int year = 100; year <= 9999; ++year) {
        const auto rows = HolidayCatalogue(year, Language::German);
        ASSERT_EQ(WeekdayNumber(rows[65].date), 3) << year;  // Tuesday
        ASSERT_GE(rows[65].date, D(3, 5, year));
        ASSERT_LE(rows[65].date, D(9, 5, year));
        ASSERT_EQ(WeekdayNumber(rows[66].date), 2) << year;  // Monday
        ASSERT_GE(rows[66].date, D(17, 7, year));
        ASSERT_LE(rows[66].date, D(23, 7, year));
    }
}

TEST(HolidaysCatalogue, RemarksFollowTheLanguage) {
    EXPECT_EQ(HolidayCatalogue(2024, Language::German)[9].remark, "(bundesweit)");
    EXPECT_EQ(HolidayCatalogue(2024, Language::English)[9].remark, "(nation wide)");
    EXPECT_EQ(HolidayCatalogue(2024, Language::English)[9].name, "Neujahr");
}

TEST(HolidaysCatalogue, YearsOutsideTheCalendarAreRefused) {
    EXPECT_THROW(HolidayCatalogue(99, Language::German), DateRangeError);
    EXPECT_THROW(HolidayCatalogue(10000, Language::German), DateRangeError);
    EXPECT_EQ(HolidayCatalogue(100, Language::German).size(), 68u);
}

TEST(HolidaysCatalogue, FridaysThe13th) {
    EXPECT_EQ(Friday13Days(2026),
              (std::vector<Day>{D(13, 2, 2026), D(13, 3, 2026), D(13, 11, 2026)}));
    EXPECT_EQ(Friday13Days(2011), (std::vector<Day>{D(13, 5, 2011)}));
    EXPECT_EQ(Friday13Days(2024), (std::vector<Day>{D(13, 9, 2024), D(13, 12, 2024)}));
    for (int year = 100; year <= 9999; ++year) {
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
        {D(24, 12, 2023), "4. Advent"},
        {D(31, 3, 2024), "Ostersonntag"},
        {D(14, 2, 2024), "Valentinstag"},
        {D(1, 5, 2008), "Maifeiertag / Tag der Arbeit"},
        {D(11, 5, 2008), "Muttertag"},
        {D(25, 3, 2016), "Karfreitag"},
        {D(3, 10, 1970), "Tag der Deutschen Einheit"},
        {D(3, 10, 1900), "Tag der Deutschen Einheit"},
        {D(17, 6, 1970), ""},
        {D(29, 9, 2024), "Fest der Erzengel Michael, Gabriel und Raphael"},
        {D(6, 10, 2024), "Erntedankfest"},
        {D(11, 11, 2024), ""},
        {D(5, 6, 2024), ""},
        {D(13, 9, 2024), ""},
        {D(21, 5, 2024), ""},  // Frankfurter Wäldchestag is no lookup row
        {D(10, 1, 2024), ""},
        {D(20, 11, 2024), "Buß- und Bettag"},
        {D(1, 1, 100), "Neujahr"},
        {D(31, 12, 9999), "Silvester"},
    };
    for (const auto& c : cases) EXPECT_EQ(HolidayNameOf(c.day), c.name) << ShortDate(c.day);
}

}  // namespace
}  // namespace qw
