#pragma once
// The statutory holiday days of a selector entry, for one year in date order and, counted
// by weekday, for a run of whole years without building any year's table. A day two slots
// share (1 May as Christi Himmelfahrt) is one holiday day, named by its first slot.
//
// A year's holidays come from its state table, a run of years' from the statutory-holiday
// rows; a run is split where a row's years begin or end.

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/date.h"
#include "engine/holidays/law/law_regions.h"
#include "engine/holidays/state_holiday_table.h"
#include "engine/holidays/state_names.h"
#include "engine/stats/year_cycle.h"

namespace qw {

struct HolidayDay {
    Day day = 0;
    int slot = 0;  // 1..15, or the law's row number (1..) in the law-by-year mode
};

// Room for the most holiday days any entry keeps in a year (under the law of a year before
// 1991 Augsburg keeps 16).
inline constexpr std::size_t kMaxHolidayDaysOfYear = 20;

struct YearHolidayDays {
    std::array<HolidayDay, kMaxHolidayDaysOfYear> days{};
    int count = 0;
    const HolidayDay* begin() const { return days.data(); }
    const HolidayDay* end() const { return days.data() + count; }
};

YearHolidayDays HolidayDaysOfYear(int year, StateId state);

// Adds the holiday days of the whole years firstYear..lastYear (none when lastYear <
// firstYear), by weekday.
void AddWholeYearHolidays(int firstYear, int lastYear, StateId state, WeekdayCounts& counts);

// The same under the law of each year for an entry of the law-by-year mode. The law
// changes from year to year, so whole years are added one year at a time.
YearHolidayDays LawHolidayDaysOfYear(int year, law::RegionId region);
void AddWholeYearLawHolidays(int firstYear, int lastYear, law::RegionId region,
                             WeekdayCounts& counts);

}  // namespace qw
