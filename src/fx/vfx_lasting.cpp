/*
 * Runs effects that live over many steps. create() picks the picture and starting values such as
 * depth or opacity, and step() then eases, drifts or fades the effect; several destroy themselves
 * once faded out. Fades end at 1e-6 because repeated subtraction of 0.05 may not land exactly on
 * zero. The flames and the arrows follow other entities, which they look up again at each step.
 */
#include "fx/vfx_lasting.h"

#include <algorithm>
#include <cmath>

#include "level/obj_card.h"
#include "level/obj_player.h"

// ---- Armed-skill circle

void obj_vfx_skillcircle::create() {
    picture = game().pictures().number("spr_vfx_skillcircle");
    game().audio().play("s_skill", false, 1, 1);
    xscale = yscale = 1;
    depth = 10;
}

void obj_vfx_skillcircle::step() {
    xscale = yscale = std::min(6.0, xscale + 0.2);
    if (gs().skill == 0) {
        alpha -= 0.05;
        if (alpha <= 1e-6) destroy();
    }
}

// ---- Boss ring

void obj_vfx_circleboss::create() {
    picture = game().pictures().number("spr_vfx_circleboss");
    game().audio().play("s_poison", false, 1, 1);
    xscale = yscale = 0.5;
    depth = -90;
}

void obj_vfx_circleboss::step() {
    xscale += (2 - xscale) / 10;
    yscale = xscale;
    alpha -= 0.05;
    if (alpha <= 1e-6) destroy();
}

// ---- Burning boss

void obj_vfx_burn::create() {
    picture = game().pictures().number("spr_vfx_burn");
    frame_speed = 0.5;
    game().audio().play("s_burning", true, 1, 1);
    // Keeps the id, not the pointer, so step() simply leaves the flames where they are when the
    // card can no longer be found.
    if (obj_card* c = game().nearest<obj_card>(x, y)) target = c->id();
    xscale = 1.1;
    yscale = 1.3;
    depth = -80;
}

void obj_vfx_burn::step() {
    if (auto* c = game().find_as<obj_card>(target)) {
        x = c->x;
        // At burny 0 the flames sit 120 below the card's y, at burny 120 level with it.
        y = c->y + 120 - gs().burny;
    }
}

void obj_vfx_burn::draw() {
    game().draw().sprite_ext(picture, frame, x, y, xscale, yscale, 0, tint, alpha);
}

void obj_vfx_burn::stop() {
    // The latch makes later calls do nothing, so a repeated stop cannot cut off an s_burning
    // started since by another effect.
    if (stopped_) return;
    stopped_ = true;
    if (game().audio().playing("s_burning")) game().audio().stop("s_burning");
}

void obj_vfx_burn::screen_end() {
    stop();
}

// ---- Star particle

void obj_backstar::create() {
    Game& g = game();
    picture = g.pictures().number("spr_backstar");
    xscale = yscale = g.fx_random().random_range(0.2, 1);
    angle = g.fx_random().random_range(0, 360);
    speed = double(g.fx_random().irandom_range(5, 20));
    direction = g.fx_random().random_range(0, 360);
    depth = -95;
}

void obj_backstar::step() {
    x += std::cos(direction * M_PI / 180) * speed;
    // Screen y grows downwards, hence the minus: direction 90 at speed 10 takes 10 off y, moving
    // the star up.
    y -= std::sin(direction * M_PI / 180) * speed;
    alpha -= 0.05;
    if (alpha <= 1e-6) destroy();
}

// ---- Chest beams

void obj_beams::create() {
    picture = game().pictures().number("spr_beams");
    alpha = 0.5;
    depth = 20;
}

void obj_beams::step() {
    angle += 1;
    if (die > 0.5) {
        alpha -= 0.05;
        if (alpha <= 1e-6) destroy();
    }
}

// ---- Stolen coin

void obj_vfx_stole::create() {
    Game& g = game();
    picture = g.pictures().number("spr_vfx_stole");
    if (!g.audio().playing("s_coin")) g.audio().play("s_coin", false, 1, 1);
    ty = double(g.fx_random().irandom_range(500, 780));
    // Starting above 1 makes the fade last 34 steps instead of 20.
    alpha = 1.7;
    frame_speed = 0;
    depth = -110;
}

void obj_vfx_stole::step() {
    x += (-200 - x) / 20;
    y += (ty - y) / 15;
    frame_speed += (1 - frame_speed) / 10;
    alpha -= 0.05;
    if (alpha <= 1e-6) destroy();
}

// ---- Item slot flash

void obj_vfx_itemanim::create() {
    picture = game().pictures().number("spr_vfx_itemanim");
    frame_speed = 0.5;
    depth = -105;
    const eng::Picture* p = game().pictures().by_number(picture);
    // A frame_speed of 0 also tells step() to fade the flash, so its end does not depend on
    // animation_end(); from alpha 1 that takes 13 steps.
    if (!p || p->frame_count() < 2) frame_speed = 0, alpha = 1;
}

void obj_vfx_itemanim::step() {
    // A flash without frames simply fades.
    if (frame_speed == 0) {
        alpha -= 0.08;
        if (alpha <= 1e-6) destroy();
    }
}

// ---- Tutorial arrows

void obj_vfx_arrow::create() {
    picture = game().pictures().number("spr_vfx_arrow");
    alpha = 0;
    depth = -60;
    // Its place relative to the hero's start place, kept while the hero moves.
    offx = x - 480;
    offy = y - 608;
    dirx = offx > 1 ? 1 : offx < -1 ? -1 : 0;
    // An arrow points along one axis, sideways first: offx 100 gives dirx 1 and diry 0 whatever
    // offy is.
    diry = dirx != 0 ? 0 : offy > 0 ? 1 : -1;
}

void obj_vfx_arrow::step() {
    Game& g = game();
    if (gs().tutorial >= 16) {
        destroy();
        return;
    }
    if (phase == 0) {
        // Twelve steps up to speed 6 and twelve back to 0 carry the arrow 72 units; it turns round
        // at speed 0, so the way back is the same length.
        speed = std::min(6.0, speed + 0.5);
        alpha = std::min(1.0, alpha + 0.05);
        if (speed >= 6) phase = 1;
    } else {
        speed = std::max(0.0, speed - 0.5);
        alpha = std::max(0.0, alpha - 0.05);
        if (speed <= 0) {
            phase = 0;
            angle += 180; // and back the way it came
        }
    }
    const double a = angle * M_PI / 180;
    offx += std::cos(a) * speed;
    offy -= std::sin(a) * speed;
    obj_player* h = g.first<obj_player>();
    x = (h ? h->x : 480) + offx;
    y = (h ? h->y : 608) + offy;
    // An arrow shows only where a card lies to step onto: at the edge of the
    // board it would point at nothing, and above the top row it would cover
    // the tutorial's hint.
    bool card_that_way = false;
    if (h)
        for (obj_card* c : g.all<obj_card>()) {
            if (c->die > 0.5 || !c->next_to_hero()) continue;
            const double dx = c->x - h->x, dy = c->y - h->y;
            // The card must lie in the arrow's own row or column, within 1, and on its side: the
            // product is positive only when both signs agree.
            if (dirx != 0 ? std::fabs(dy) < 1 && dx * dirx > 0 : std::fabs(dx) < 1 && dy * diry > 0)
                card_that_way = true;
        }
    visible = h && h->mov == -1 && card_that_way;
}
