#pragma once
// Test data, not official dates: school holidays of the kind a state publishes for
// Nordrhein-Westfalen 2026, Easter 30.03.-11.04. and summer 20.07.-01.09.

#include <vector>

#include "engine/stats/school_holidays.h"
#include "test_dates.h"

namespace qw::test {

inline std::vector<NamedDayRange> SchoolHolidayEvents2026() {
    return {{{D(2026, 3, 30), D(2026, 4, 11)}, "Osterferien Nordrhein-Westfalen 2026"},
            {{D(2026, 7, 20), D(2026, 9, 1)}, "Sommerferien Nordrhein-Westfalen 2026"}};
}

}  // namespace qw::test
