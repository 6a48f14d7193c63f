/*
 * Plays short effects: the shared create() takes picture, sound and speed from the kind's own
 * virtual methods, and by default the animation's end destroys the effect. Kinds that override
 * create() call it first, then aim, attach or stretch themselves.
 */
#include "fx/vfx_oneshot.h"

#include <algorithm>
#include <cmath>

#include "level/obj_card.h"
#include "level/obj_player.h"

namespace {
enum Timers { fallback_timer = 11 };

obj_player* hero(Game& g) {
    return g.first<obj_player>();
}
} // namespace

void VfxOneShot::create() {
    Game& g = game();
    picture = g.pictures().number(picture_name());
    frame_speed = speed();
    depth = -100;
    if (const char* s = sound()) g.audio().play(s, false, 1, 1);
    // Without a picture of several frames the animation would never end.
    const eng::Picture* p = g.pictures().by_number(picture);
    if (!p || p->frame_count() < 2) set_timer(fallback_timer, 20);
}

void VfxOneShot::step() {}

void VfxOneShot::timer(int i) {
    // Goes through the virtual animation_end(), so kinds that override it to do nothing outlive
    // the timer.
    if (i == fallback_timer) animation_end();
}

void VfxSlash::create() {
    VfxOneShot::create();
    if (obj_player* h = hero(game())) {
        // The y difference is negated because screen y grows downwards: a hero 100 straight above
        // gives atan2(100, 0), or 90 degrees.
        angle = std::atan2(-(h->y - y), h->x - x) * 180 / M_PI;
        if (h->x < x) yscale = -1;
    }
}

void obj_vfx_bossdie::create() {
    VfxOneShot::create();
    Game& g = game();
    for (obj_card* c : g.all<obj_card>())
        if (c->hit(x, y)) {
            // Cards are tried first, so the hero is taken only when no card is hit.
            target = c->id();
            return;
        }
    if (obj_player* h = hero(g); h && h->hit(x, y)) target = h->id();
}

void obj_vfx_bossdie::step() {
    if (eng::Entity* e = game().find(target)) {
        x = e->x;
        y = e->y;
    }
}

void obj_vfx_poison::step() {
    if (obj_player* h = hero(game())) {
        x = h->x;
        y = h->y;
    }
}

void obj_vfx_shield::step() {
    alpha -= 0.05;
    if (alpha <= 1e-6) destroy();
}

void obj_vfx_lunge::create() {
    VfxOneShot::create();
    timers[11] = -1; // it thins out on its own
    xscale = 20;
    if (obj_player* h = hero(game())) depth = h->depth + 1;
}

void obj_vfx_lunge::step() {
    yscale -= 0.05;
    if (yscale <= 1e-6) destroy();
}
