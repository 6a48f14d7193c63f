/*
 * Sells the next step of one ring. Label, cost and fullness are worked out from the stored ring
 * level on each call, so they follow as soon as ring_buy succeeds. released then plays the sound,
 * shows the effects, rests the button if no further step can be bought, and saves.
 */
#include "meta/obj_ringupgrade.h"

#include <cmath>

#include "fx/draw_text_outline.h"
#include "fx/pickups.h"
#include "fx/vfx_lasting.h"
#include "meta/obj_vfx_spend.h"
#include "meta/shop.h"
#include "screens/obj_golev.h"
#include "state/profile.h"

namespace {
const eng::Colour rest_tint = eng::make_colour_rgb(211, 206, 170);
}

void obj_ringupgrade::create() {
    picture = game().pictures().number("spr_ringbutton");
    depth = -30;
    ring = x < 336 ? 1 : x < 624 ? 2 : 3;
    tint = rest_tint;
}

std::string obj_ringupgrade::label() const {
    return ring_button_text(gs().ring[int(ring)], gs().lang > 0.5);
}

double obj_ringupgrade::cost() const {
    return ring_cost(gs().ring[int(ring)]);
}

bool obj_ringupgrade::hit(double px, double py) const {
    // The area grows with the button, from 110 to 121 px either side, so the pointer does not fall
    // off the edge it has just entered.
    return std::fabs(px - x) <= 110 * xscale && std::fabs(py - y) <= 44 * yscale;
}

void obj_ringupgrade::entered() {
    const GameState& s = gs();
    // A ring that is full or too dear gets no highlight, though a release still reaches ring_buy,
    // whose answer decides.
    if (s.msj > 0.5 || ring_is_full(s.ring[int(ring)]) || s.coins < cost()) return;
    tint = eng::c_green;
    xscale = yscale = 1.1;
}

void obj_ringupgrade::left() {
    tint = rest_tint;
    xscale = yscale = 1;
}

void obj_ringupgrade::released() {
    Game& g = game();
    if (gs().msj > 0.5 || cover_exists(g) || g.screen_change_pending()) return;
    // Read before buying, because the cost follows the ring level and may differ once that has
    // risen.
    const double paid = cost();
    // Any other answer ends here, with no sound, effect or save.
    if (ring_buy(g, int(ring)) != RingBuy::bought) return;
    g.audio().play("s_coinget", false, 1, 1);
    g.create<obj_vfx_itemanim>(x, pop_y);
    spend_coins(g, x, y - 250, paid);
    // Full now, or too dear for another step: the button rests again.
    if (ring_is_full(gs().ring[int(ring)]) || gs().coins < cost()) left();
    // What was paid for is kept at once, however soon the game is closed.
    scr_savegame(g);
}

void obj_ringupgrade::draw() {
    Game& g = game();
    auto& d = g.draw();
    const bool full = ring_is_full(gs().ring[int(ring)]);
    if (picture >= 0) d.sprite_ext(picture, full ? 1 : 0, x, y, xscale, yscale, 0, tint, 1);
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    draw_text_outline_transformed(g, x, y, label(), 2, eng::c_black, 10, xscale, yscale, 0);
    if (!full) {
        bool afford = gs().coins >= cost();
        int coin = g.pictures().number("spr_coin");
        d.font = "fnt_buttons";
        d.colour =
            afford ? eng::make_colour_rgb(255, 226, 140) : eng::make_colour_rgb(255, 150, 130);
        std::string text = "x " + number_text(cost());
        if (coin >= 0) d.sprite_ext(coin, 0, x - 56, y + 70, 0.55, 0.55, 0, eng::c_white, 1);
        draw_text_outline(g, x + 12, y + 70, text, 2, eng::c_black, 10);
    }
    d.colour = eng::c_white;
}

void obj_ringupgrade::fields(eng::FieldSink& out) const {
    out.num("ring", ring);
    out.str("label", label());
    // A full ring reports 0 instead of asking for the cost of another step.
    out.num("cost", ring_is_full(gs().ring[int(ring)]) ? 0 : cost());
}
