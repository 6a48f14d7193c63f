/*
 * Shows a reserve hero's card and trades it with the hero on the board. While `heros` is on, step
 * slides the card into place and runs xscale from 1 to -1, and draw takes the sign of xscale as
 * the side to show; when it is off, the card is back at its start at once.
 */
#include "skills/obj_heros.h"

#include <cmath>

#include "level/obj_player.h"
#include "screens/obj_golev.h"
#include "skills/skill_costs.h"
#include "skills/skill_links.h"

void obj_heros::create() {
    slot = xstart == 672 ? 1 : 2;
    xto = slot == 1 ? 352 : 608;
    yto = 1152;
    picture = game().pictures().number("spr_card");
    depth = -1190;
}

void obj_heros::step() {
    if (gs().heros > 0.5) {
        xscale = std::max(-1.0, xscale - 0.1);
        x += (xto - x) / 6;
        y += (yto - y) / 6;
    } else {
        x = xstart;
        y = ystart;
        xscale = 1;
    }
    // An empty reserve slot stays out of sight.
    visible = !gs().hero[slot].empty();
}

void obj_heros::released() {
    if (gs().msj != 0 || gs().heros < 0.5 || cover_exists(game())) return;
    std::string& reserve = gs().hero[slot];
    if (reserve.empty()) return;
    auto* h = game().first<obj_player>();
    if (!h) return;
    std::swap(gs().hero[0], reserve);
    // Runs after the swap, so entry 0 is already the new hero. A name without a skill-hero card
    // falls back to its picture number; card_stats follows once h->card is set.
    double card = skill_hero_card(skill_hero_of_name(gs().hero[0]));
    h->card = card > 0 ? card : game().pictures().number(gs().hero[0]);
    card_stats(game(), *h);
    pointer_flash(game());
}

void obj_heros::draw() {
    auto& d = game().draw();
    const std::string& name = gs().hero[slot];
    double w = std::fabs(xscale);
    if (xscale >= 0) {
        d.sprite_ext(picture, 0, x, y, w, yscale, 0, eng::c_teal, alpha);
        return;
    }
    int face = game().pictures().number("spr_card");
    d.sprite_ext(face, 1, x, y, w, yscale, 0, eng::c_white, alpha);
    int pic = game().pictures().number(name);
    if (pic >= 0) d.sprite_ext(pic, 0, x, y, w, yscale, 0, eng::c_white, alpha);
}

void obj_heros::fields(eng::FieldSink& out) const {
    out.num("slot", slot);
    out.str("hero", gs().hero[slot]);
}
