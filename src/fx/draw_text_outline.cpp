/*
 * Forwards outlined text to the engine's painter; the plain form passes through the transformed
 * one with scale 1 and angle 0, so a change there reaches both.
 */
#include "fx/draw_text_outline.h"

#include "engine/engine.h"

void draw_text_outline_transformed(eng::Engine& e, double x, double y, std::string_view text,
                                   double thickness, eng::Colour outline, int copies, double xscale,
                                   double yscale, double angle) {
    e.draw().text_outlined(x, y, text, thickness, outline, copies, xscale, yscale, angle);
}

void draw_text_outline(eng::Engine& e, double x, double y, std::string_view text, double thickness,
                       eng::Colour outline, int copies) {
    draw_text_outline_transformed(e, x, y, text, thickness, outline, copies, 1, 1, 0);
}
