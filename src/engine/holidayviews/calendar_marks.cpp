#include "engine/holidayviews/calendar_marks.h"

#include <algorithm>
#include <map>

#include "engine/holidays/holiday_catalogue.h"

namespace qw {
namespace {

bool Contains(const std::vector<std::string>& lines, std::string_view line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

std::vector<DayMark> CalendarMarksOfYear(int year, const HolidayRules& rules,
                                         std::string_view entryName, Language language) {
    const Day first = DayFromYmd(Year{year}, Month::January, 1);
    const Day last = DayFromYmd(Year{year}, Month::December, 31);
    std::map<Day, DayMark> marks;
    const auto markOf = [&](Day day) -> DayMark& {
        DayMark& mark = marks[day];
        mark.day = day;
        return mark;
    };

    for (const HolidayEntry& entry : HolidayCatalogue(year, language)) {
        if (entry.name == kDeletedHolidayName) continue;
        DayMark& mark = markOf(entry.date);
        if (!Contains(mark.lines, entry.name)) mark.lines.push_back(entry.name);
    }

    std::vector<StatutoryHoliday> holidays = StatutoryHolidaysOfYear(year, rules);
    for (const StatutoryHoliday& holiday : holidays) {
        DayMark& mark = markOf(holiday.date);
        // The table's own name only where the catalogue has none for the day.
        if (mark.lines.empty()) mark.lines.emplace_back(holiday.name);
        mark.lines.push_back(TextS(TextId::PublicHolidayIn, language) + " " +
                             std::string(entryName));
        mark.kind = DayMarkKind::Statutory;
    }

    // Neujahr on a Tuesday makes 31 December a bridging day.
    if (year < 9999) {
        for (const StatutoryHoliday& next : StatutoryHolidaysOfYear(year + 1, rules)) {
            if (next.date - 1 <= last) holidays.push_back(next);
        }
    }
    const auto isOff = [&](Day day) {
        const Weekday w = WeekdayOf(day);
        if (w == Weekday::Sunday || w == Weekday::Saturday) return true;
        return std::any_of(holidays.begin(), holidays.end(),
                           [day](const StatutoryHoliday& h) { return h.date == day; });
    };
    for (const StatutoryHoliday& holiday : holidays) {
        const Weekday w = WeekdayOf(holiday.date);
        if (w != Weekday::Thursday && w != Weekday::Tuesday) continue;
        const Day bridge = w == Weekday::Thursday ? holiday.date + 1 : holiday.date - 1;
        if (bridge < first || bridge > last || isOff(bridge)) continue;
        DayMark& mark = markOf(bridge);
        mark.lines.push_back(
            TextS(w == Weekday::Thursday ? TextId::BridgingDayAfter : TextId::BridgingDayBefore,
                  language) +
            " " + std::string(holiday.name) + " (" + ShortDate(holiday.date) + ")");
        mark.kind = DayMarkKind::Bridging;
    }

    std::vector<DayMark> result;
    result.reserve(marks.size());
    for (auto& [day, mark] : marks) {
        if (day >= first && day <= last) result.push_back(std::move(mark));
    }
    return result;
}

}  // namespace qw
