#pragma once
// What the calendar marks on the days of a year: the statutory holidays of the chosen
// place, their bridging days, and the other days of the holiday catalogue, each with the
// lines of its tool tip.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date.h"
#include "engine/core/text_catalogue.h"
#include "engine/holidays/holiday_place.h"

namespace qw {

// The strongest mark of a day decides its look.
enum class DayMarkKind { Catalogue, Bridging, Statutory };

struct DayMark {
    Day day = 0;
    DayMarkKind kind = DayMarkKind::Catalogue;
    // Catalogue names in catalogue order, then "gesetzlicher Feiertag in <entry>" or the
    // bridging-day line ("Brückentag nach Christi Himmelfahrt (14.05.2026)").
    std::vector<std::string> lines;
};

// The marked days of a year (100..9999) in date order. A bridging day is the working day
// between a Tuesday or Thursday holiday and the weekend; one that is itself off is not one.
std::vector<DayMark> CalendarMarksOfYear(int year, const HolidayPlace& place,
                                         std::string_view entryName, Language language);

}  // namespace qw
