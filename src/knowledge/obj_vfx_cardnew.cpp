/*
 * Picks the nearest card once, at creation, then follows it by id while fading. Holding an id
 * instead of a pointer means the card may be destroyed first: the light then finishes at the last
 * place it was seen.
 */
#include "knowledge/obj_vfx_cardnew.h"

#include <algorithm>

#include "knowledge/obj_infoc.h"
#include "level/obj_card.h"

void obj_vfx_cardnew::create() {
    Game& g = game();
    depth = -50;
    alpha = 1;
    // The card type depends on the screen. If no card is found, target stays -1.
    eng::Entity* card = nullptr;
    if (g.screen() == "rm_play")
        card = g.nearest<obj_card>(x, y);
    else
        card = g.nearest<obj_infoc>(x, y);
    if (card) target = card->id();
    follow();
    g.audio().play("s_reward", false, 1, 1);
}

void obj_vfx_cardnew::follow() {
    if (eng::Entity* c = game().find(target)) {
        x = c->x;
        y = c->y;
    }
}

void obj_vfx_cardnew::step() {
    follow();
    alpha -= 0.1;
    // Ten steps of 0.1 can leave a tiny remainder above zero, so a plain zero test could cost an
    // extra frame.
    if (alpha <= 1e-6) destroy();
}

void obj_vfx_cardnew::paint() {
    const double a = std::clamp(alpha, 0.0, 1.0);
    // The light swells as it fades.
    const double sc = 1 + (1 - a) * 0.6;
    game().draw().sprite_ext(game().pictures().number("spr_vfx_cardnew"), 0, x, y, sc, sc, 0,
                             eng::c_white, a);
}

void obj_vfx_cardnew::draw() {
    paint();
}

void obj_vfx_cardnew::draw_overlay() {
    // Over everything while its card is there, so no neighbour hides it.
    if (game().find(target)) paint();
}

void obj_vfx_cardnew::fields(eng::FieldSink& out) const {
    out.num("target", target);
}
