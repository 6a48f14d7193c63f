#include "fx/obj_vfx_pointer.h"

#include <cmath>

void obj_vfx_pointer::create() {
    picture = engine().pictures().number("spr_pointer");
    depth = -60;
}

void obj_vfx_pointer::step() {
    t += 1;
    // It bobs along the way it points, back from the fingertip.
    const double b = 14 * std::fabs(std::sin(t / 12));
    if (from_right) {
        x = xstart + b;
    } else {
        y = ystart - b;
    }
}

obj_vfx_pointer& show_pointer(Game& g, double x, double y) {
    return g.create<obj_vfx_pointer>(x, y - 72);
}

obj_vfx_pointer& show_pointer_from_right(Game& g, double x, double y) {
    obj_vfx_pointer& p = g.create<obj_vfx_pointer>(x + 72, y);
    p.from_right = true;
    p.angle = 270; // the downward hand turned to point left
    return p;
}

void remove_pointers(Game& g) {
    for (obj_vfx_pointer* p : g.all<obj_vfx_pointer>()) p->destroy();
}
