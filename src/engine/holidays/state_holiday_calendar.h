#pragma once
// The statutory holidays of one state, looked up day by day for a range walk. It keeps
// the table of the year last asked for, so walking millions of days builds one table a
// year instead of one a day; the answers are those of BuildStateHolidayTable.

#include <array>
#include <cstdint>

#include "engine/core/date.h"
#include "engine/holidays/state_names.h"

namespace qw {

class StateHolidayCalendar {
  public:
    explicit StateHolidayCalendar(StateId state) : state_(state) {}

    // The first slot (1..15) of the state table whose date is `day`, or 0.
    int SlotOn(Day day) {
        if (day < first_ || day > last_) Load(YearOf(day));
        return slots_[static_cast<std::size_t>(day - first_)];
    }
    StateId State() const { return state_; }

  private:
    void Load(int year);

    StateId state_;
    Day first_ = 1;  // empty until the first lookup
    Day last_ = 0;
    std::array<std::uint8_t, 366> slots_{};
};

}  // namespace qw
