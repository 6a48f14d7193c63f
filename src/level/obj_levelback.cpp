#include "level/obj_levelback.h"

#include <algorithm>
#include <string>

void obj_levelback::create() {
    depth = 1000;
}

void obj_levelback::draw() {
    Game& g = game();
    eng::Draw& d = g.draw();
    const int act = int(std::clamp(gs().world, 0.0, 3.0));
    d.sprite_ext(g.pictures().number("spr_bg" + std::to_string(act) + "_0"), 0, 0, 0, 2, 2, 0,
                 eng::c_white, 1);
    // A shade over the middle keeps the board readable on any act's colours.
    d.colour = eng::c_black;
    d.alpha = 0.3;
    d.rectangle(0, 0, 960, 1280, false);
    d.alpha = 0.35;
    d.rectangle(0, 1060, 960, 1280, false);
    d.alpha = 1;
}
