/*
 * Checks two Easter calculations against a third one written out here. From year 500 all three
 * must agree; from 100 to 499 only EasterSunday has to match the reference, while
 * CatalogueEasterSunday must merely give a Sunday in the right year. The Sundays from which other
 * holidays are counted are then checked by known dates and by their range in every year from 100
 * to 9999.
 */
#include <gtest/gtest.h>

#include "engine/holidays/easter.h"
#include "test_dates.h"

namespace qw {
namespace {

using test::D;

// The anonymous Gregorian algorithm (Meeus/Jones/Butcher), as an independent reference.
Day ReferenceEaster(int y) {
    // For 2024: a = 10, b = 20, c = 24, d = 5, e = 0, f = 1, g = 6 and h = 214 % 30 = 4.
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // For 2024, h = 4, l = 5 and m = 0 give 123: 123 / 31 = 3 is the month and 123 % 31 + 1 = 31
    // the day, so 31 March.
    const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    return D(y, month, day);
}

TEST(HolidaysEaster, KnownYears) {
    const struct {
        int year;
        Day easter;
    } cases[] = {
        {2024, D(2024, 3, 31)}, {2025, D(2025, 4, 20)},
        {2000, D(2000, 4, 23)}, {1981, D(1981, 4, 19)},  // Gauss's exception: not 26 April
        {2076, D(2076, 4, 19)}, {1954, D(1954, 4, 18)},  // not 25 April
        {2049, D(2049, 4, 18)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EasterSunday(static_cast<std::int16_t>(c.year)), c.easter) << c.year;
        EXPECT_EQ(CatalogueEasterSunday(c.year), c.easter) << c.year;
    }
}

TEST(HolidaysEaster, BothRulesAgreeWithTheReferenceFrom500) {
    for (int year = 500; year <= 9999; ++year) {
        const Day reference = ReferenceEaster(year);
        ASSERT_EQ(EasterSunday(static_cast<std::int16_t>(year)), reference) << year;
        ASSERT_EQ(CatalogueEasterSunday(year), reference) << year;
    }
}

TEST(HolidaysEaster, EarlyYearsDifferButStayOnSundays) {
    int differing = 0;
    for (int year = 100; year < 500; ++year) {
        const Day lichtenberg = EasterSunday(static_cast<std::int16_t>(year));
        const Day catalogue = CatalogueEasterSunday(year);
        EXPECT_EQ(lichtenberg, ReferenceEaster(year)) << year;
        EXPECT_EQ(WeekdayOf(catalogue), Weekday::Sunday) << year;
        EXPECT_EQ(YearOf(catalogue), year);
        // The two rules must stay separate: in year 100 they give 18 April and 11 April, and
        // merging them would leave this count at zero.
        if (lichtenberg != catalogue) ++differing;
    }
    // The truncated quotient shifts the catalogue's full moon in the 2nd to 5th century.
    EXPECT_GT(differing, 0);
}

TEST(HolidaysEaster, AnchorSundays) {
    EXPECT_EQ(FourthAdvent(2023), D(2023, 12, 24));
    EXPECT_EQ(FourthAdvent(2024), D(2024, 12, 22));
    EXPECT_EQ(LastSundayOfMarch(2024), D(2024, 3, 31));
    EXPECT_EQ(LastSundayOfOctober(2024), D(2024, 10, 27));
    EXPECT_EQ(FirstSundayOfOctober(2024), D(2024, 10, 6));
    EXPECT_EQ(SecondSundayOfMay(2024), D(2024, 5, 12));
    EXPECT_EQ(WeekdayOfFirst(Year{2024}, Month::May), Weekday::Wednesday);
    EXPECT_EQ(WeekdayOfFirst(Year{2023}, Month::July), Weekday::Saturday);
    // Outside the date range no candidate can be built.
    EXPECT_EQ(FourthAdvent(99), 0);
    // Day 0 reports the failure here, whereas HolidayCatalogue throws for the same year.
    EXPECT_EQ(FourthAdvent(10000), 0);
}

TEST(HolidaysEaster, AnchorsAreTheRightSundaysEveryYear) {
    for (int year = 100; year <= 9999; ++year) {
        const Day advent = FourthAdvent(year);
        ASSERT_EQ(WeekdayOf(advent), Weekday::Sunday) << year;
        // The fourth Advent is the last Sunday before 25 December, and 18 to 24 December holds
        // exactly one Sunday.
        ASSERT_GE(advent, D(year, 12, 18));
        ASSERT_LE(advent, D(year, 12, 24));
        ASSERT_EQ(WeekdayOf(SecondSundayOfMay(year)), Weekday::Sunday);
        ASSERT_GE(DayOfMonth(SecondSundayOfMay(year)), 8);
        ASSERT_LE(DayOfMonth(SecondSundayOfMay(year)), 14);
        // In a month of 31 days the last Sunday cannot fall before the 25th, as another would
        // follow a week later.
        ASSERT_GE(DayOfMonth(LastSundayOfMarch(year)), 25);
        ASSERT_GE(DayOfMonth(LastSundayOfOctober(year)), 25);
        ASSERT_LE(DayOfMonth(FirstSundayOfOctober(year)), 7);
    }
}

}  // namespace
}  // namespace qw
