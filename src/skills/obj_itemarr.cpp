/*
 * Shows an arrow that switches `itempage` between 0 and 1. On rm_play it appears only while
 * `heros` is on; the press, the tap and the drawing each ask shown() again, so a hidden arrow does
 * not react.
 */
#include "skills/obj_itemarr.h"

#include "screens/obj_golev.h"
#include "screens/screen_look.h"

void obj_itemarr::create() {
    picture = game().pictures().number("spr_itemarr");
    basescale = xscale;
    depth = -1000;
}

bool obj_itemarr::shown() const {
    return game().screen() != "rm_play" || gs().heros > 0.5;
}

void obj_itemarr::step() {
    visible = shown();
}

void obj_itemarr::pressed() {
    if (gs().msj != 0 || !shown()) return;
    grow_button(*this, true, basescale);
}

// Does not ask shown() or `msj`, so an arrow hidden while held down still gets its size back.
void obj_itemarr::global_released() {
    grow_button(*this, false, basescale);
}

void obj_itemarr::released() {
    if (gs().msj != 0 || !shown() || cover_exists(game())) return;
    if (gs().heros > 0.5 || game().screen() == "rm_shop") {
        gs().itempage = gs().itempage > 0.5 ? 0 : 1;
        game().audio().play("s_card", false, 1, 1);
    }
}

void obj_itemarr::draw_overlay() {
    if (!shown() || picture < 0) return;
    // The arrow points at the other page.
    double flip = gs().itempage > 0.5 ? -1 : 1;
    game().draw().sprite_ext(picture, 0, x, y, xscale * flip, yscale, 0, tint, alpha);
}
