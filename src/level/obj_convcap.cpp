/*
 * Watches the shared combo counter, floats a caption over the hero while it runs and pays out once
 * it drops to zero. Cards raise and reset the counter; step remembers the last value above 1,
 * because the counter itself is already zero when the reward is due.
 */
#include "level/obj_convcap.h"

#include <cmath>
#include <string>

#include "fx/draw_text_outline.h"
#include "fx/pickups.h"
#include "level/board.h"
#include "level/obj_player.h"

namespace {

// The combo caption rises from the hero; `coins` coin pickups and `orbs`
// mana orbs fly from it.
void pay_combo(Game& g, double x, double y, double combo, int coins, int orbs) {
    show_combo(g, combo);
    drop_coins(g, x, y, coins);
    drop_manaorbs(g, x, y, orbs);
}

} // namespace

void obj_convcap::create() {
    depth = -30;
}

void obj_convcap::step() {
    Game& g = game();
    GameState& s = gs();
    // A single kill never arms the payment, so it ends without a reward.
    if (s.convo > 1) {
        doreg = 1;
        scorer = s.convo;
    }
    if (s.convo > 0) {
        if (s.convo != cvc) {
            yy = 0;
            aph = 1;
            cvc = s.convo;
        }
        // Eases toward 92 by a twelfth of the gap: the first step gives about 7.7 and an alpha
        // near 0.92. Each change of the combo restarts the rise.
        yy += (92 - yy) / 12;
        aph = 1 - yy / 92;
    } else {
        cvc = 0;
        yy = 0;
        aph = 1;
        if (doreg == 1) {
            g.audio().play("s_bonus", false, 1, 0.5 + 0.1 * scorer);
            obj_player* h = level_hero(g);
            // A combo of 7 pays 7 coins and 2 orbs.
            pay_combo(g, h ? h->x : x, h ? h->y : y, scorer, int(scorer),
                      int(std::floor(scorer / 3)));
            doreg = 0;
        }
        scorer = 0;
    }
}

void obj_convcap::draw() {
    Game& g = game();
    const GameState& s = gs();
    if (s.convo <= 1) return;
    obj_player* h = level_hero(g);
    if (!h) return;
    eng::Draw& d = g.draw();
    d.font = "fnt_acts";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    d.alpha = aph;
    draw_text_outline(g, h->x, h->y + 46 - yy, "Combo x" + std::to_string((long long)s.convo), 2,
                      eng::c_black, 10);
}

void obj_convcap::fields(eng::FieldSink& out) const {
    out.num("yy", yy);
    out.num("aph", aph);
    out.num("doreg", doreg);
    out.num("scorer", scorer);
    out.num("cvc", cvc);
}
