/*
 * Matches the picture frame to showmsj at creation and flips both on a tap.
 */
#include "screens/obj_helpconfig.h"

void obj_helpconfig::create() {
    picture_name = "spr_helpconfig";
    OptionRow::create();
    frame = gs().showmsj > 0.5 ? 1 : 0;
}

void obj_helpconfig::act() {
    gs().showmsj = gs().showmsj > 0.5 ? 0 : 1;
    frame = gs().showmsj;
    game().audio().play("s_click", false, 1, 1);
}
