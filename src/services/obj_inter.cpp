/*
 * Requests the map's interstitial on creation and shows it when the load reply arrives in a later
 * step. interCargando is 1 between the two.
 */
#include "services/obj_inter.h"

#include "services/ads.h"

void obj_inter::create() {
    Game& g = game();
    const AdSettings& s = g.ad_settings();
    gs().interId = s.interstitial;
    g.ads().init(s.interstitial, s.app_id);
    g.ads().load_interstitial();
    gs().interCargando = 1;
}

void obj_inter::step() {
    Game& g = game();
    for (const AdReply& r : g.ads().take("interstitial_")) {
        if (r.type != "interstitial_load") continue;
        gs().interCargando = 0;
        g.ads().show_interstitial();
    }
}
