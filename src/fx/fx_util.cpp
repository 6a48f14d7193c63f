/*
 * Looks up entities by kind, tests two picture boxes for contact and reports a coin pickup to
 * analytics; overlap takes the bounds of both entities from box.
 */
#include "fx/fx_util.h"

#include <algorithm>

#include "game/game.h"
#include "services/services.h"

namespace fx {

eng::Entity* find_kind(Game& g, std::string_view kind) {
    return g.first_of_kind(kind);
}

static void box(const eng::Entity& e, double& l, double& t, double& r, double& b) {
    if (e.picture >= 0) {
        e.bbox(l, t, r, b);
        // An empty or inverted box falls through to the square as well.
        if (r > l && b > t) return;
    }
    l = e.x - 24;
    r = e.x + 24;
    t = e.y - 24;
    b = e.y + 24;
}

bool overlap(const eng::Entity& a, const eng::Entity& b) {
    double al, at, ar, ab, bl, bt, br, bb;
    box(a, al, at, ar, ab);
    box(b, bl, bt, br, bb);
    // Inclusive comparisons, so boxes sharing only an edge overlap.
    return al <= br && bl <= ar && at <= bb && bt <= ab;
}

void coin_source_event(Game& g) {
    analytics_resource(g, "source", "Coins", 1, "CCoins", "Coins");
}

} // namespace fx
