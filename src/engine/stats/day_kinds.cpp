#include "engine/stats/day_kinds.h"

#include <algorithm>

#include "engine/holidays/holidays_of_year.h"

namespace qw {

std::vector<DayKind> DayKindsOf(Day first, Day last, const HolidayPlace& place,
                                const CountOptions& options) {
    std::vector<DayKind> kinds;
    if (last < first) return kinds;
    CheckedDay(first);
    CheckedDay(last);
    const WeekdaySet week = WorkingWeek(options);
    kinds.reserve(static_cast<std::size_t>(last - first) + 1);
    Weekday w = WeekdayOf(first);
    for (Day d = first; d <= last; ++d, w = NextWeekday(w)) {
        kinds.push_back(week.Has(w) ? DayKind::Workday : DayKind::OffWeekday);
    }
    const auto at = [&](Day d) -> DayKind& { return kinds[static_cast<std::size_t>(d - first)]; };
    for (int year = YearOf(first), lastYear = YearOf(last); year <= lastYear; ++year) {
        for (const PlaceHoliday& h : HolidaysOfYear(year, place)) {
            if (h.day >= first && h.day <= last && at(h.day) == DayKind::Workday) {
                at(h.day) = DayKind::Holiday;
            }
        }
    }
    const WorkingPattern* pattern = options.Pattern();
    if (pattern == nullptr) return kinds;
    const auto mark = [&](DayKind kind) {
        return [&at, kind](Day a, Day b) {
            for (Day d = a; d <= b; ++d) {
                if (at(d) == DayKind::Workday) at(d) = kind;
            }
        };
    };
    // Closing first: it outranks an absence on the same day. Only the ranges that meet
    // first..last are looked at, so a year of a long absence file costs its own days.
    ForEachPieceIn(pattern->Closing(), first, last, mark(DayKind::Closing));
    ForEachPieceIn(pattern->Absences(), first, last, mark(DayKind::Absence));
    for (const Day d : pattern->HalfDayDatesIn(first, last)) {
        if (at(d) == DayKind::Workday) at(d) = DayKind::HalfDay;
    }
    return kinds;
}

std::vector<DayKind> DayKindsOfYear(int year, const HolidayPlace& place,
                                    const CountOptions& options) {
    return DayKindsOf(DayFromYmd(Year{year}, Month::January, 1),
                      DayFromYmd(Year{year}, Month::December, 31), place, options);
}

}  // namespace qw
