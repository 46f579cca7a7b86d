#pragma once
// Where the per-day tests list the days they find (working days, Saturdays, Sundays,
// holidays, bridging days). The difference calculation collects them in OverviewLists;
// tests may record them with their own sink.

#include "engine/core/date.h"

namespace qw {

class OverviewSink {
  public:
    virtual ~OverviewSink() = default;
    virtual void AddWorkday(Day day) = 0;
    virtual void AddSaturday(Day day) = 0;
    virtual void AddSunday(Day day) = 0;
    // slot: 1..15 of the state holiday table; counted == false is a red row.
    virtual void AddHoliday(Day day, int slot, bool counted) = 0;
    // A bridging day next to `holiday` (slot as above); after == true for the Friday after
    // a Thursday holiday, false for the Monday before a Tuesday holiday.
    virtual void AddBridgingDay(Day day, Day holiday, int slot, bool after) = 0;
};

}  // namespace qw
