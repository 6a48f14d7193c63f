/*
 * Slides the hero row by one place: a release on the arrow moves the shared position `canmov` and
 * shifts the target of every hero card, and the cards then glide there in their own steps. The
 * shared flag `herpos` locks the arrows until a card arrives.
 */
#include "meta/obj_hermove.h"

#include <cmath>

#include "meta/obj_herochoose.h"
#include "screens/obj_golev.h"
#include "screens/screen_look.h"

void obj_hermove::create() {
    picture = game().pictures().number("spr_hermove");
    depth = -20;
}

bool obj_hermove::can_move() const {
    const GameState& s = gs();
    // Positions run from 1 to 4; the small margin absorbs rounding in the stored number.
    return dir > 0 ? s.canmov < positions - 1e-9 : s.canmov > 1 + 1e-9;
}

void obj_hermove::step() {
    // Dimmed at the end of the row.
    double want = can_move() ? 1 : 0.35;
    alpha += (want - alpha) / 4;
}

bool obj_hermove::hit(double px, double py) const {
    return std::fabs(px - x) <= 56 && std::fabs(py - y) <= 72;
}

void obj_hermove::pressed() {
    if (gs().msj < 0.5) grow_button(*this, true);
}

void obj_hermove::global_released() {
    // Runs for a release anywhere, so an arrow pressed and then left still shrinks back.
    grow_button(*this, false);
}

void obj_hermove::released() {
    Game& g = game();
    GameState& s = gs();
    if (s.msj > 0.5 || cover_exists(g) || g.screen_change_pending()) return;
    if (s.herpos < 0.5 || !can_move()) return;
    s.herpos = 0;
    s.canmov += dir > 0 ? 1 : -1;
    for (auto* c : g.all<obj_herochoose>()) c->xgo -= dir * row_step;
    g.audio().play("s_card", false, 1, 1);
}

void obj_hermove::draw() {
    if (picture < 0) return;
    // The picture points right; the backward arrow is its mirror.
    game().draw().sprite_ext(picture, 0, x, y, xscale * (dir > 0 ? 1 : -1), yscale, 0, tint, alpha);
}

void obj_hermove::fields(eng::FieldSink& out) const {
    out.num("dir", dir);
}
