#pragma once
// The statutory holidays a selector entry counts, one row per holiday, and the 15 slots
// they fill for one entry and year. Slot numbers 1..15 are the rows' positions and part of
// the data: the first matching slot names a holiday, and the overview lists store the
// slot, not the name.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/date.h"
#include "engine/holidays/holiday_rule.h"
#include "engine/holidays/state_names.h"

namespace qw {

inline constexpr int kStateHolidaySlotCount = 15;

// A set of selector entries.
using StateSet = std::uint32_t;
constexpr StateSet In(StateId state) {
    return StateSet{1} << static_cast<unsigned>(state);
}

// One statutory holiday: its name, how its date is found, the entries that count it and
// the years it is counted in.
struct StatutoryHolidayRow {
    std::string_view name;
    DateRule rule;
    StateSet states = 0;
    YearRange years{};
    // In some year at least.
    constexpr bool CountedBy(StateId state) const { return (states & In(state)) != 0; }
    constexpr bool CountsIn(StateId state, int year) const {
        return CountedBy(state) && years.Contains(year);
    }
};

// The rows in slot order: row 0 is slot 1.
std::span<const StatutoryHolidayRow, kStateHolidaySlotCount> StatutoryHolidayRows();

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

// The slot's name as the overview and the holidays window show it ("Pfingsmontag").
std::string_view StateHolidaySlotName(int slot);
// The slots the rows fill for `state` in `year`.
StateHolidayTable BuildStateHolidayTable(int year, StateId state);

}  // namespace qw
