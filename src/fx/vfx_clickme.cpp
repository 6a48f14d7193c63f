#include "fx/vfx_clickme.h"

void obj_vfx_clickme::create() {
    alpha = 1;
    extra = 0;
}

void obj_vfx_clickme::step() {
    extra += 0.02;
    alpha -= 0.04;
    if (extra >= 0.4 - 1e-9) {
        extra = 0;
        alpha = 1;
    }
}

void obj_vfx_clickme::draw() {
    game().draw().sprite_ext(picture, frame, x, y, xscale + extra, yscale + extra, angle, tint,
                             alpha);
}

void obj_vfx_clickme::pressed() {
    // Pressing what a pulse points at is the lesson taken: every pulse goes.
    // A press elsewhere leaves them, so a stray click loses no guidance.
    for (obj_vfx_clickme* p : game().all<obj_vfx_clickme>()) p->destroy();
}

void obj_vfx_clickme::fields(eng::FieldSink& out) const {
    out.num("extra", extra);
    out.num("alpha", alpha);
    out.num("on_board", on_board ? 1 : 0);
}

obj_vfx_clickme& vfx_clickme(Game& g, const eng::Entity* caller, double x, double y, int picture,
                             double frame, double colour, double xscale, double yscale,
                             double depth) {
    auto& p = g.create<obj_vfx_clickme>(x, y);
    p.picture = picture == -1 && caller ? caller->picture : picture;
    p.frame = frame == -1 && caller ? caller->frame : frame;
    p.tint = colour == -1 ? eng::c_black : eng::to_colour(colour);
    // The resting scale is also the area a press must fall in.
    p.xscale = xscale;
    p.yscale = yscale;
    p.depth = depth == -1 ? (caller ? caller->depth + 1 : 0) : depth;
    return p;
}
