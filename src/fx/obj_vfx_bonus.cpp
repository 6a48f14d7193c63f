#include "fx/obj_vfx_bonus.h"

#include "fx/pickups.h"

void obj_vfx_bonus::draw() {
    draw_caption("x" + number_text(cuant), y + 46 - yy, eng::c_white, 1.4, eng::VAlign::middle);
}
