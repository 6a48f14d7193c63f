/*
 * Switches the shared value heros between two tabs, whose role follows from their x position
 * alone. Both buttons read heros when drawing, so a tap on one also changes how the other looks.
 */
#include "screens/obj_button.h"

#include <cmath>

#include "fx/draw_text_outline.h"
#include "screens/obj_golev.h"
#include "screens/screen_look.h"

void obj_button::create() {
    picture = game().pictures().number("spr_button");
    depth = -100;
}

bool obj_button::hit(double px, double py) const {
    // The area is 240 by 80 at scale 1 and grows with the button.
    return std::abs(px - x) <= 120 * xscale && std::abs(py - y) <= 40 * yscale;
}

void obj_button::entered() {
    if (gs().msj > 0.5) return;
    tint = eng::c_cyan;
    grow_button(*this, true);
}

void obj_button::left() {
    tint = eng::c_white;
    grow_button(*this, false);
}

void obj_button::released() {
    if (gs().msj > 0.5 || cover_exists(game())) return;
    // Sets the value rather than toggling it, so tapping the lit tab keeps its page.
    gs().heros = heroes_tab() ? 1 : 0;
    game().audio().play("s_click", false, 1, 1);
}

void obj_button::draw() {
    auto& d = game().draw();
    // Lit when heros and the tab agree: 1 on the left tab or 0 on the other.
    bool lit = (gs().heros > 0.5) == heroes_tab();
    if (picture >= 0)
        d.sprite_ext(picture, lit ? 0 : 3, x, y, 240 / 360.0 * xscale, 80 / 112.0 * yscale, 0, tint,
                     1);
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    // The same words in both languages.
    draw_text_outline_transformed(game(), x, y, heroes_tab() ? "Heroes" : "Skills", 2,
                                  eng::make_colour_rgb(40, 22, 10), 8, xscale, yscale, 0);
}

void obj_button::fields(eng::FieldSink& out) const {
    out.num("heroes", heroes_tab() ? 1 : 0);
}
