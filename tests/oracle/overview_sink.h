#pragma once
// Where the per-day tests list the days they find (working days, Saturdays, Sundays,
// holidays, bridging days). The counters of the program list days without walking
// (OverviewLists); the tests record what the walk lists and hold the lists to it.

#include "engine/core/date.h"
#include "engine/holidays/holidays_of_year.h"

namespace qw {

class OverviewSink {
  public:
    virtual ~OverviewSink() = default;
    virtual void AddWorkday(Day day) = 0;
    virtual void AddSaturday(Day day) = 0;
    virtual void AddSunday(Day day) = 0;
    // counted == false is a red row.
    virtual void AddHoliday(Day day, HolidayRowRef row, bool counted) = 0;
    // A bridging day next to `holiday` (named by `row`); after == true for the Friday after
    // a Thursday holiday, false for the Monday before a Tuesday holiday.
    virtual void AddBridgingDay(Day day, Day holiday, HolidayRowRef row, bool after) = 0;
};

}  // namespace qw
