#pragma once
// The holidays a user chose on the difference tab, as the calendar tab and the leave
// planner follow them: the place, the entry's text for tool tips and reports, and the
// person's own working pattern.

#include <QString>
#include <memory>

#include "engine/holidays/holiday_place.h"
#include "engine/stats/working_pattern.h"

namespace qw::gui {

struct HolidayChoice {
    HolidayPlace place = StateId::AllUniform;
    QString entryName;
    // Null or empty: the standard week and no days of the person's own. A new pattern is a
    // new object, so comparing the pointers tells a change.
    std::shared_ptr<const WorkingPattern> pattern;
    friend bool operator==(const HolidayChoice&, const HolidayChoice&) = default;
};

}  // namespace qw::gui
