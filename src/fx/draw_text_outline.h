#pragma once
// Outlined text: the text drawn in the outline colour at `copies` points
// around (x, y) at distance `thickness`, then once more on top in the
// current drawing colour.
#include <string_view>

#include "engine/colour.h"

namespace eng {
class Engine;
}

void draw_text_outline(eng::Engine& e, double x, double y, std::string_view text, double thickness,
                       eng::Colour outline, int copies);
void draw_text_outline_transformed(eng::Engine& e, double x, double y, std::string_view text,
                                   double thickness, eng::Colour outline, int copies, double xscale,
                                   double yscale, double angle);
