#pragma once
// A rough moon phase of a day from the mean synodic month.

#include <string>

#include "engine/core/date.h"

namespace qw {

// Phase index 2..9: 2 Neumond, 4 Halbmond zunehmend, 6 Vollmond, 8 Halbmond abnehmend.
int MoonPhaseIndex(Day d);
// One of the eight German phase names.
std::string MoonPhase(Day d);

}  // namespace qw
