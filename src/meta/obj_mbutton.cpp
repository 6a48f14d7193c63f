#include "meta/obj_mbutton.h"

#include <cmath>

#include "fx/draw_text_outline.h"
#include "fx/obj_vfx_pointer.h"
#include "screens/obj_golev.h"

namespace {
const eng::Colour rest_tint = eng::make_colour_rgb(211, 206, 170);
}

void obj_mbutton::create() {
    if (gs().tutorial < 16) {
        destroy();
        return;
    }
    picture = game().pictures().number("spr_mbutton");
    tint = rest_tint;
    depth = -20;
    // The tutorial points at the shop until it is over.
    if (gs().tutorial <= 34) show_pointer(game(), x, y - 48);
}

bool obj_mbutton::hit(double px, double py) const {
    return std::fabs(px - x) <= 150 * xscale && std::fabs(py - y) <= 56 * yscale;
}

void obj_mbutton::entered() {
    xscale = yscale = 1.1;
    frame = 1;
    tint = eng::c_green;
}

void obj_mbutton::left() {
    xscale = yscale = 1;
    frame = 0;
    tint = rest_tint;
}

void obj_mbutton::released() {
    Game& g = game();
    if (gs().msj > 0.5 || cover_exists(g) || g.screen_change_pending()) return;
    // Leaving by the shop clears any resume mark left from the hero sheet,
    // so the hero screen opens afresh (and starts a new run) when it is back.
    g.set_screen_persistent("rm_heroes", false);
    if (!g.audio().playing("s_changelev")) g.audio().play("s_changelev", false, 1, 1);
    go_to_screen(g, "rm_shop");
}

void obj_mbutton::draw() {
    Game& g = game();
    auto& d = g.draw();
    if (picture >= 0) d.sprite_ext(picture, frame, x, y, xscale, yscale, 0, tint, alpha);
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    draw_text_outline_transformed(g, x + 26 * xscale, y, gs().lang > 0.5 ? "Shop" : "Tienda", 2,
                                  eng::c_black, 10, xscale, yscale, 0);
}
