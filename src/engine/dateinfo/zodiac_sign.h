#pragma once
// The zodiac sign of a day by month and day of month, with its one-letter code.

#include <string>

#include "engine/core/date.h"

namespace qw {

// "Widder (a)" … "Fische (l)"; German names whatever the interface language.
std::string ZodiacSign(Day d);

}  // namespace qw
