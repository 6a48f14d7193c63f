/*
 * Shows how far one ring has been raised. create picks the ring from where the card was placed,
 * step eases `fill` toward the level held in shared game state, and draw scales it to the card.
 * The upgrade button does the buying; this display simply follows the stored level.
 */
#include "meta/obj_ringbuy.h"

#include <algorithm>
#include <cmath>

#include "fx/draw_text_outline.h"
#include "meta/shop.h"

namespace {
constexpr double card_w = 192, card_h = 224;
const char* const ring_pictures[3] = {"spr_ring_life", "spr_ring_armor", "spr_ring_mana"};
} // namespace

void obj_ringbuy::create() {
    depth = -10;
    // The same limits stand in obj_ringupgrade, so a card and a button at one x serve one ring;
    // change them together. x 480 gives ring 2.
    ring = x < 336 ? 1 : x < 624 ? 2 : 3;
    // Starts at its final width, so nothing grows on opening; level 50 reaches the full 192 px.
    fill = std::min(card_w, px_per_level * gs().ring[int(ring)]);
}

void obj_ringbuy::step() {
    double want = std::clamp(px_per_level * gs().ring[int(ring)], 0.0, card_w);
    fill += (want - fill) / 6;
    if (std::fabs(want - fill) < 0.5) fill = want;
}

void obj_ringbuy::draw() {
    Game& g = game();
    auto& d = g.draw();
    const bool en = gs().lang > 0.5;
    const double level = gs().ring[int(ring)];
    const double l = x - card_w / 2, t = y - card_h / 2;
    int face = g.pictures().number("spr_ringcard");
    if (face >= 0) d.sprite_ext(face, 0, x, y, 1, 1, 0, eng::c_white, 1);
    // The gold fill rises from the left edge of the card.
    if (fill > 0.5) {
        d.colour = eng::make_colour_rgb(255, 210, 80);
        d.alpha = 0.5;
        // The fill is squeezed into the 176 px inside the border: level 25 gives 96, drawn 88 px
        // wide.
        d.rectangle(l + 8, t + 8, l + 8 + fill * (card_w - 16) / card_w, t + card_h - 8, false);
        d.alpha = 1;
    }
    int pic = g.pictures().number(ring_pictures[int(ring) - 1]);
    if (pic >= 0) d.sprite_ext(pic, 0, x, y - 6, 1, 1, 0, eng::c_white, 1);
    if (ring_is_full(level)) {
        int star = g.pictures().number("spr_herochosen");
        if (star >= 0) d.sprite_ext(star, 0, x + 70, y - 88, 1, 1, 0, eng::c_white, 1);
    }

    const RingKind& k = ring_kind(int(ring));
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::make_colour_rgb(255, 226, 140);
    draw_text_outline(g, x, t - 30, en ? k.name_en : k.name_es, 2, eng::c_black, 10);
    d.font = "fnt_small";
    d.colour = eng::c_white;
    draw_text_outline(g, x, y + card_h / 2 + 42, ring_line(int(ring), level, en), 2, eng::c_black,
                      8);
}

void obj_ringbuy::fields(eng::FieldSink& out) const {
    out.num("ring", ring);
    out.num("level", gs().ring[int(ring)]);
}
