/*
 * Works off queued mana changes point by point and draws mana as a share of its maximum, while
 * counting spendings for achievements.
 */
#include "level/obj_manabar.h"

#include "level/obj_bar.h"
#include "services/services.h"

void obj_manabar::create() {
    picture = game().pictures().number("spr_manabar");
    depth = -10;
}

void obj_manabar::step() {
    GameState& s = gs();
    if (add > 0) {
        s.mana += 1;
        add -= 1;
        skm = 0;
    }
    if (add == 0) skm = 0;
    // Spending 5 from rest sets skm to -5 and counts once; add then climbs through -4 to 0 without
    // passing below skm, which resets at 0.
    if (add < skm) {
        // A new spending: counted once, however large.
        skm = add;
        for (int a : {30, 31, 32}) achievement_increment(game(), a, 1);
    }
    if (add < 0) {
        s.mana -= 1;
        add += 1;
    }
}

void obj_manabar::draw() {
    const GameState& s = gs();
    draw_level_bar(game(), picture, x, y, width, height, s.supermana > 0 ? s.mana / s.supermana : 0,
                   2, 0, eng::c_white);
}

void obj_manabar::fields(eng::FieldSink& out) const {
    out.num("add", add);
    out.num("skm", skm);
}

void mana_add(Game& g, double amount) {
    if (obj_manabar* bar = g.first<obj_manabar>()) bar->add += amount;
}
