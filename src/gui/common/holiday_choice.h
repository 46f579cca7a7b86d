#pragma once
// The holidays a user chose on the difference tab, as the calendar tab and the leave
// planner follow them: the rules and the entry's text for tool tips and reports.

#include <QString>

#include "engine/holidays/statutory_holidays_of_year.h"

namespace qw::gui {

struct HolidayChoice {
    HolidayRules rules;
    QString entryName;
    friend bool operator==(const HolidayChoice&, const HolidayChoice&) = default;
};

}  // namespace qw::gui
