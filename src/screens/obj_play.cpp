/*
 * Runs the start screen's two entities. A tap on the start button sets `go`; `step` then raises
 * `fade` over about twenty frames and changes screen at full black, with the overlay drawing that
 * black. The sign-in entity resets the player to anonymous, asks for a sign-in if the saved flag
 * is set, and fills in the player when a good reply turns up in `step`.
 */
#include "screens/obj_play.h"

#include "engine/ini.h"
#include "fx/draw_text_outline.h"
#include "meta/obj_runbutton.h"
#include "screens/obj_golev.h"
#include "screens/screen_look.h"
#include "services/services.h"

namespace {
constexpr double eps = 1e-9;
}

void obj_play::create() {
    picture = engine().pictures().number("spr_play");
    depth = -10;
}

void obj_play::step() {
    if (go < 0.5) return;
    fade += 0.05;
    // Twenty additions of 0.05 can end a hair under 1; `eps` keeps that from costing one more
    // frame.
    if (fade >= 1 - eps) {
        fade = 1;
        go = 2; // the change is under way; further frames wait for it
        game().goto_screen(next);
    }
}

void obj_play::released() {
    // A second tap during the fade is refused here, so the sound and the analytics record are not
    // repeated.
    if (go > 0.5 || gs().msj > 0.5 || cover_exists(game())) return;
    go = 1;
    Game& g = game();
    if (!g.audio().playing("s_start")) {
        g.audio().play("s_start", false, 1, 1);
        // Sent only when the sound was not already playing.
        analytics_progression(g, "complete", "Menus", "Menus", "Logo");
    }
    for (auto* a : g.all<obj_achievements>()) a->x = 1200;
}

void obj_play::entered() {
    grow_button(*this, true);
}
void obj_play::left() {
    grow_button(*this, false);
}

void obj_play::draw() {
    auto& d = engine().draw();
    if (picture >= 0) d.sprite_ext(picture, 0, x, y, xscale, yscale, 0, tint, alpha);
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    draw_text_outline_transformed(engine(), x, y, gs().lang > 0.5 ? "Play" : "Jugar", 3,
                                  eng::make_colour_rgb(40, 22, 10), 8, 1.5 * xscale, 1.5 * yscale,
                                  0);
}

void obj_play::draw_overlay() {
    if (fade <= 0) return;
    auto& d = engine().draw();
    d.colour = eng::c_black;
    d.alpha = std::min(1.0, fade);
    d.rectangle(0, 0, eng::Engine::canvas_width, eng::Engine::canvas_height, false);
}

void obj_play::fields(eng::FieldSink& out) const {
    out.num("go", go);
    out.num("fade", fade);
    out.num("scale", xscale);
}

// ---------------------------------------------------------------- sign-in

void obj_achievements::create() {
    picture = engine().pictures().number("spr_achievements");
    depth = -10;
    gs().PlayerName = "Anon";
    gs().PlayerID = -1;
    eng::IniFile perm(game().save_path("permanent.ini"));
    double v = perm.read_real("data", "gplay", 0);
    gs().loged = v > 0.5 ? 1 : 0;
    if (gs().loged > 0.5 && !game().services().signed_in()) game().services().sign_in();
}

void obj_achievements::step() {
    for (const ServiceReply& r : game().services().take_replies()) {
        if (r.id != 1002) continue;
        // A failed reply leaves the name and id as they were, Anon and -1 after `create`.
        if (r.ok) {
            gs().PlayerName = r.name;
            gs().PlayerID = r.player_id;
        }
    }
    if (notice > 0) notice -= 1;
}

void obj_achievements::released() {
    if (gs().msj > 0.5 || cover_exists(game())) return;
    Game& g = game();
    // Without a game service (the desktop) the trophy opens the records
    // screen, which keeps the achievements on this computer.
    if (!g.services().available()) {
        open_records(g);
        return;
    }
    if (!g.services().signed_in()) g.services().sign_in();
    // Asked again after sign_in: unless that has succeeded by the time it returns, the notice
    // shows for 120 frames.
    if (!g.services().signed_in()) notice = 120;
    remember_services_asked(g);
}

void obj_achievements::draw() {
    auto& d = engine().draw();
    if (picture >= 0) d.sprite_ext(picture, 0, x, y, xscale, yscale, 0, tint, alpha);
    if (notice <= 0) return;
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::left;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    // Full strength until the last 20 frames; with 10 left the alpha is 0.5.
    d.alpha = std::min(1.0, notice / 20.0);
    draw_text_outline(engine(), x + 60, y, services_unavailable_text(gs().lang > 0.5), 2,
                      eng::c_black, 8);
}

void obj_achievements::fields(eng::FieldSink& out) const {
    out.num("notice", notice);
}
