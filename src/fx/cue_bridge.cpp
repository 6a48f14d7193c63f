#include "fx/cue_bridge.h"

#include "game/game.h"

// Until the one-shot effects exist these cues only make their sounds.
void cue_sword_hit(Game&, double, double) {}
void cue_hit_flash(Game& g, double, double) { g.audio().play("s_bossdie", false, 1, 1); }
void cue_arrow_rain(Game&, double, double) {}
void cue_ring(Game& g, double, double, eng::Colour) { g.audio().play("s_poison", false, 1, 1); }
void cue_poison(Game& g, double, double) { g.audio().play("s_poison", false, 1, 1); }
void cue_stars(Game&, double, double, int) {}
void cue_stolen_coin(Game& g, double, double) {
    if (!g.audio().playing("s_coin")) g.audio().play("s_coin", false, 1, 1);
}
void cue_item_slot_flash(Game&, double, double, eng::Colour) {}
