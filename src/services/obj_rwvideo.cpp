/*
 * Runs the map's rewarded-video button. Creation asks for a first video, and each step handles a
 * press before the waiting replies, which move `loaded` and `viewed` and pay the coins. Drawing
 * only reads `loaded` to choose the label.
 */
#include "services/obj_rwvideo.h"

#include "fx/draw_text_outline.h"
#include "screens/obj_dialog.h"
#include "services/ads.h"

void obj_rwvideo::create() {
    Game& g = game();
    picture = g.pictures().number("spr_rwvideo");
    depth = -10;
    const AdSettings& s = g.ad_settings();
    gs().rewarded_id = s.rewarded;
    g.ads().init(s.rewarded, s.app_id);
    g.ads().load_rewarded();
}

void obj_rwvideo::step() {
    Game& g = game();
    auto& in = g.input();
    if (in.pressed() && hit(in.x(), in.y())) {
        if (loaded > 0.5) {
            // Cleared before showing, so the next press asks for a new video instead of showing
            // this one twice.
            loaded = 0;
            g.ads().show_rewarded();
        } else {
            g.ads().load_rewarded();
        }
    }
    for (const AdReply& r : g.ads().take("rewardedvideo_")) {
        if (r.id != rewarded_event_id) continue;
        if (r.type == "rewardedvideo_adloaded") {
            loaded = 1;
        } else if (r.type == "rewardedvideo_adopened") {
            // Opening a video starts a new view; without this reset the second video watched would
            // pay nothing.
            viewed = 0;
        } else if (r.type == "rewardedvideo_watched") {
            // Paid once per view: a repeated "watched" for the same view pays nothing.
            if (viewed > 0.5) continue;
            viewed = 1;
            gs().coins += 25;
            show_message(g, "You got 25 coins", "Obtuviste 25 monedas");
        } else if (r.type == "rewardedvideo_adclosed" && viewed < 0.5) {
            show_message(g, "Video Closed before Ad finished", "Video cerrado antes de terminar");
        }
    }
}

void obj_rwvideo::draw() {
    auto& d = engine().draw();
    if (picture >= 0) d.sprite_ext(picture, 0, x, y, xscale, yscale, 0, tint, alpha);
    bool en = gs().lang > 0.5;
    const char* label =
        loaded > 0.5 ? (en ? "Free coins!" : "Monedas gratis!") : (en ? "Loading.." : "Cargando");
    d.font = "fnt_small";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    draw_text_outline(engine(), x, y - 40 - picture_height() / 2, label, 2, eng::c_black, 8);
}

void obj_rwvideo::fields(eng::FieldSink& out) const {
    out.num("loaded", loaded);
    out.num("viewed", viewed);
}
