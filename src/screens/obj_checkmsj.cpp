/*
 * Takes taps on a help message's close mark and passes them to that message, found by its id.
 */
#include "screens/obj_checkmsj.h"

#include "screens/obj_helpmsj.h"

void obj_checkmsj::create() {
    depth = -900001;
}

bool obj_checkmsj::hit(double px, double py) const {
    if (!active) return false;
    double r = radius * xscale;
    return (px - x) * (px - x) + (py - y) * (py - y) <= r * r;
}

void obj_checkmsj::pressed() {
    xscale = yscale = 1.1;
}

void obj_checkmsj::released() {
    // The message may already be gone, and one that is already closing gets no second click sound.
    if (auto* m = game().find_as<obj_helpmsj>(message)) {
        if (m->closing < 0.5) game().audio().play("s_click", false, 1, 1);
        m->close();
    }
}

void obj_checkmsj::global_released() {
    xscale = yscale = 1;
}

void obj_checkmsj::fields(eng::FieldSink& out) const {
    out.num("message", message);
}
