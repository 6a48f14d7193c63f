/*
 * Gives entities their default drawing, removal and picture geometry; the box, hit test and sizes
 * follow position, origin and scale but ignore the angle.
 */
#include "engine/entity.h"

#include <cmath>
#include <utility>

#include "engine/engine.h"

namespace eng {

void Entity::destroy() {
    // A repeated call must not count the same removal twice in the engine.
    if (dead_) return;
    dead_ = true;
    if (engine_) engine_->entity_destroyed();
}

void Entity::draw() {
    if (picture < 0) return;
    engine().draw().sprite_ext(picture, frame, x, y, xscale, yscale, angle, tint, alpha);
}

void Entity::bbox(double& l, double& t, double& r, double& b) const {
    const Picture* p = picture >= 0 ? engine_->pictures().by_number(picture) : nullptr;
    if (!p) {
        l = r = x;
        t = b = y;
        return;
    }
    // Worked out in one go (the pointer asks every entity every frame).
    l = x - p->xorig * xscale, r = x + (p->width - p->xorig) * xscale;
    t = y - p->yorig * yscale, b = y + (p->height - p->yorig) * yscale;
    // A negative scale mirrors the box: x 100, origin 2, width 10, xscale -1 give 102 and 92,
    // swapped to 92..102.
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
}

bool Entity::hit(double px, double py) const {
    if (picture < 0) return false;
    double l, t, r, b;
    bbox(l, t, r, b);
    // Right and bottom edges are excluded, and a box scaled to zero is never hit.
    return r > l && b > t && px >= l && px < r && py >= t && py < b;
}

double Entity::picture_width() const {
    const Picture* p = picture >= 0 ? engine_->pictures().by_number(picture) : nullptr;
    return p ? p->width * std::fabs(xscale) : 0;
}

double Entity::picture_height() const {
    const Picture* p = picture >= 0 ? engine_->pictures().by_number(picture) : nullptr;
    return p ? p->height * std::fabs(yscale) : 0;
}

} // namespace eng
