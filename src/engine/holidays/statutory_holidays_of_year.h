#pragma once
// The statutory holidays of one year under the holiday rules a user chose, one per day in
// date order: what the calendar marks and the leave planner takes as days off.

#include <string_view>
#include <vector>

#include "engine/core/date.h"
#include "engine/holidays/law/law_regions.h"
#include "engine/holidays/state_names.h"

namespace qw {

struct StatutoryHoliday {
    Day date = 0;
    std::string_view name;  // the name of the first matching slot ("Pfingsmontag")
    friend bool operator==(const StatutoryHoliday&, const StatutoryHoliday&) = default;
};

// The holiday rules chosen on the difference tab: an entry of the fixed selector, or with
// `law` an entry of the year-exact mode.
struct HolidayRules {
    StateId state = StateId::AllUniform;
    bool law = false;
    law::RegionId region = law::RegionId::AllStates;
    friend bool operator==(const HolidayRules&, const HolidayRules&) = default;
};
inline HolidayRules FixedRules(StateId state) {
    return {state, false, law::RegionId::AllStates};
}
inline HolidayRules LawRules(law::RegionId region) {
    return {StateId::AllUniform, true, region};
}

// Sorted by date; a day with two holidays (01.05.2008) appears once, named as the
// working-day test and the holiday count name it.
std::vector<StatutoryHoliday> StatutoryHolidaysOfYear(int year, const HolidayRules& rules);

}  // namespace qw
