#include "fx/obj_vfx_pointer.h"

#include <cmath>

void obj_vfx_pointer::create() {
    picture = engine().pictures().number("spr_pointer");
    depth = -60;
}

void obj_vfx_pointer::step() {
    t += 1;
    y = ystart - 14 * std::fabs(std::sin(t / 12));
}

obj_vfx_pointer& show_pointer(Game& g, double x, double y) {
    return g.create<obj_vfx_pointer>(x, y - 72);
}

void remove_pointers(Game& g) {
    for (obj_vfx_pointer* p : g.all<obj_vfx_pointer>()) p->destroy();
}
