#include <gtest/gtest.h>

#include "engine/holidays/easter.h"
#include "holidays_recording_sink.h"

namespace qw {
namespace {

using test::D;

// The anonymous Gregorian algorithm (Meeus/Jones/Butcher), as an independent reference.
Day ReferenceEaster(int y) {
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    return D(day, month, y);
}

TEST(HolidaysEaster, KnownYears) {
    const struct {
        int year;
        Day easter;
    } cases[] = {
        {2024, D(31, 3, 2024)}, {2025, D(20, 4, 2025)},
        {2000, D(23, 4, 2000)}, {1981, D(19, 4, 1981)},  // Gauss's exception: not 26 April
        {2076, D(19, 4, 2076)}, {1954, D(18, 4, 1954)},  // not 25 April
        {2049, D(18, 4, 2049)},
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
        EXPECT_EQ(WeekdayNumber(catalogue), 1) << year;
        EXPECT_EQ(YearOf(catalogue), year);
        if (lichtenberg != catalogue) ++differing;
    }
    // The truncated quotient shifts the catalogue's full moon in the 2nd to 5th century.
    EXPECT_GT(differing, 0);
}

TEST(HolidaysEaster, AnchorSundays) {
    EXPECT_EQ(FourthAdvent(2023), D(24, 12, 2023));
    EXPECT_EQ(FourthAdvent(2024), D(22, 12, 2024));
    EXPECT_EQ(LastSundayOfMarch(2024), D(31, 3, 2024));
    EXPECT_EQ(LastSundayOfOctober(2024), D(27, 10, 2024));
    EXPECT_EQ(FirstSundayOfOctober(2024), D(6, 10, 2024));
    EXPECT_EQ(SecondSundayOfMay(2024), D(12, 5, 2024));
    EXPECT_EQ(WeekdayOfFirst(5, 2024), 3);
    EXPECT_EQ(WeekdayOfFirst(7, 2023), 6);
    // Outside the date range no candidate can be built.
    EXPECT_EQ(FourthAdvent(99), 0);
    EXPECT_EQ(FourthAdvent(10000), 0);
}

TEST(HolidaysEaster, AnchorsAreTheRightSundaysEveryYear) {
    for (int year = 100; year <= 9999; ++year) {
        const Day advent = FourthAdvent(year);
        ASSERT_EQ(WeekdayNumber(advent), 1) << year;
        ASSERT_GE(advent, D(18, 12, year));
        ASSERT_LE(advent, D(24, 12, year));
        ASSERT_EQ(WeekdayNumber(SecondSundayOfMay(year)), 1);
        ASSERT_GE(DayOfMonth(SecondSundayOfMay(year)), 8);
        ASSERT_LE(DayOfMonth(SecondSundayOfMay(year)), 14);
        ASSERT_GE(DayOfMonth(LastSundayOfMarch(year)), 25);
        ASSERT_GE(DayOfMonth(LastSundayOfOctober(year)), 25);
        ASSERT_LE(DayOfMonth(FirstSundayOfOctober(year)), 7);
    }
}

}  // namespace
}  // namespace qw
