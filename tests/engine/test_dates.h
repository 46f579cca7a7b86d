#pragma once
// A date of a test case, written year, month, day like every date the engine builds.

#include "engine/core/date.h"

namespace qw::test {

inline Day D(int year, int month, int day) {
    return DayFromYmd(Year{year}, Month{month}, day);
}

}  // namespace qw::test
