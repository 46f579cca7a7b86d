#pragma once
// The unit selector's entries in the order it lists them, and the unit each stands for.

#include <array>

#include "engine/core/text_id.h"
#include "engine/difference/difference.h"

namespace qw::gui {

struct UnitEntry {
    DiffUnit unit;
    TextId text;
};

inline constexpr std::array<UnitEntry, 4> kUnitEntries = {{
    {DiffUnit::Days, TextId::UnitDays},
    {DiffUnit::Weeks, TextId::UnitWeeks},
    {DiffUnit::Months, TextId::UnitMonths},
    {DiffUnit::Years, TextId::UnitYears},
}};

}  // namespace qw::gui
