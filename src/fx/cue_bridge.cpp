/*
 * Gives game code one plain function per decorative effect, so callers need not know the effect
 * classes; each creates its entity at the given point.
 */
#include "fx/cue_bridge.h"

#include "fx/vfx_lasting.h"
#include "fx/vfx_oneshot.h"
#include "game/game.h"

void cue_sword_hit(Game& g, double x, double y) {
    g.create<obj_vfx_sword>(x, y);
}
void cue_hit_flash(Game& g, double x, double y) {
    g.create<obj_vfx_bossdie>(x, y);
}
void cue_arrow_rain(Game& g, double x, double y) {
    g.create<obj_vfx_arrowrain>(x, y);
}
void cue_ring(Game& g, double x, double y, eng::Colour c) {
    // The effect is created first and coloured through the returned reference.
    auto& ring = g.create<obj_vfx_circleboss>(x, y);
    ring.tint = c;
}
void cue_poison(Game& g, double x, double y) {
    g.create<obj_vfx_poison>(x, y);
}
void cue_stars(Game& g, double x, double y, int n) {
    // All n stars start at the same point; zero or less creates none.
    for (int i = 0; i < n; ++i) g.create<obj_backstar>(x, y);
}
void cue_stolen_coin(Game& g, double x, double y) {
    // Shifts the start by up to 40 on each axis, drawing from fx_random() and not from the
    // random() that event rolls use.
    g.create<obj_vfx_stole>(x + g.fx_random().random_range(-40, 40),
                            y + g.fx_random().random_range(-40, 40));
}
void cue_item_slot_flash(Game& g, double x, double y, eng::Colour c) {
    auto& f = g.create<obj_vfx_itemanim>(x, y);
    f.tint = c;
}
void cue_shield(Game& g, double x, double y) {
    g.create<obj_vfx_shield>(x, y);
}
