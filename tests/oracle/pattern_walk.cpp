#include "oracle/pattern_walk.h"

#include <algorithm>
#include <optional>

#include "engine/holidays/holidays_of_year.h"

namespace qw {
namespace {

struct Day1 {
    bool working = false;
    bool half = false;
    bool closing = false;
    bool absence = false;
    bool homeOffice = false;
};

bool AnyCovers(const std::vector<NamedDayRange>& events, Day d) {
    return std::any_of(events.begin(), events.end(),
                       [d](const NamedDayRange& e) { return e.days.Contains(d); });
}

WeekdaySet WeekOf(const CountOptions& options, bool forBridging) {
    const WorkingPattern* p = options.Pattern();
    if (p != nullptr && p->Parts().week) return *p->Parts().week;
    if (forBridging || !options.sixDayWeek) return WeekdaySet::MondayToFriday();
    return WeekdaySet::MondayToSaturday();
}

Day1 Look(Day d, const HolidayPlace& place, const CountOptions& options) {
    Day1 look;
    if (!WeekOf(options, false).Has(WeekdayOf(d)) || IsHoliday(d, place)) return look;
    const WorkingPattern* p = options.Pattern();
    if (p == nullptr) {
        look.working = true;
        return look;
    }
    const WorkingPatternParts& parts = p->Parts();
    if (std::any_of(parts.closing.begin(), parts.closing.end(),
                    [d](const DayRange& r) { return r.Contains(d); })) {
        look.closing = true;
        return look;
    }
    if (AnyCovers(parts.absences, d)) {
        look.absence = true;
        return look;
    }
    look.working = true;
    const Ymd ymd = YmdFromDay(d);
    look.half =
        std::find(parts.halfDays.begin(), parts.halfDays.end(), d) != parts.halfDays.end() ||
        std::find(parts.recurringHalfDays.begin(), parts.recurringHalfDays.end(),
                  RecurringDay{ymd.month, ymd.day}) != parts.recurringHalfDays.end();
    look.homeOffice = AnyCovers(parts.homeOffice, d);
    return look;
}

}  // namespace

PatternWalk WalkPattern(Day first, Day last, const HolidayPlace& place,
                        const CountOptions& options) {
    PatternWalk walk;
    const WeekdaySet bridgingWeek = WeekOf(options, true);
    for (Day d = first; d <= last; ++d) {
        const Day1 look = Look(d, place, options);
        if (look.working) {
            ++walk.workdays;
            walk.halves += look.half ? 1 : 2;
        }
        walk.halfDays += look.half ? 1 : 0;
        walk.closingDays += look.closing ? 1 : 0;
        walk.absenceDays += look.absence ? 1 : 0;
        walk.homeOfficeDays += look.homeOffice ? 1 : 0;
        if (IsHoliday(d, place)) {
            const Weekday w = WeekdayOf(d);
            const Weekday n = NextWeekday(w), p = PreviousWeekday(w);
            if (!bridgingWeek.Has(w)) continue;
            if (bridgingWeek.Has(n) && !bridgingWeek.Has(NextWeekday(n))) ++walk.bridgingDays;
            if (bridgingWeek.Has(p) && !bridgingWeek.Has(PreviousWeekday(p))) ++walk.bridgingDays;
        }
    }
    return walk;
}

std::optional<Day> WalkWorkdays(Day start, std::int64_t count, bool forward,
                                const HolidayPlace& place, const CountOptions& options) {
    if (count == 0) return start;
    std::int64_t halves = 0;
    for (Day d = start; d >= kMinDay && d <= kMaxDay; d += forward ? 1 : -1) {
        const Day1 look = Look(d, place, options);
        if (look.working) halves += look.half ? 1 : 2;
        if (halves >= 2 * count) return d;
    }
    return std::nullopt;
}

}  // namespace qw
