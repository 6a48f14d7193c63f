#include "screens/obj_volumebar.h"

#include <cmath>

#include "screens/obj_golev.h"
#include "screens/obj_sound.h"

double volume_at(double bar_x, double px) {
    double left = bar_x - obj_volumebar::width / 2, right = bar_x + obj_volumebar::width / 2;
    if (px >= right) return 1;
    if (px <= left) return 0;
    // Whole steps of 0.05, rounded down (a step's exact edge counts as reached).
    double steps = std::floor((px - left) / obj_volumebar::width / 0.05 + 1e-9);
    // Twentieths, so a step is the nearest number to its tenth or twentieth
    // (0.6, not 0.6000000000000001) in the game and in permanent.ini.
    return std::min(1.0, steps / 20);
}

void obj_volumebar::create() {
    PauseMenuItem::create();
    picture = game().pictures().number("spr_volumebar");
    depth = -20003;
    gs().pause = 0;
}

bool obj_volumebar::hit(double px, double py) const {
    if (alpha <= 0) return false;
    return std::abs(px - x) <= width / 2 + 12 && std::abs(py - y) <= 32;
}

void obj_volumebar::pressed() {
    if (gs().msj < 0.5) dragging = true;
}

void obj_volumebar::global_released() {
    // The pointer's last move and the release often arrive in one frame (a
    // quick drag let go at once): the place it was let go at still counts.
    if (dragging && shown() && gs().msj < 0.5) {
        gs().master = volume_at(x, game().input().x());
        for (auto* s : game().all<obj_sound>()) s->frame = gs().master > 0 ? 0 : 1;
    }
    dragging = false;
}

void obj_volumebar::step() {
    PauseMenuItem::step();
    Game& g = game();
    auto& in = g.input();
    if (!in.held() || gs().msj > 0.5) return;
    if (dragging && shown()) gs().master = volume_at(x, in.x());
    for (auto* s : g.all<obj_sound>()) s->frame = gs().master > 0 ? 0 : 1;
}

void obj_volumebar::draw_overlay() {
    if (alpha <= 0) return;
    auto& d = game().draw();
    const auto& pics = game().pictures();
    if (picture >= 0) d.sprite_ext(picture, 0, x, y, 1, 1, 0, eng::c_white, alpha);
    double left = x - width / 2, level = width * gs().master;
    int fill = pics.number("spr_volumefill");
    if (fill >= 0 && level > 0)
        d.sprite_part(fill, 0, 0, 0, level, 24, left, y - 12, 1, 1, eng::c_white, alpha);
    int knob = pics.number("spr_volumeknob");
    if (knob >= 0) d.sprite_ext(knob, 0, left + level, y, xscale, yscale, 0, eng::c_white, alpha);
}

void obj_volumebar::fields(eng::FieldSink& out) const {
    PauseMenuItem::fields(out);
    out.num("dragging", dragging ? 1 : 0);
}
