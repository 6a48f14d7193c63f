/*
 * Lets the player choose which of three card groups the collection shows. A button takes its group
 * from its position, and a release stores that group in infoc and asks the grid to rebuild;
 * drawing compares infoc with the button's own mode to mark the current one.
 */
#include "knowledge/obj_cardmodebutton.h"

#include <cmath>

#include "fx/draw_text_outline.h"
#include "knowledge/card_knowledge.h"
#include "knowledge/obj_cardsinfogen.h"
#include "screens/obj_golev.h"
#include "screens/screen_look.h"

void obj_cardmodebutton::create() {
    depth = 5;
    // The position must be set before this runs; an x of exactly 328 already belongs to group 2.
    mode = x < 328 ? 1 : x < 632 ? 2 : 3;
}

bool obj_cardmodebutton::hit(double px, double py) const {
    return std::abs(px - x) <= 140 && std::abs(py - y) <= 70;
}

void obj_cardmodebutton::entered() {
    // Only growing is blocked while msj is set; shrinking in left() is not, so a button cannot
    // stay enlarged.
    if (gs().msj < 0.5) grow_button(*this, true);
}
void obj_cardmodebutton::left() {
    grow_button(*this, false);
}

void obj_cardmodebutton::released() {
    Game& g = game();
    GameState& s = gs();
    if (s.msj > 0.5 || cover_exists(g)) return;
    if (std::abs(s.infoc - mode) < 0.5) return; // already shown: nothing to do
    s.infoc = mode;
    if (obj_cardsinfogen* gen = g.first<obj_cardsinfogen>()) gen->rebuild_soon();
}

void obj_cardmodebutton::draw() {
    Game& g = game();
    auto& d = g.draw();
    const bool current = std::abs(gs().infoc - mode) < 0.5;
    const int tab = g.pictures().number("spr_cardmode");
    d.sprite_ext(tab, 0, x, y, xscale, yscale, 0, current ? eng::c_green : eng::c_white, 1);
    // The mode doubles as the frame number, laid untinted over the coloured tab in frame 0.
    d.sprite_ext(tab, mode, x, y, xscale, yscale, 0, eng::c_white, 1);
    d.font = "fnt_coins";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    draw_text_outline_transformed(g, x, y - 30 * yscale, collection_caption(mode, gs().lang), 2,
                                  eng::c_black, 8, xscale * 0.8, yscale * 0.8, 0);
    d.reset();
}

void obj_cardmodebutton::fields(eng::FieldSink& out) const {
    out.num("mode", mode);
}
