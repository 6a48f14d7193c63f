#include "fx/obj_vfx_explosion.h"

#include <cmath>

#include "fx/cue_bridge.h"
#include "fx/pickups.h"
#include "level/obj_card.h"
#include "level/obj_player.h"

namespace {
// The blast's animation lasts about this many frames; past it the blast goes
// even when its picture is missing.
constexpr int longest_life = 24;
} // namespace

void obj_vfx_explosion::create() {
    Game& g = game();
    picture = g.pictures().number("spr_vfx_explosion");
    depth = -2500; // above the board
    frame_speed = 1.5;
    alpha = 0.5;
    xscale = yscale = 1.7;
    g.audio().play("s_explosion", false, 1, 1);

    obj_card* card = g.nearest<obj_card>(x, y);
    if (card) {
        bomb = card->id();
        cue_stars(g, x, y, int(std::clamp(5 * card->caption, 0.0, 200.0)));
    }
    // Creatures and bosses in reach are hurt at once; whether they die is theirs to decide.
    for (obj_card* c : g.all<obj_card>()) {
        if (c->die > 0.5) continue;
        if (std::hypot(c->x - x, c->y - y) > reach) continue;
        double loss = 0;
        if (c->effect == "creature")
            loss = double(g.random().irandom_range(10, 40));
        else if (c->effect == "boss")
            loss = double(g.random().irandom_range(5, 25));
        else
            continue;
        c->caption = std::max(0.0, c->caption - loss);
        sfx_number(g, *c, -1, loss);
        c->flash(eng::c_red);
        cue_hit_flash(g, c->x, c->y);
    }
}

void obj_vfx_explosion::step() {
    Game& g = game();
    if (auto* card = g.find_as<obj_card>(int(bomb))) {
        x = card->x;
        y = card->y;
    }
    s += 3;
    // The hero is hit once, the first frame it stands still within reach.
    obj_player* hero = g.first<obj_player>();
    if (hero_hit_pending && hero && std::abs(hero->x - hero->xgo) < 0.5 &&
        std::abs(hero->y - hero->ygo) < 0.5 && std::hypot(hero->x - x, hero->y - y) <= reach) {
        hero_hit_pending = false;
        double loss;
        if (g.gs.shield <= 0) {
            loss = double(g.random().irandom_range(10, 30));
            g.gs.life -= loss;
        } else {
            loss = double(g.random().irandom_range(5, 20));
            g.gs.shield -= loss; // a shield driven below 0 spills into health next frame
        }
        sfx_number(g, *hero, -1, loss);
        hero->flash(eng::c_red);
        cue_hit_flash(g, hero->x, hero->y);
    }
    if (++life >= longest_life) destroy();
}

void obj_vfx_explosion::draw() {
    eng::Draw& d = game().draw();
    if (picture >= 0) d.sprite_ext(picture, frame, x, y, xscale, yscale, angle, tint, alpha);
    d.colour = eng::c_orange;
    d.alpha = std::max(0.0, 0.8 - s / 90);
    d.circle(x, y, 160 + s, true);
    d.circle(x, y, 158 + s, true);
}

void obj_vfx_explosion::fields(eng::FieldSink& out) const {
    out.num("bomb", bomb);
    out.num("s", s);
    out.num("herohit", hero_hit_pending ? 1 : 0);
}
