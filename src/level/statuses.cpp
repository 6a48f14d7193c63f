// The hero's statuses: how each shows on the hero after a card is resolved,
// and the upkeep that acts at that moment (theft; confusion never lasts on a
// boss level). Durations tick in move_cards; the hero clears a spent status.
#include <algorithm>
#include <cmath>

#include "fx/cue_bridge.h"
#include "level/card_effect.h"
#include "level/obj_card.h"
#include "level/obj_player.h"

void status_upkeep(Game& g, obj_card& resolved) {
    GameState& s = g.gs;
    if (s.effect.empty()) return;
    obj_player* hero = g.first<obj_player>();
    const double hx = hero ? hero->x : 480, hy = hero ? hero->y : 608;
    auto rest = [&](eng::Colour c) {
        if (hero) hero->col2 = c;
    };
    const std::string& e = s.effect;
    eng::Colour ring = eng::c_white;
    if (e == "poison") {
        rest(eng::c_purple);
        cue_poison(g, hx, hy);
        s.effectsub = 0;
        ring = eng::c_purple;
    } else if (e == "burn") {
        rest(eng::c_red);
        if (hero) hero->flash(eng::c_orange);
        s.effectsub = 1;
        ring = eng::c_orange;
    } else if (e == "freezing") {
        rest(eng::c_cyan);
        s.effectsub = 2;
        ring = eng::c_cyan;
    } else if (e == "confusion") {
        if (s.bossp != 0) {
            // Confusion never lasts on a boss level.
            s.effect.clear();
            s.effectdmg = 0;
            s.effectcount = 0;
            rest(eng::c_teal);
            return;
        }
        rest(eng::c_grey);
        s.effectsub = 3;
        ring = eng::c_grey;
    } else if (e == "paralyze") {
        rest(eng::c_silver);
        s.effectsub = 4;
        ring = eng::c_silver;
    } else if (e == "blindness") {
        rest(eng::c_olive);
        s.effectsub = 5;
        ring = eng::c_olive;
    } else if (e == "stole") {
        // The thief takes its own strength in coins, never more than are owned.
        if (s.coins > 0) {
            const double lost = std::min(s.coins, std::max(0.0, resolved.effectdmg));
            s.coins -= lost;
            for (int i = 0; i < int(lost) && i < 60; ++i) cue_stolen_coin(g, hx, hy);
        }
        rest(eng::c_yellow);
        s.effectsub = 6;
        ring = eng::c_yellow;
    }
    cue_ring(g, hx, hy, ring);
}
