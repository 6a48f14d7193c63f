/*
 * Turns taps and Escape into toggles of the shared `pause` flag. `step` moves `shade` after that
 * flag each frame, and the overlay draws the dimming and the strips from it. The button's own
 * frame follows the flag at once.
 */
#include "screens/obj_pause.h"

#include <algorithm>

#include "screens/help_msj.h"
#include "screens/obj_golev.h"
#include "screens/pause_menu.h"
#include "screens/screen_look.h"

void obj_pause::create() {
    depth = -20000;
    picture = game().pictures().number("spr_pause");
}

bool obj_pause::hit(double px, double py) const {
    double r = 46 * xscale;
    return (px - x) * (px - x) + (py - y) * (py - y) <= r * r;
}

void obj_pause::entered() {
    if (gs().msj < 0.5) grow_button(*this, true);
}
void obj_pause::left() {
    // Not gated on `msj`, so a button grown before a message came up still shrinks back.
    grow_button(*this, false);
}

void obj_pause::released() {
    if (gs().msj > 0.5 || cover_exists(game())) return;
    toggle_pause(game());
}

void obj_pause::step() {
    Game& g = game();
    bool open = gs().pause > 0.5;
    // Opening takes five frames, closing two.
    shade = open ? std::min(1.0, shade + 0.2) : std::max(0.0, shade - 0.5);
    if (!g.input().key_pressed(eng::Key::escape)) return;
    // Comes before the `msj` test, and a press that closes messages is spent on that: the menu
    // needs another press.
    if (help_msj_close_all(g)) return;
    if (cover_exists(g) || g.screen_change_pending() || gs().msj > 0.5) return;
    toggle_pause(g);
}

void obj_pause::draw_overlay() {
    Game& g = game();
    auto& d = g.draw();
    if (shade > 0) {
        using namespace pause_menu;
        // The board dims under the open menu; a dark strip carries the items.
        d.colour = eng::c_black;
        d.alpha = 0.45 * shade;
        d.rectangle(0, 0, eng::Engine::canvas_width, eng::Engine::canvas_height, false);
        int strip = g.pictures().number("spr_pausestrip");
        if (strip >= 0) {
            // Spans x 270 to 950: centre 610, width 680, so a scale of 1.0625.
            d.sprite_ext(strip, 0, (volume_x - 170 + 950) / 2, button_y,
                         (950 - volume_x + 170) / 640.0, 1, 0, eng::c_white, shade);
            // Centre y 208 and scale 336 / 112 = 3, crossing the first strip at the button.
            d.sprite_ext(strip, 0, button_x, (button_y + map_y + 60) / 2, 112 / 640.0,
                         (map_y + 60 - button_y + 40) / 112.0, 0, eng::c_white, shade);
        }
    }
    if (picture >= 0)
        d.sprite_ext(picture, gs().pause > 0.5 ? 1 : 0, x, y, xscale, yscale, 0, eng::c_white, 1);
}

void obj_pause::fields(eng::FieldSink& out) const {
    out.num("shade", shade);
}
