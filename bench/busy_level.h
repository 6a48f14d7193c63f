#pragma once
// The levels the benchmarks measure: a small (3 x 3) or a wide (5 x 3) board
// set up as a map node would, never won or lost, and the stirring that keeps
// a wide level busy (cards sliding to and fro, coins, orbs and numbers in the
// air). Shared by the headless and the window benchmarks.
#include "cards/deck.h"
#include "fx/pickups.h"
#include "game/game.h"
#include "level/obj_card.h"
#include "level/obj_player.h"

namespace bench {

// Opens the level screen on a board of 9 (wide false) or 15 cards; run frames
// until gamestarted is 1 before measuring.
inline void open_level(Game& g, bool wide) {
    GameState& s = g.gs;
    s.biggame = wide ? 1 : 0;
    s.cleft = wide ? 1.4 : 1.2;
    s.epow = wide ? 0.8 : 1;
    s.level = 20;
    s.world = 1;
    cards_deck(g);
    scr_deckmaker(g);
    g.goto_screen_now("rm_play");
}

// Once the opening deal is done: the level never ends.
inline void keep_playing(Game& g) {
    GameState& s = g.gs;
    s.cardsleft = 100000;
    s.maxlife = s.life = 100000;
}

inline void stir(Game& g, int tick) {
    for (obj_card* c : g.all<obj_card>()) {
        if (c->die > 0.5 || c->mov < 2) continue;
        if (c->xgo == c->xgoact) c->xgo = c->xgoact + ((tick / 16) % 2 ? -56 : 56);
    }
    if (tick % 8 == 0) {
        drop_coins(g, 700, 600, 3);
        drop_manaorbs(g, 300, 700, 2);
        if (obj_player* h = g.first<obj_player>()) sfx_number(g, *h, -1, 7);
        g.gs.mana = 0;
    }
}

} // namespace bench
