#include "fx/obj_vfx_critical.h"

#include "fx/pickups.h"

void obj_vfx_critical::create() {
    RisingCaption::create();
    game().audio().play("s_warrior_skill3", false, 1, 1);
}

void obj_vfx_critical::draw() {
    // Above the top edge of the hero's card, so it never hides the card's numbers.
    draw_caption("Critical x" + number_text(cuant), y - 112 - 24 - yy, eng::c_yellow, 1.2,
                 eng::VAlign::bottom);
}
