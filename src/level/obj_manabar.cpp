#include "level/obj_manabar.h"

#include <algorithm>

#include "level/level_services.h"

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
    if (add < skm) {
        // A new spending: counted once, however large.
        skm = add;
        for (int a : {30, 31, 32}) level_achievement_increment(game(), a, 1);
    }
    if (add < 0) {
        s.mana -= 1;
        add += 1;
    }
}

void obj_manabar::draw() {
    Game& g = game();
    const GameState& s = gs();
    eng::Draw& d = g.draw();
    const double share = s.supermana > 0 ? std::clamp(s.mana / s.supermana, 0.0, 1.0) : 0;
    d.sprite_ext(picture, 2, x, y, 1, 1, 0, eng::c_white, 1);
    if (share > 0) d.sprite_part(picture, 1, 0, 0, width * share, height, x, y, 1, 1, eng::c_white, 1);
    d.sprite_ext(picture, 0, x, y, 1, 1, 0, eng::c_white, 1);
}

void obj_manabar::fields(eng::FieldSink& out) const {
    out.num("add", add);
    out.num("skm", skm);
}

void mana_add(Game& g, double amount) {
    if (obj_manabar* bar = g.first<obj_manabar>()) bar->add += amount;
}
