#include "engine/dateinfo/moon_phase.h"

#include <array>
#include <cmath>
#include <string_view>

namespace qw {
namespace {

constexpr std::array<std::string_view, 8> kPhaseNames = {
    "Neumond",  "1/4 Mond, zunehmend", "Halbmond, zunehmend", "3/4 Mond, zunehmend",
    "Vollmond", "3/4 Mond, abnehmend", "Halbmond, abnehmend", "1/4 Mond, abnehmend"};

constexpr double kSynodicMonth = 29.530589;
constexpr double kPhaseOffset = 0.9291176;  // the cycle's fraction at day 0

}  // namespace

int MoonPhaseIndex(Day d) {
    const double x = static_cast<double>(d) / kSynodicMonth + kPhaseOffset;
    const double f = x - std::floor(x);
    const int p = static_cast<int>(std::floor(f * 8 + 0.5)) + 2;
    // The last sixteenth of the cycle rounds up to the next new moon.
    return p == 10 ? 2 : p;
}

std::string MoonPhase(Day d) {
    return std::string(kPhaseNames[static_cast<std::size_t>(MoonPhaseIndex(d) - 2)]);
}

}  // namespace qw
