/*
 * Draws the map item and, on an accepted tap, drops the level's persistence, rewinds the tutorial
 * and leaves for the map.
 */
#include "screens/obj_menu.h"

#include "screens/obj_golev.h"

// A step of 20 gives 17 and 33 gives 32; above 34 it comes back unchanged, so 40 stays 40.
double tutorial_phase_start(double step) {
    if (step < 17) return 1;
    if (step <= 31) return 17;
    if (step <= 34) return 32;
    return step;
}

void obj_menu::create() {
    PauseMenuItem::create();
    picture = game().pictures().number("spr_menumap");
}

void obj_menu::released() {
    if (!can_tap()) return;
    Game& g = game();
    GameState& s = gs();
    g.set_screen_persistent("rm_play", false);
    s.tutorial = tutorial_phase_start(s.tutorial);
    if (!g.audio().playing("s_changelev")) g.audio().play("s_changelev", false, 1, 1);
    go_to_screen(g, "rm_levels");
}

void obj_menu::draw_overlay() {
    if (picture >= 0 && alpha > 0)
        game().draw().sprite_ext(picture, 0, x, y, xscale, yscale, 0, eng::c_white, alpha);
}
