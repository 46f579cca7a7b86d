#include "engine/holidayviews/calendar_marks.h"

#include <algorithm>
#include <map>

#include "engine/holidays/holiday_catalogue.h"
#include "engine/holidays/holidays_of_year.h"

namespace qw {
namespace {

bool Contains(const std::vector<std::string>& lines, std::string_view line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

std::vector<DayMark> CalendarMarksOfYear(int year, const HolidayPlace& place,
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

    const YearHolidays ofYear = HolidaysOfYear(year, place);
    std::vector<PlaceHoliday> holidays(ofYear.begin(), ofYear.end());
    for (const PlaceHoliday& holiday : holidays) {
        DayMark& mark = markOf(holiday.day);
        // The table's own name only where the catalogue has none for the day.
        if (mark.lines.empty()) mark.lines.emplace_back(holiday.Name());
        mark.lines.push_back(TextS(TextId::PublicHolidayIn, language) + " " +
                             std::string(entryName));
        mark.kind = DayMarkKind::Statutory;
    }

    // Neujahr on a Tuesday makes 31 December a bridging day.
    if (year < 9999) {
        for (const PlaceHoliday& next : HolidaysOfYear(year + 1, place)) {
            if (next.day - 1 <= last) holidays.push_back(next);
        }
    }
    const auto isOff = [&](Day day) {
        const Weekday w = WeekdayOf(day);
        if (w == Weekday::Sunday || w == Weekday::Saturday) return true;
        return std::any_of(holidays.begin(), holidays.end(),
                           [day](const PlaceHoliday& h) { return h.day == day; });
    };
    for (const PlaceHoliday& holiday : holidays) {
        const Weekday w = WeekdayOf(holiday.day);
        if (w != Weekday::Thursday && w != Weekday::Tuesday) continue;
        const Day bridge = w == Weekday::Thursday ? holiday.day + 1 : holiday.day - 1;
        if (bridge < first || bridge > last || isOff(bridge)) continue;
        DayMark& mark = markOf(bridge);
        mark.lines.push_back(
            TextS(w == Weekday::Thursday ? TextId::BridgingDayAfter : TextId::BridgingDayBefore,
                  language) +
            " " + std::string(holiday.Name()) + " (" + ShortDate(holiday.day) + ")");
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
