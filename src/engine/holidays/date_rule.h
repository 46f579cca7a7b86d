#pragma once
// How the date of a holiday or notable day is found in a year. Every table of the engine
// (the selector's fixed table, the law by year, the catalogue of a year) states its dates
// with these rules, and DateOf is the one place that computes them.

#include <cstdint>

#include "engine/core/date.h"

namespace qw {

// The two Easter computations the tables use; they agree for every year 500..9999.
enum class EasterReckoning : unsigned char {
    Lichtenberg,  // EasterSunday: the selector's table and the law by year
    Gauss,        // CatalogueEasterSunday: the catalogue and HolidayNameOf
};

enum class DateRuleKind : unsigned char {
    Fixed,              // day and month
    EasterOffset,       // days from Easter Sunday by `easter`
    WeekdayOnOrBefore,  // `weekday` on or before day and month, then `offset` days on
};

struct DateRule {
    DateRuleKind kind = DateRuleKind::Fixed;
    Month month = Month::January;
    int day = 0;
    int offset = 0;
    Weekday weekday = Weekday::Sunday;
    EasterReckoning easter = EasterReckoning::Lichtenberg;
    constexpr bool operator==(const DateRule&) const = default;
};

constexpr DateRule Fixed(Month month, int day) {
    return {DateRuleKind::Fixed, month, day, 0, Weekday::Sunday, EasterReckoning::Lichtenberg};
}
constexpr DateRule FromEaster(int offset, EasterReckoning easter = EasterReckoning::Lichtenberg) {
    return {DateRuleKind::EasterOffset, Month::January, 0, offset, Weekday::Sunday, easter};
}
// A weekday within the seven days that end on day and month: the second Sunday of May is
// the Sunday on or before 14 May, the last Sunday of March the one on or before 31 March.
constexpr DateRule WeekdayOnOrBefore(Weekday weekday, Month month, int day, int offset = 0) {
    return {DateRuleKind::WeekdayOnOrBefore, month, day, offset, weekday,
            EasterReckoning::Lichtenberg};
}
// The Sunday on or before 24 December, and the days counted from it.
constexpr DateRule FromFourthAdvent(int offset) {
    return WeekdayOnOrBefore(Weekday::Sunday, Month::December, 24, offset);
}
// Buß- und Bettag, the Wednesday 11 days before the first Sunday of Advent.
constexpr DateRule WednesdayBefore23November() {
    return WeekdayOnOrBefore(Weekday::Wednesday, Month::November, 22);
}

// The anchor Sundays inside a month.
inline constexpr DateRule kSecondSundayOfMay = WeekdayOnOrBefore(Weekday::Sunday, Month::May, 14);
inline constexpr DateRule kFirstSundayOfOctober =
    WeekdayOnOrBefore(Weekday::Sunday, Month::October, 7);
inline constexpr DateRule kLastSundayOfMarch = WeekdayOnOrBefore(Weekday::Sunday, Month::March, 31);
inline constexpr DateRule kLastSundayOfOctober =
    WeekdayOnOrBefore(Weekday::Sunday, Month::October, 31);

// The date of the rule in `year`, on the proleptic calendar (no range check).
Day DateOf(const DateRule& rule, int year);

}  // namespace qw
