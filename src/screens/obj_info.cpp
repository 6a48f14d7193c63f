#include "screens/obj_info.h"

#include "level/board.h"
#include "level/obj_player.h"

void obj_info::create() {
    PauseMenuItem::create();
    picture = game().pictures().number("spr_menuinfo");
}

void obj_info::released() {
    if (!can_tap()) return;
    Game& g = game();
    obj_player* h = level_hero(g);
    if (!h) return;
    // The hero opens its sheet on its next frame, as after a long press.
    h->request_info();
    g.audio().play("s_info", false, 1, 1);
}

void obj_info::draw_overlay() {
    if (picture >= 0 && alpha > 0)
        game().draw().sprite_ext(picture, 0, x, y, xscale, yscale, 0, eng::c_white, alpha);
}
