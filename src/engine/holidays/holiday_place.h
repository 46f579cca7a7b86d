#pragma once
// Where a user's holidays are kept: an entry of the fixed selector table (the same rows in
// every year) or a region under the law of each year. Every count, list, mark, plan and
// deadline takes its holidays from one place value.

#include <variant>

#include "engine/holidays/law/law_regions.h"
#include "engine/holidays/state_names.h"

namespace qw {

using HolidayPlace = std::variant<StateId, law::RegionId>;

}  // namespace qw
