#pragma once
// The name of the holiday or notable day on one date, for the date-information sheet.

#include <string>

#include "engine/core/date.h"

namespace qw {

// The first row of the lookup table of the date's year that falls on `date`, or "".
// The table is the catalogue's rows 0..62 with two differences: row 12 is always
// "Tag der Deutschen Einheit" on 03.10., and row 56 reads
// "Fest der Erzengel Michael, Gabriel und Raphael".
std::string HolidayNameOf(Day date);

}  // namespace qw
