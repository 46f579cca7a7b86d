#pragma once
// What the calendar marks on the days of a year: the statutory holidays of the chosen
// place, their bridging days, and the other days of the holiday catalogue, each with the
// lines of its tool tip. With the person's own working pattern also their half days,
// closing days, absences, home-office days and the days their week leaves off, and the
// school holidays the person imported.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date.h"
#include "engine/core/text_catalogue.h"
#include "engine/holidays/holiday_place.h"
#include "engine/stats/school_holidays.h"
#include "engine/stats/working_pattern.h"

namespace qw {

// The strongest mark of a day decides its look; the kinds stand weakest first.
enum class DayMarkKind {
    SchoolHoliday,  // inside the imported school holidays, nothing else
    OffWeekday,     // a day the person's own week leaves off
    Catalogue,
    HomeOffice,
    HalfDay,
    Bridging,
    Absence,
    Closing,
    Statutory,
};

struct DayMark {
    Day day = 0;
    DayMarkKind kind = DayMarkKind::Catalogue;
    // Catalogue names in catalogue order, then "gesetzlicher Feiertag in <entry>" or the
    // bridging-day line ("Brückentag nach Christi Himmelfahrt (14.05.2026)"), then the
    // pattern's lines: closing, absence, half day, home office, day off; last the school
    // holidays ("Schulferien: Sommerferien Nordrhein-Westfalen 2026").
    std::vector<std::string> lines;
};

// The marked days of a year (100..9999) in date order. A bridging day is the working day
// between a holiday and the days off: in Monday to Friday the Friday after a Thursday and
// the Monday before a Tuesday holiday, in the pattern's own week what that week gives; one
// that is itself a holiday is not one. `pattern` null or empty: holidays and bridging days
// alone. `schoolHolidays` null or empty: no school-holiday lines.
std::vector<DayMark> CalendarMarksOfYear(int year, const HolidayPlace& place,
                                         std::string_view entryName, Language language,
                                         const WorkingPattern* pattern = nullptr,
                                         const SchoolHolidays* schoolHolidays = nullptr);

}  // namespace qw
