#pragma once
// Window sizes are designed in twips; 15 twips make one pixel at 96 dpi.

namespace qw::gui {

constexpr int TwipsToPixels(int twips) {
    return twips / 15;
}

}  // namespace qw::gui
