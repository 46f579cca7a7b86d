#pragma once
// What kind of day a row of the holiday list is, and where it is a statutory holiday under
// the law of its year. Scripts read this; the window shows the remark instead.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date.h"

namespace qw {

enum class HolidayKind {
    Statutory,   // a day off by law in at least one state or region
    Church,      // a feast of the church year that is no day off
    Observance,  // any other day of note (seasons, clocks, customs, Friday the 13th)
};

// "statutory", "church", "observance".
std::string_view HolidayKindKey(HolidayKind kind);

struct HolidayStatus {
    HolidayKind kind = HolidayKind::Observance;
    // The states (two-letter codes, "BY") that keep the day whole, then the regions
    // ("DE-BY-AUG") that keep it where their state does not; list order.
    std::vector<std::string> statutoryIn;
    bool everyState = false;  // all sixteen states keep it
};

// The status of a list row named `name` on `day`. The law's name of a day may differ from
// the list's ("Tag der Arbeit" for "Maifeiertag / Tag der Arbeit"); another day of note on
// the same date ("Beginn der Sommerzeit" on Easter Sunday) is no holiday for it.
HolidayStatus HolidayStatusOf(Day day, std::string_view name);
// The list's name and the law's name of one day name the same holiday.
bool IsSameHoliday(std::string_view listName, std::string_view lawName);

}  // namespace qw
