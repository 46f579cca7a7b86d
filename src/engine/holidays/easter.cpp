#include "engine/holidays/easter.h"

#include "engine/core/floor_div.h"

namespace qw {
namespace {

bool IsSunday(Day d) {
    return WeekdayOf(d) == Weekday::Sunday;
}

}  // namespace

// Gauss's Easter rule in the Gregorian form with the exceptions folded in (Lichtenberg),
// counted in days of March: day 32 is 1 April.
Day EasterSunday(std::int16_t year) {
    const int x = year;
    const int k = x / 100;                                   // the century
    const int m = 15 + (3 * k + 3) / 4 - (8 * k + 13) / 25;  // lunar shift of the century
    const int s = 2 - (3 * k + 3) / 4;                       // solar shift of the century
    const int a = x % 19;                                    // place in the moon cycle, 0..18
    const int d = (19 * a + m) % 30;                         // seed of the spring full moon, 0..29
    const int r = d / 29 + (d / 28 - d / 29) * (a / 11);     // the two exceptions, 0 or 1
    const int og = 21 + d - r;               // paschal full moon as a day of March, 21..50
    const int sz = 7 - (x + x / 4 + s) % 7;  // first Sunday of March, 1..7
    const int oe = 7 - (og - sz) % 7;        // days from the full moon to the next Sunday, 1..7
    return DayFromYmd(Year{x}, Month::March, 1) +
           (og + oe - 1);  // Easter Sunday, day 22..56 of March
}

// Gauss's original rule: Easter Sunday is 22 March + d + e.
Day CatalogueEasterSunday(int year) {
    const int a = year % 19;   // place in the 19-year moon cycle
    const int b = year % 4;    // place in the leap-year cycle
    const int c = year % 7;    // place in the weekday cycle
    const int k = year / 100;  // the century
    const int q = year / 400;  // the skipped leap days are k - q
    // Truncation toward zero of (8k + 13) / 25 - 2: -1 for k = 0, 1 (the quotient is -1.48
    // and -1.16), 0 for k = 2..4. C++ division already truncates toward zero.
    const int p = (8 * k + 13 - 50) / 25;
    const int m = FloorMod(k - q + 13 - p, 30);  // lunar shift M, 0..29
    const int n = FloorMod(k - q + 4, 7);        // solar shift N, 0..6
    int d = (19 * a + m) % 30;  // days from 21 March to the paschal full moon, 0..29
    // The two exceptions keep Easter on or before 25 April.
    if (d == 29) {
        d = 28;
    } else if (d == 28 && a > 10) {
        d = 27;
    }
    const int e = (2 * b + 4 * c + 6 * d + n) % 7;  // days on to the Sunday after it, 0..6
    return DayFromYmd(Year{year}, Month::March, 22) + d + e;
}

Weekday WeekdayOfFirst(Year year, Month month) {
    return WeekdayOf(DayFromYmd(year, month, 1));
}

Day LastSundayOfMarch(int year) {
    for (int day = 31; day >= 20; --day) {
        const Day d = DayFromYmd(Year{year}, Month::March, day);
        if (IsSunday(d)) return d;
    }
    return 0;
}

Day LastSundayOfOctober(int year) {
    for (int day = 31; day >= 20; --day) {
        const Day d = DayFromYmd(Year{year}, Month::October, day);
        if (IsSunday(d)) return d;
    }
    return 0;
}

Day FirstSundayOfOctober(int year) {
    for (int day = 1; day <= 16; ++day) {
        const Day d = DayFromYmd(Year{year}, Month::October, day);
        if (IsSunday(d)) return d;
    }
    return 0;
}

Day SecondSundayOfMay(int year) {
    int found = 0;
    for (int day = 1; day <= 31; ++day) {
        const Day d = DayFromYmd(Year{year}, Month::May, day);
        if (IsSunday(d) && ++found == 2) return d;
    }
    return 0;
}

Day FourthAdvent(int year) {
    // Candidates outside the date range cannot be built: no date.
    if (year < kFirstYear || year > kLastYear) return 0;
    for (int day = 24; day >= 1; --day) {
        const Day d = DayFromYmd(Year{year}, Month::December, day);
        if (IsSunday(d)) return d;
    }
    return 0;
}

}  // namespace qw
