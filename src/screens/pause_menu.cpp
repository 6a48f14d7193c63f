/*
 * Slides and fades the pause items and decides when they take a tap. On the level, `create` turns
 * the placed position into the item's home and moves the item onto the pause button; `step` then
 * moves it by the shared `pause` flag, which toggle_pause flips. On other screens neither happens.
 */
#include "screens/pause_menu.h"

#include <algorithm>
#include <cmath>

#include "screens/help_msj.h"
#include "screens/obj_golev.h"
#include "screens/obj_info.h"
#include "screens/obj_menu.h"
#include "screens/obj_pause.h"
#include "screens/obj_retry.h"
#include "screens/obj_sound.h"
#include "screens/obj_volumebar.h"
#include "screens/screen_look.h"

namespace {
constexpr double eps = 1e-9;
}

void PauseMenuItem::create() {
    depth = -20002;
    // Must be read before x and y are overwritten below.
    homex = x;
    homey = y;
    in_menu = game().screen() == "rm_play";
    if (in_menu) {
        x = pause_menu::button_x;
        y = pause_menu::button_y;
        alpha = 0;
    }
}

void PauseMenuItem::step() {
    if (!in_menu) return;
    bool open = gs().pause > 0.5;
    double tx = open ? homex : pause_menu::button_x, ty = open ? homey : pause_menu::button_y;
    // From 888 toward 770 the first step is 11.8, to 876.2. Taking a tenth of the gap never closes
    // it, hence the half-pixel snap.
    x += (tx - x) / 10;
    y += (ty - y) / 10;
    if (std::abs(tx - x) < 0.5) x = tx;
    if (std::abs(ty - y) < 0.5) y = ty;
    // Five frames to full but two to nothing, so an item can be tapped while it is still sliding.
    alpha = open ? std::min(1.0, alpha + 0.2) : std::max(0.0, alpha - 0.5);
    if (alpha > 1 - eps) alpha = 1;
    if (alpha < eps) alpha = 0;
}

bool PauseMenuItem::can_tap() const {
    return shown() && gs().msj < 0.5 && !cover_exists(game());
}

bool PauseMenuItem::hit(double px, double py) const {
    if (alpha <= 0) return false;
    double r = radius * std::abs(xscale);
    return (px - x) * (px - x) + (py - y) * (py - y) <= r * r;
}

void PauseMenuItem::entered() {
    if (gs().msj < 0.5 && shown()) grow_button(*this, true);
}

void PauseMenuItem::left() {
    grow_button(*this, false);
}

void PauseMenuItem::fields(eng::FieldSink& out) const {
    out.num("homex", homex);
    out.num("homey", homey);
    out.num("alpha", alpha);
}

void place_pause_menu(Game& g) {
    using namespace pause_menu;
    g.place<obj_pause>(button_x, button_y);
    g.place<obj_volumebar>(volume_x, button_y);
    g.place<obj_sound>(sound_x, button_y);
    g.place<obj_retry>(retry_x, button_y);
    g.place<obj_info>(button_x, info_y);
    g.place<obj_menu>(button_x, map_y);
}

void toggle_pause(Game& g) {
    g.gs.pause = g.gs.pause > 0.5 ? 0 : 1;
    g.audio().play("s_click", false, 1, 1);
}

// Gives 0 on a screen without a pause button.
double pause_menu_alpha(Game& g) {
    if (auto* p = g.first<obj_pause>()) return p->shade;
    return 0;
}
