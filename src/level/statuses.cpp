// The hero's statuses: how each shows on the hero after a card is resolved,
// and the upkeep that acts at that moment (theft; confusion never lasts on a
// boss level). Durations tick in move_cards; the hero clears a spent status.
#include <algorithm>
#include <cmath>

#include "fx/cue_bridge.h"
#include "level/board.h"
#include "level/card_effect.h"
#include "level/obj_card.h"
#include "level/obj_player.h"

namespace {

// How each status shows on the hero: its resting tint, its overlay index and
// the colour of the ring that marks it.
struct StatusLook {
    const char* name;
    eng::Colour rest;
    double sub;
    eng::Colour ring;
};

constexpr StatusLook looks[] = {
    {"poison", eng::c_purple, 0, eng::c_purple},   {"burn", eng::c_red, 1, eng::c_orange},
    {"freezing", eng::c_cyan, 2, eng::c_cyan},     {"confusion", eng::c_grey, 3, eng::c_grey},
    {"paralyze", eng::c_silver, 4, eng::c_silver}, {"blindness", eng::c_olive, 5, eng::c_olive},
    {"stole", eng::c_yellow, 6, eng::c_yellow},
};

} // namespace

void status_upkeep(Game& g, obj_card& resolved) {
    GameState& s = g.gs;
    if (s.effect.empty()) return;
    obj_player* hero = g.first<obj_player>();
    const double hx = hero ? hero->x : 480, hy = hero ? hero->y : 608;
    const std::string& e = s.effect;
    if (e == "confusion" && s.bossp != 0) {
        // Confusion never lasts on a boss level.
        s.effect.clear();
        s.effectdmg = 0;
        s.effectcount = 0;
        if (hero) hero->col2 = hero_resting_tint;
        return;
    }
    if (e == "poison") {
        cue_poison(g, hx, hy);
    } else if (e == "burn") {
        if (hero) hero->flash(eng::c_orange);
    } else if (e == "stole" && s.coins > 0) {
        // The thief takes its own strength in coins, never more than are owned.
        const double lost = std::min(s.coins, std::max(0.0, resolved.effectdmg));
        s.coins -= lost;
        for (int i = 0; i < int(lost) && i < 60; ++i) cue_stolen_coin(g, hx, hy);
    }
    eng::Colour ring = eng::c_white; // a status of any other name only shows its ring
    for (const StatusLook& l : looks)
        if (e == l.name) {
            if (hero) hero->col2 = l.rest;
            s.effectsub = l.sub;
            ring = l.ring;
        }
    cue_ring(g, hx, hy, ring);
}
