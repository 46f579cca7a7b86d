#pragma once
// The statutory holidays a selector entry counts, one row per holiday, and the 15 slots
// they fill for one entry and year. Slot numbers 1..15 are the rows' positions and part of
// the data: the first matching slot names a holiday.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/core/date.h"
#include "engine/holidays/holiday_rule.h"
#include "engine/holidays/state_names.h"

namespace qw {

inline constexpr int kStateHolidaySlotCount = 15;

// A row of the selector's table: its entries are selector entries.
using StatutoryRow = HolidayRow<StateId>;

// The rows in slot order: row 0 is slot 1. Their entries are StateIds.
std::span<const StatutoryRow, kStateHolidaySlotCount> StatutoryHolidayRows();

struct StateHolidaySlot {
    bool applies = false;   // an empty slot never matches
    Day date = 0;           // 0 (no date) when empty
    std::string_view name;  // empty when empty
};

struct StateHolidayTable {
    std::array<StateHolidaySlot, kStateHolidaySlotCount> slots;  // slots[0] is slot 1
    const StateHolidaySlot& Slot(int slot) const {
        return slots[static_cast<std::size_t>(slot - 1)];
    }
    // The first slot (1..15) whose date is `d`, or 0.
    int FirstSlotOn(Day d) const;
};

// The slots the rows fill for `state` in `year`.
StateHolidayTable BuildStateHolidayTable(int year, StateId state);

}  // namespace qw
