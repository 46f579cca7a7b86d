#include "engine/stats/holiday_days.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "engine/core/floor_div.h"
#include "engine/holidays/easter_years.h"
#include "engine/holidays/holidays_of_year.h"
#include "engine/holidays/state_holiday_table.h"
#include "engine/stats/year_cycle.h"

namespace qw {
namespace {

// The weekday index of day `doy` (1 = 1 January) in a year of class c.
constexpr std::size_t WeekdayIndexInClass(int c, int doy) {
    return static_cast<std::size_t>(
        FloorMod(static_cast<int>(IndexOf(Jan1WeekdayOfClass(c))) + doy - 1, 7));
}

// 1 March is day 1 of March; Easter-bound days are found from there.
constexpr int MarchDayOf(Month month, int day) {
    return DayOfYear(month, day, false) - DayOfYear(Month::March, 1, false) + 1;
}

// The fixed dates (month, day) the state counts in every year of a run, gathered once for
// the loops below.
struct FixedDates {
    std::array<std::pair<Month, int>, kStateHolidaySlotCount> dates{};
    int count = 0;
    const std::pair<Month, int>* begin() const { return dates.data(); }
    const std::pair<Month, int>* end() const { return dates.data() + count; }
};

FixedDates FixedDatesOf(StateId state, int year) {
    FixedDates fixed;
    for (const StatutoryRow& row : StatutoryHolidayRows()) {
        if (row.rule.kind == DateRuleKind::Fixed && row.KeptIn(state, year)) {
            fixed.dates[static_cast<std::size_t>(fixed.count++)] = {row.rule.month, row.rule.day};
        }
    }
    return fixed;
}

// The last year of the run that starts at firstYear in which the same rows are in force.
int LastYearWithSameRows(int firstYear, int lastYear) {
    int end = lastYear;
    for (const StatutoryRow& row : StatutoryHolidayRows()) {
        if (row.years.first != kNoYearLimit && row.years.first > firstYear) {
            end = std::min(end, row.years.first - 1);
        }
        if (row.years.last != kNoYearLimit && row.years.last >= firstYear) {
            end = std::min(end, row.years.last);
        }
    }
    return end;
}

// firstYear..lastYear with the same rows in force in every year.
void AddRunOfYears(int firstYear, int lastYear, StateId state, WeekdayCounts& counts) {
    const YearClassCounts classes = CountYearClasses(firstYear, lastYear);
    const std::int64_t years = static_cast<std::int64_t>(lastYear) - firstYear + 1;
    const FixedDates fixedDates = FixedDatesOf(state, firstYear);
    for (const StatutoryRow& row : StatutoryHolidayRows()) {
        if (!row.KeptIn(state, firstYear)) continue;
        const DateRule& rule = row.rule;
        switch (rule.kind) {
            case DateRuleKind::Fixed:
                // Its weekday follows from the weekday of 1 January and the leap day.
                for (int c = 0; c < kYearClassCount; ++c) {
                    const int doy = DayOfYear(rule.month, rule.day, IsLeapClass(c));
                    counts[WeekdayIndexInClass(c, doy)] += classes[static_cast<std::size_t>(c)];
                }
                break;
            case DateRuleKind::EasterOffset: {
                // Easter is a Sunday, so the day keeps its weekday every year; it shares a
                // day with a fixed-date holiday in the years Easter falls on the one day
                // that puts it there. Easter-bound offsets never reach back into February.
                const auto w = static_cast<std::size_t>(FloorMod(rule.offset, 7));
                counts[w] += years;
                for (const auto& [month, day] : fixedDates) {
                    if (month < Month::March) continue;
                    counts[w] -=
                        CountEasterYears(MarchDayOf(month, day) - rule.offset, firstYear, lastYear);
                }
                break;
            }
            case DateRuleKind::WeekdayOnOrBefore: {
                // The weekday on or before a day of the year, then moved by the offset: its
                // day of the year, like a fixed date's weekday, follows from the class.
                const int weekday = static_cast<int>(IndexOf(rule.weekday));
                const auto w = static_cast<std::size_t>(FloorMod(weekday + rule.offset, 7));
                for (int c = 0; c < kYearClassCount; ++c) {
                    const bool leap = IsLeapClass(c);
                    const int anchor = DayOfYear(rule.month, rule.day, leap);
                    const int doy =
                        anchor -
                        FloorMod(static_cast<int>(WeekdayIndexInClass(c, anchor)) - weekday, 7) +
                        rule.offset;
                    if (doy < 1 || doy > (leap ? 366 : 365)) continue;  // in another year
                    bool shared = false;
                    for (const auto& [month, day] : fixedDates) {
                        shared = shared || DayOfYear(month, day, leap) == doy;
                    }
                    if (!shared) counts[w] += classes[static_cast<std::size_t>(c)];
                }
                break;
            }
        }
    }
}

}  // namespace

void AddWholeYearHolidays(int firstYear, int lastYear, const HolidayPlace& place,
                          WeekdayCounts& counts) {
    if (const auto* region = std::get_if<law::RegionId>(&place)) {
        for (int year = firstYear; year <= lastYear; ++year) {
            for (const PlaceHoliday& h : HolidaysOfYear(year, *region)) {
                ++counts[IndexOf(WeekdayOf(h.day))];
            }
        }
        return;
    }
    const StateId entry = std::get<StateId>(place);
    // Rows that begin or end within the run split it.
    while (firstYear <= lastYear) {
        const int runEnd = LastYearWithSameRows(firstYear, lastYear);
        AddRunOfYears(firstYear, runEnd, entry, counts);
        firstYear = runEnd + 1;
    }
}

}  // namespace qw
