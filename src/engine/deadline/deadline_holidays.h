#pragma once
// The holidays a deadline is moved over: those of a region under the law of each year.
// A deadline that starts from an entry of the fixed selector takes the region of the same
// area (law::RegionOfFixedEntry).

#include "engine/deadline/deadline.h"
#include "engine/holidays/law/law_regions.h"

namespace qw {

HolidayLookup LawHolidayLookup(law::RegionId region);

}  // namespace qw
