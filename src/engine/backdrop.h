#pragma once
// The screen's backdrop: a colour and up to eight picture layers behind
// everything, each tiling across, moving by its own speed (the display
// controller moves and draws them). Layer 0 is furthest back.
#include <array>

#include "engine/colour.h"

namespace eng {

struct BackdropLayer {
    int picture = -1; // -1: no picture
    double x = 0, y = 0;
    double hspeed = 0, vspeed = 0; // pixels per frame (negative: left, up)
    double xscale = 1, yscale = 1;
    double alpha = 1;
    bool visible = true;
    bool htiled = true, vtiled = false;
};

struct Backdrop {
    static constexpr int layer_count = 8;
    Colour colour = c_black;
    std::array<BackdropLayer, layer_count> layers{};
};

} // namespace eng
