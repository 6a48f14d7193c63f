#include "meta/obj_cardcuant.h"

#include <algorithm>
#include <cmath>

void obj_cardcuant::create() {
    Game& g = game();
    g.audio().play("s_card", false, 1, 1);
    // Where each card flies is only for the eye: it never shapes the run.
    yto = y + double(g.fx_random().irandom_range(-150, 160));
    spin = double(g.fx_random().irandom_range(-5, 5));
    vx = (xto - x) / 12;
    vy = (yto - y) / 5;
    depth = -50;
}

void obj_cardcuant::step() {
    x += vx;
    y += vy;
    angle += spin;
    xscale = std::max(-1.0, xscale - 0.1);
    // Gone once it has left the screen.
    if (x < -200 || y < -200 || y > eng::Engine::canvas_height + 200) destroy();
}

void obj_cardcuant::draw() {
    Game& g = game();
    auto& d = g.draw();
    auto& pics = g.pictures();
    double sx = std::max(std::abs(xscale), 0.02);
    // The face shows while the scale is not negative, then the red back.
    if (xscale >= 0) {
        d.sprite_ext(pics.number("spr_cardface"), 0, x, y, sx, 1, angle, eng::c_white, alpha);
        if (creature >= 0 && pics.by_number(creature))
            d.sprite_ext(creature, 0, x, y, sx, 1, angle, eng::c_white, alpha);
    } else {
        d.sprite_ext(pics.number("spr_cardback_red"), 0, x, y, sx, 1, angle, eng::c_white, alpha);
    }
}

void obj_cardcuant::fields(eng::FieldSink& out) const {
    out.num("creature", creature);
    out.num("spin", spin);
}
