#include <gtest/gtest.h>

#include "engine/holidays/anchor_offsets.h"
#include "engine/holidays/date_rule.h"
#include "engine/holidays/law/law_holiday_rows.h"
#include "engine/holidays/state_holiday_table.h"
#include "test_dates.h"

namespace qw {
namespace {

using test::D;

TEST(HolidaysDateRule, EveryKindOfRule) {
    const struct {
        const char* what;
        DateRule rule;
        int year;
        Day date;
    } cases[] = {
        // 1 May 2026 is a Friday: Sundays 3 and 10 May, Tuesday 5 May.
        {"Muttertag 2026", kSecondSundayOfMay, 2026, D(2026, 5, 10)},
        {"Maimarkt 2026", WeekdayOnOrBefore(Weekday::Tuesday, Month::May, 9), 2026, D(2026, 5, 5)},
        // 1 May 2023 is a Monday: the Tuesday is the 9th, the last day of the range.
        {"Maimarkt 2023", WeekdayOnOrBefore(Weekday::Tuesday, Month::May, 9), 2023, D(2023, 5, 9)},
        // 1 July 2026 is a Wednesday: Mondays 6, 13, 20 July.
        {"Schwoermontag 2026", WeekdayOnOrBefore(Weekday::Monday, Month::July, 23), 2026,
         D(2026, 7, 20)},
        // 1 July 2023 is a Saturday: the Monday is the 17th, the first day of the range.
        {"Schwoermontag 2023", WeekdayOnOrBefore(Weekday::Monday, Month::July, 23), 2023,
         D(2023, 7, 17)},
        // 1 October 2026 is a Thursday.
        {"Erntedankfest 2026", kFirstSundayOfOctober, 2026, D(2026, 10, 4)},
        // 31 March 2026 is a Tuesday, 31 October 2026 a Saturday.
        {"last Sunday of March 2026", kLastSundayOfMarch, 2026, D(2026, 3, 29)},
        {"last Sunday of October 2026", kLastSundayOfOctober, 2026, D(2026, 10, 25)},
        // 24 December 2026 is a Thursday; 24 December 2023 a Sunday (its own fourth Advent).
        {"4. Advent 2026", FromFourthAdvent(0), 2026, D(2026, 12, 20)},
        {"4. Advent 2023", FromFourthAdvent(0), 2023, D(2023, 12, 24)},
        {"1. Advent 2026", FromFourthAdvent(offsets::kErsterAdvent), 2026, D(2026, 11, 29)},
        {"Volkstrauertag 2026", FromFourthAdvent(offsets::kVolkstrauertag), 2026, D(2026, 11, 15)},
        // 22 November 2023 is a Wednesday (the latest), 16 November 1994 the earliest.
        {"Buss- und Bettag 2026", WednesdayBefore23November(), 2026, D(2026, 11, 18)},
        {"Buss- und Bettag 2023", WednesdayBefore23November(), 2023, D(2023, 11, 22)},
        {"Buss- und Bettag 1994", WednesdayBefore23November(), 1994, D(1994, 11, 16)},
        // Easter Sunday 2026 is 5 April by both reckonings.
        {"Karfreitag 2026", FromEaster(offsets::kKarfreitag), 2026, D(2026, 4, 3)},
        {"Pfingstmontag 2026 (catalogue)",
         FromEaster(offsets::kPfingstmontag, EasterReckoning::Gauss), 2026, D(2026, 5, 25)},
        // Year 100: Lichtenberg's rule gives 18 April, the catalogue's truncated quotient
        // 11 April (both Sundays).
        {"Ostersonntag 100", FromEaster(0), 100, D(100, 4, 18)},
        {"Ostersonntag 100 (catalogue)", FromEaster(0, EasterReckoning::Gauss), 100, D(100, 4, 11)},
        {"Unity day", Fixed(Month::October, 3), 1990, D(1990, 10, 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(DateOf(c.rule, c.year), c.date) << c.what;
}

TEST(HolidaysDateRule, BussUndBettagIsThirtyTwoDaysBeforeTheFourthAdventEveryYear) {
    // The catalogue's reading (eleven days before the first Sunday of Advent) and the
    // states' (the Wednesday before 23 November) are one day.
    const DateRule fromAdvent = FromFourthAdvent(offsets::kBussUndBettag);
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        ASSERT_EQ(DateOf(WednesdayBefore23November(), year), DateOf(fromAdvent, year)) << year;
    }
}

TEST(HolidaysDateRule, EveryStatutoryRowNamesItsLaw) {
    for (const StatutoryRow& row : StatutoryHolidayRows()) {
        EXPECT_FALSE(row.source.empty()) << row.name;
    }
    for (const law::LawRow& row : law::HolidayRows()) {
        EXPECT_FALSE(row.source.empty()) << row.name;
    }
}

}  // namespace
}  // namespace qw
