#include "engine/holidayviews/calendar_marks.h"

#include <algorithm>
#include <map>

#include "engine/holidays/holiday_catalogue.h"
#include "engine/holidays/holidays_of_year.h"
#include "engine/stats/count_options.h"

namespace qw {
namespace {

bool Contains(const std::vector<std::string>& lines, std::string_view line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// "Abwesend: Urlaub"; an event without a name gives the word alone.
std::string NamedLine(TextId id, const std::string& names, Language language) {
    std::string line = TextS(id, language);
    if (!names.empty()) line += ": " + names;
    return line;
}

class MarksOfDays {
  public:
    // A day's mark, made with `kind` or raised to it.
    DayMark& Mark(Day day, DayMarkKind kind) {
        const auto [it, made] = marks_.try_emplace(day);
        DayMark& mark = it->second;
        mark.day = day;
        if (made || kind > mark.kind) mark.kind = kind;
        return mark;
    }
    std::vector<DayMark> Within(Day first, Day last) && {
        std::vector<DayMark> result;
        result.reserve(marks_.size());
        for (auto& [day, mark] : marks_) {
            if (day >= first && day <= last) result.push_back(std::move(mark));
        }
        return result;
    }

  private:
    std::map<Day, DayMark> marks_;
};

// The pattern's own lines of every day of first..last.
void AddPatternMarks(Day first, Day last, const WorkingPattern& pattern, WeekdaySet week,
                     const std::vector<Day>& holidayDays, Language language, MarksOfDays& marks) {
    const bool ownWeek = pattern.Parts().week.has_value();
    Weekday w = WeekdayOf(first);
    for (Day d = first; d <= last; ++d, w = NextWeekday(w)) {
        const bool working = week.Has(w);
        const bool holiday = std::binary_search(holidayDays.begin(), holidayDays.end(), d);
        if (pattern.IsClosing(d)) {
            marks.Mark(d, DayMarkKind::Closing)
                .lines.push_back(TextS(TextId::MarkClosing, language));
        }
        if (const NamedSegment* absence = pattern.AbsenceOn(d)) {
            marks.Mark(d, DayMarkKind::Absence)
                .lines.push_back(NamedLine(TextId::MarkAbsent, absence->name, language));
        }
        // A half day on a day off, a holiday or a closing day is no half day.
        if (KindOfDay(d, working, holiday, &pattern) == DayKind::HalfDay) {
            marks.Mark(d, DayMarkKind::HalfDay)
                .lines.push_back(TextS(TextId::MarkHalfDay, language));
        }
        if (const NamedSegment* home = pattern.HomeOfficeOn(d)) {
            marks.Mark(d, DayMarkKind::HomeOffice)
                .lines.push_back(NamedLine(TextId::MarkHomeOffice, home->name, language));
        }
        if (ownWeek && !working) {
            DayMark& mark = marks.Mark(d, DayMarkKind::OffWeekday);
            // Saturdays and Sundays say so by themselves.
            if (w != Weekday::Saturday && w != Weekday::Sunday) {
                mark.lines.push_back(TextS(TextId::MarkDayOff, language));
            }
        }
    }
}

// A line for every day of first..last inside the school holidays; the weakest mark, so a
// day marked otherwise keeps its look and gains the line.
void AddSchoolHolidayMarks(Day first, Day last, const SchoolHolidays& schoolHolidays,
                           Language language, MarksOfDays& marks) {
    for (const NamedSegment& segment : schoolHolidays.Segments()) {
        if (segment.days.last < first || segment.days.first > last) continue;
        const std::string line = NamedLine(TextId::MarkSchoolHoliday, segment.name, language);
        const Day from = std::max(segment.days.first, first);
        const Day to = std::min(segment.days.last, last);
        for (Day d = from; d <= to; ++d) {
            marks.Mark(d, DayMarkKind::SchoolHoliday).lines.push_back(line);
        }
    }
}

}  // namespace

std::vector<DayMark> CalendarMarksOfYear(int year, const HolidayPlace& place,
                                         std::string_view entryName, Language language,
                                         const WorkingPattern* pattern,
                                         const SchoolHolidays* schoolHolidays) {
    if (pattern != nullptr && pattern->IsEmpty()) pattern = nullptr;
    const Day first = DayFromYmd(Year{year}, Month::January, 1);
    const Day last = DayFromYmd(Year{year}, Month::December, 31);
    MarksOfDays marks;

    for (const HolidayEntry& entry : HolidayCatalogue(year, language)) {
        if (entry.name == kDeletedHolidayName) continue;
        DayMark& mark = marks.Mark(entry.date, DayMarkKind::Catalogue);
        if (!Contains(mark.lines, entry.name)) mark.lines.push_back(entry.name);
    }

    const YearHolidays ofYear = HolidaysOfYear(year, place);
    std::vector<PlaceHoliday> holidays(ofYear.begin(), ofYear.end());
    std::vector<Day> holidayDays;
    for (const PlaceHoliday& holiday : holidays) {
        DayMark& mark = marks.Mark(holiday.day, DayMarkKind::Statutory);
        // The table's own name only where the catalogue has none for the day.
        if (mark.lines.empty()) mark.lines.emplace_back(holiday.Name());
        mark.lines.push_back(TextS(TextId::PublicHolidayIn, language) + " " +
                             std::string(entryName));
        holidayDays.push_back(holiday.day);
    }

    // Neujahr on a Tuesday makes 31 December a bridging day.
    if (year < 9999) {
        for (const PlaceHoliday& next : HolidaysOfYear(year + 1, place)) {
            if (next.day - 1 <= last) holidays.push_back(next);
        }
    }
    const WeekdaySet week = pattern != nullptr && pattern->Parts().week
                                ? *pattern->Parts().week
                                : WeekdaySet::MondayToFriday();
    const auto isHoliday = [&](Day day) {
        return std::any_of(holidays.begin(), holidays.end(),
                           [day](const PlaceHoliday& h) { return h.day == day; });
    };
    const auto addBridge = [&](const PlaceHoliday& holiday, Day bridge, TextId text) {
        // The bridge lies in the week by its rule; a holiday there needs no leave.
        if (bridge < first || bridge > last || isHoliday(bridge)) return;
        marks.Mark(bridge, DayMarkKind::Bridging)
            .lines.push_back(TextS(text, language) + " " + std::string(holiday.Name()) + " (" +
                             ShortDate(holiday.day) + ")");
    };
    for (const PlaceHoliday& holiday : holidays) {
        const Weekday w = WeekdayOf(holiday.day);
        if (BridgesAfter(w, week)) addBridge(holiday, holiday.day + 1, TextId::BridgingDayAfter);
        if (BridgesBefore(w, week)) addBridge(holiday, holiday.day - 1, TextId::BridgingDayBefore);
    }

    if (pattern != nullptr) {
        std::sort(holidayDays.begin(), holidayDays.end());
        AddPatternMarks(first, last, *pattern, week, holidayDays, language, marks);
    }
    if (schoolHolidays != nullptr) {
        AddSchoolHolidayMarks(first, last, *schoolHolidays, language, marks);
    }
    return std::move(marks).Within(first, last);
}

}  // namespace qw
