/*
 * Paints the look that menu screens share: a backdrop for the current act, framed panels and
 * titles. The backdrop uses the act's pictures if its scene exists, and otherwise a gradient and
 * diamonds tinted by act_colour. Nothing is remembered between calls, so scrolling depends on the
 * caller advancing t. Colour, font and alignment stay changed on the shared Draw object, while
 * alpha is set back to 1 wherever it was altered.
 */
#include "screens/screen_look.h"

#include <algorithm>
#include <cmath>

#include "fx/draw_text_outline.h"

eng::Colour act_colour(double world) {
    // A fractional world keeps its act's colour, 1.7 counting as 1; act 0 and values out of range
    // take the default.
    switch (int(std::floor(world))) {
    case 1:
        return eng::make_colour_rgb(55, 96, 96);
    case 2:
        return eng::make_colour_rgb(127, 238, 120);
    case 3:
        return eng::make_colour_rgb(24, 0, 47);
    default:
        return eng::make_colour_rgb(78, 145, 81);
    }
}

void draw_menu_backdrop(Game& g, double t) {
    auto& d = g.draw();
    int act = std::clamp(int(std::floor(g.gs.world)), 0, 3);
    std::string bg = "spr_bg" + std::to_string(act) + "_";
    int scene = g.pictures().number(bg + "0");
    if (scene >= 0) {
        // The act's scene, with its first strip scrolling left by half a pixel a frame.
        d.sprite_ext(scene, 0, 0, 0, 2, 2, 0, eng::c_white, 1);
        for (int layer = 1; layer <= 4; ++layer) {
            int strip = g.pictures().number(bg + std::to_string(layer));
            if (strip < 0) continue;
            // Strips are drawn at double scale, so w is the width on screen and the copies meet
            // without a gap.
            double w = g.pictures().by_number(strip)->width * 2;
            // Wrapping at w hides the jump: with w 1920 and t 4000, the shift is 2000 - 1920 = 80
            // and the first copy starts at -80.
            double shift = layer == 1 ? std::fmod(t * 0.5, w) : 0;
            for (double x = -shift; x < 960; x += w)
                d.sprite_ext(strip, 0, x, 0, 2, 2, 0, eng::c_white, 1);
        }
        d.colour = eng::c_black;
        d.alpha = 0.25;
        d.rectangle(0, 0, 960, 1280, false);
        d.alpha = 1;
        return;
    }
    eng::Colour base = act_colour(g.gs.world);
    eng::Colour dark = eng::merge_colour(base, eng::c_black, 0.55);
    d.rectangle_colour(0, 0, 960, 1280, base, base, dark, dark, false);
    // The first layer scrolls left by half a pixel per frame: rows of faint diamonds.
    double shift = std::fmod(t * 0.5, 120.0);
    d.colour = eng::merge_colour(base, eng::c_white, 0.25);
    d.alpha = 0.18;
    for (int row = 0; row < 12; ++row)
        for (int col = -1; col < 10; ++col) {
            // Odd rows sit half a column across. Column 9 keeps the right edge filled late in the
            // cycle: at shift 119 an even row has it at 1080 - 119 = 961.
            double cx = col * 120 - shift + (row % 2) * 60, cy = row * 120 + 40;
            d.line(cx - 22, cy, cx, cy - 30, 3);
            d.line(cx, cy - 30, cx + 22, cy, 3);
            d.line(cx + 22, cy, cx, cy + 30, 3);
            d.line(cx, cy + 30, cx - 22, cy, 3);
        }
    d.alpha = 1;
}

void draw_panel(Game& g, double x1, double y1, double x2, double y2, eng::Colour fill,
                double alpha) {
    auto& d = g.draw();
    d.alpha = alpha;
    d.colour = eng::make_colour_rgb(40, 22, 10);
    // The fill covers all but a 6 pixel rim of this; below alpha 1 the dark also shows through it.
    d.rectangle(x1 - 6, y1 - 6, x2 + 6, y2 + 6, false);
    eng::Colour hi = eng::merge_colour(fill, eng::c_white, 0.2);
    d.rectangle_colour(x1, y1, x2, y2, hi, hi, fill, fill, false);
    d.colour = eng::make_colour_rgb(255, 226, 140);
    d.rectangle(x1 + 4, y1 + 4, x2 - 4, y2 - 4, true);
    d.alpha = 1;
}

void draw_screen_title(Game& g, double y, std::string_view text, double thickness, int copies) {
    auto& d = g.draw();
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.font = "fnt_title";
    d.colour = eng::make_colour_rgb(255, 226, 140);
    draw_text_outline(g, 480, y, text, thickness, eng::make_colour_rgb(40, 22, 10), copies);
}
