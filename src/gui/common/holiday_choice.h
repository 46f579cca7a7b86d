#pragma once
// The holidays a user chose on the difference tab, as the calendar tab and the leave
// planner follow them: the place, the entry's text for tool tips and reports, and the
// person's own working pattern, and the school holidays the person imported.

#include <QString>
#include <memory>

#include "engine/holidays/holiday_place.h"
#include "engine/stats/school_holidays.h"
#include "engine/stats/working_pattern.h"

namespace qw::gui {

struct HolidayChoice {
    HolidayPlace place = StateId::AllUniform;
    QString entryName;
    // Null or empty: the standard week and no days of the person's own. A new pattern is a
    // new object, so comparing the pointers tells a change.
    std::shared_ptr<const WorkingPattern> pattern;
    // Null: no school-holiday file read. Kept beside the pattern, as they change no count.
    std::shared_ptr<const SchoolHolidays> schoolHolidays = nullptr;
    friend bool operator==(const HolidayChoice&, const HolidayChoice&) = default;
};

}  // namespace qw::gui
