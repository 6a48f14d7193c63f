#include "fx/draw_text_outline.h"

#include <cmath>

#include "engine/engine.h"

void draw_text_outline_transformed(eng::Engine& e, double x, double y, std::string_view text,
                                   double thickness, eng::Colour outline, int copies, double xscale,
                                   double yscale, double angle) {
    eng::Draw& d = e.draw();
    if (!d.visible()) return;
    const eng::Colour before = d.colour;
    if (copies > 0) {
        d.colour = outline;
        // Directions start at 45 degrees and go round counter-clockwise (y grows downward).
        const double stepdeg = 360.0 / copies;
        for (double a = 45; a < 405 - 1e-9; a += stepdeg) {
            double r = a * M_PI / 180.0;
            d.text_transformed(x + std::cos(r) * thickness, y - std::sin(r) * thickness, text,
                               xscale, yscale, angle);
        }
    }
    d.colour = before;
    d.text_transformed(x, y, text, xscale, yscale, angle);
}

void draw_text_outline(eng::Engine& e, double x, double y, std::string_view text, double thickness,
                       eng::Colour outline, int copies) {
    draw_text_outline_transformed(e, x, y, text, thickness, outline, copies, 1, 1, 0);
}
