#include "engine/holidays/easter.h"

#include "engine/core/floor_div.h"
#include "engine/holidays/date_rule.h"

namespace qw {

Day EasterSunday(std::int16_t year) {
    return DayFromYmd(Year{year}, Month::March, 1) + (EasterMarchDay(year) - 1);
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
    return DateOf(kLastSundayOfMarch, year);
}

Day LastSundayOfOctober(int year) {
    return DateOf(kLastSundayOfOctober, year);
}

Day FirstSundayOfOctober(int year) {
    return DateOf(kFirstSundayOfOctober, year);
}

Day SecondSundayOfMay(int year) {
    return DateOf(kSecondSundayOfMay, year);
}

Day FourthAdvent(int year) {
    // Outside the date range there is no date to give.
    if (year < kFirstYear || year > kLastYear) return 0;
    return DateOf(FromFourthAdvent(0), year);
}

}  // namespace qw
