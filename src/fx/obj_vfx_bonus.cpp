#include "fx/obj_vfx_bonus.h"

#include <string>

#include "fx/pickups.h"

void obj_vfx_bonus::draw() {
    // Built by appending: g++ 12 warns falsely about "x" + a temporary string.
    std::string text = "x";
    text += number_text(cuant);
    draw_caption(text, y + 46 - yy, eng::c_white, 1.4, eng::VAlign::middle);
}
