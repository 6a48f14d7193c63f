/*
 * Throws a leaf upward with a random size, turn and speed, then lets it fall, spin, grow and fade,
 * and reports to the cinematic when it is gone.
 */
#include "screens/obj_leaves.h"

#include "screens/obj_cinematics.h"

void obj_leaves::create() {
    Game& g = game();
    auto& fx = g.fx_random();
    picture = g.pictures().number("spr_leaf");
    frame = double(fx.irandom_range(0, 2));
    xscale = yscale = fx.random_range(0.2, 0.5);
    angle = fx.random_range(0, 360);
    hspeed = double(fx.irandom_range(-20, 20));
    vspeed = double(fx.irandom_range(-30, -25));
    depth = -5;
    if (!g.audio().playing("s_dust")) g.audio().play("s_dust", false, 1, 1);
}

void obj_leaves::step() {
    vspeed += 1; // gravity
    x += hspeed;
    y += vspeed;
    angle += hspeed / 4;
    xscale += 0.02;
    yscale += 0.02;
    alpha -= 0.015;
    // From an alpha of 1 this takes 67 steps; each leaf that ends makes the call below.
    if (alpha > 0) return;
    destroy();
    if (obj_cinematics* c = game().first<obj_cinematics>()) c->begin_story();
}

void obj_leaves::fields(eng::FieldSink& out) const {
    out.num("hspeed", hspeed);
    out.num("vspeed", vspeed);
}
