#pragma once
// The holidays a user chose on the difference tab, as the calendar tab and the leave
// planner follow them: the place and the entry's text for tool tips and reports.

#include <QString>

#include "engine/holidays/holiday_place.h"

namespace qw::gui {

struct HolidayChoice {
    HolidayPlace place = StateId::AllUniform;
    QString entryName;
    friend bool operator==(const HolidayChoice&, const HolidayChoice&) = default;
};

}  // namespace qw::gui
