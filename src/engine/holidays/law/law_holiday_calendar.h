#pragma once
// The holidays of one entry looked up day by day for a range walk: one year's table is
// built when the walk enters the year, so millions of days cost one table a year. The
// number of a holiday is its row in HolidayRows() plus one (0: no holiday), which is
// what the overview lists store.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/date.h"
#include "engine/holidays/law/law_regions.h"

namespace qw::law {

class HolidayCalendar {
  public:
    explicit HolidayCalendar(RegionId region) : region_(region) {}

    int NumberOn(Day day) {
        if (day < first_ || day > last_) Load(YearOf(day));
        return numbers_[static_cast<std::size_t>(day - first_)];
    }
    RegionId Region() const { return region_; }

  private:
    void Load(int year);

    RegionId region_;
    Day first_ = 1;  // empty until the first lookup
    Day last_ = 0;
    std::array<std::uint8_t, 366> numbers_{};
};

// The name of holiday number `number` (1-based row); empty for anything else.
std::string_view HolidayNameOfNumber(int number);

}  // namespace qw::law
