#include "fx/fx_util.h"

#include <algorithm>

#include "game/game.h"
#if __has_include("services/services.h")
#include "services/services.h"
#define DW_HAVE_SERVICES 1
#endif

namespace fx {

eng::Entity* find_kind(Game& g, std::string_view kind) {
    for (eng::Entity* e : g.entities())
        if (kind == e->kind()) return e;
    return nullptr;
}

static void box(const eng::Entity& e, double& l, double& t, double& r, double& b) {
    if (e.picture >= 0) {
        e.bbox(l, t, r, b);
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
    return al <= br && bl <= ar && at <= bb && bt <= ab;
}

void achievement_add(Game& g, int id, double by) {
#ifdef DW_HAVE_SERVICES
    achievement_increment(g, id, by);
#else
    g.achievement_log.push_back("{\"call\":\"increment\",\"id\":" + std::to_string(id) + "}");
    (void)by;
#endif
}

void coin_source_event(Game& g) {
#ifdef DW_HAVE_SERVICES
    analytics_resource(g, "source", "Coins", 1, "CCoins", "Coins");
#else
    g.analytics_log.push_back("{\"kind\":\"resource\",\"flow\":\"source\",\"currency\":\"Coins\","
                              "\"amount\":1,\"type\":\"CCoins\",\"item\":\"Coins\"}");
#endif
}

} // namespace fx
