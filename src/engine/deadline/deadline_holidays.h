#pragma once
// The holidays a deadline is moved over: those of a region under the law of each year.

#include "engine/deadline/deadline.h"
#include "engine/holidays/law/law_regions.h"
#include "engine/holidays/state_names.h"

namespace qw {

HolidayLookup LawHolidayLookup(law::RegionId region);

// The region of the law mode that an entry of the fixed state selector stands for, so a
// deadline starts from the place chosen for the difference ("<Alle einheitlichen>": the
// holidays every state keeps).
law::RegionId LawRegionOf(StateId state);

}  // namespace qw
