/*
 * Requests the map's banner on creation, then polls the replies each step and places the banner
 * once loaded. Leaving the map takes it down.
 */
#include "services/obj_banner.h"

#include "services/ads.h"

void obj_banner::create() {
    Game& g = game();
    const AdSettings& s = g.ad_settings();
    gs().bannerId = s.banner;
    g.ads().init(s.banner, s.app_id);
    g.ads().add_banner(s.banner, 1);
}

void obj_banner::step() {
    Game& g = game();
    if (g.screen() != "rm_levels") {
        remove();
        return;
    }
    for (const AdReply& r : g.ads().take("banner_")) {
        if (r.type != "banner_load" || !r.loaded) continue; // a failed load is ignored
        loaded = 1;
        double w = 0, h = 0;
        g.device().display_area(w, h);
        // Centres the banner: a 320 wide one on a 1080 wide display goes to x 380.
        g.ads().move_banner((w - r.width) / 2, 0);
    }
}

void obj_banner::screen_end() {
    remove();
}

void obj_banner::remove() {
    // step() and screen_end() can both get here, so the flag keeps the network call to one.
    if (!removed_) game().ads().remove_banner();
    removed_ = true;
    destroy();
}

void obj_banner::fields(eng::FieldSink& out) const {
    out.num("loaded", loaded);
}
