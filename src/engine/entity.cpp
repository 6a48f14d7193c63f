#include "engine/entity.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"

namespace eng {

void Entity::destroy() {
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
    double x1 = x - p->xorig * xscale, x2 = x + (p->width - p->xorig) * xscale;
    double y1 = y - p->yorig * yscale, y2 = y + (p->height - p->yorig) * yscale;
    l = std::min(x1, x2);
    r = std::max(x1, x2);
    t = std::min(y1, y2);
    b = std::max(y1, y2);
}

bool Entity::hit(double px, double py) const {
    // The pointer asks every entity every frame: the box is worked out here
    // in one go rather than through bbox.
    if (picture < 0) return false;
    const Picture* p = engine_->pictures().by_number(picture);
    if (!p) return false;
    const double sx = xscale, sy = yscale;
    double l = x - p->xorig * sx, r = x + (p->width - p->xorig) * sx;
    double t = y - p->yorig * sy, b = y + (p->height - p->yorig) * sy;
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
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
