/*
 * Eases a coin to the counter, fades it there and pays its worth into the coin total. step, a
 * hurrying press and the end of the screen all lead to credit, which pays once and destroys the
 * coin.
 */
#include "fx/obj_vfx_coin.h"

#include "fx/fx_util.h"
#include "level/obj_player.h"
#include "services/services.h"

namespace {
constexpr double fallback_x = 96, fallback_y = 64; // where coins go on a screen without a counter
}

void obj_vfx_coin::create() {
    picture = game().pictures().number("spr_vfx_coin");
    frame_speed = 0.1;
    depth = -3000;
    for (int id : {15, 16, 17, 18, 19, 36}) achievement_increment(game(), id, 1);
    // Coins created close together share one sound instead of stacking it.
    if (!game().audio().playing("s_coin")) game().audio().play("s_coin", false, 1, 1);
    // One event per pickup, of amount 1 whatever the pickup is worth.
    fx::coin_source_event(game());
}

void obj_vfx_coin::credit(bool with_sound) {
    if (credited) return;
    credited = true;
    gs().coins += plus;
    if (with_sound) game().audio().play("s_coinget", false, 1, 1);
    destroy();
}

void obj_vfx_coin::step() {
    eng::Entity* counter = fx::find_kind(game(), "obj_coin");
    double tx = counter ? counter->x : fallback_x, ty = counter ? counter->y : fallback_y;
    fx::ease(x, tx, 20);
    fx::ease(y, ty, 15);
    fx::ease(frame_speed, 1, 10);
    if (!arrived) {
        // With a counter the picture boxes must overlap; without one the coin must be within 24 px
        // of the fallback point on both axes.
        if (counter ? fx::overlap(*this, *counter)
                    : (std::abs(x - tx) < 24 && std::abs(y - ty) < 24))
            arrived = true;
    }
    if (arrived) {
        alpha -= 0.05;
        // The small tolerance absorbs rounding left by repeated subtraction of 0.05.
        if (alpha <= 1e-9) credit(true);
    }
}

void obj_vfx_coin::global_pressed() {
    // A press hurries every coin onto the counter: it is credited a few frames later.
    Game& g = game();
    bool hurry = false;
    if (g.screen() == "rm_play") {
        eng::Entity* play = fx::find_kind(g, "obj_play");
        obj_player* hero = g.first<obj_player>();
        // During play a press hurries coins only once obj_play is gone or the hero's life has run
        // out.
        hurry = !play || (hero && g.gs.life <= 0);
    } else if (g.screen() == "rm_runend") {
        hurry = fx::find_kind(g, "obj_golev") != nullptr;
    }
    if (!hurry) return;
    eng::Entity* counter = fx::find_kind(g, "obj_coin");
    x = counter ? counter->x : fallback_x;
    y = counter ? counter->y : fallback_y;
    arrived = true;
    // From 0.2 the fade takes about four more steps; a coin already fainter keeps its alpha.
    if (alpha > 0.2) alpha = 0.2;
}

void obj_vfx_coin::screen_end() {
    // Coins still in flight are paid without the sound.
    credit(false);
}

void obj_vfx_coin::fields(eng::FieldSink& out) const {
    out.num("plus", plus);
    out.num("arrived", arrived);
}
