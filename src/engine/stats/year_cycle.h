#pragma once
// The Gregorian calendar repeats every 400 years (146,097 days, exactly 20,871 weeks). A
// year's weekdays follow from two facts, the weekday of 1 January and whether it is a leap
// year; how many years of a run have each combination is read from a table of one cycle.

#include <array>
#include <cstdint>

#include "engine/core/calendar_types.h"

namespace qw {

// A year's class: weekday of 1 January and leap year.
inline constexpr int kYearClassCount = 14;
constexpr int YearClassOf(Weekday jan1, bool leap) {
    return static_cast<int>(IndexOf(jan1)) * 2 + (leap ? 1 : 0);
}
constexpr Weekday Jan1WeekdayOfClass(int yearClass) {
    return static_cast<Weekday>(yearClass / 2);
}
constexpr bool IsLeapClass(int yearClass) {
    return yearClass % 2 == 1;
}

// Days by weekday, indexed by IndexOf(Weekday).
using WeekdayCounts = std::array<std::int64_t, 7>;

using YearClassCounts = std::array<std::int64_t, kYearClassCount>;

// The years of each class among firstYear..lastYear (all zero when lastYear < firstYear).
YearClassCounts CountYearClasses(int firstYear, int lastYear);

// The day of the year (1 = 1 January) of `month`, `day` in a year of the given leap kind.
constexpr int DayOfYear(Month month, int day, bool leap) {
    constexpr int kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return kBefore[MonthNumber(month) - 1] + day + (leap && month > Month::February ? 1 : 0);
}

}  // namespace qw
