#include "services/obj_service_buttons.h"

#include <algorithm>

#include "fx/draw_text_outline.h"
#include "meta/obj_runbutton.h"
#include "screens/help_msj.h"
#include "screens/obj_golev.h"
#include "screens/screen_look.h"
#include "services/rating_prompt.h"
#include "services/services.h"

namespace {
bool en(const GameState& s) {
    return s.lang > 0.5;
}
} // namespace

void ServiceButton::step() {
    if (notice > 0) notice -= 1;
}

void ServiceButton::pressed() {
    if (gs().msj < 0.5) grow_button(*this, true);
}

void ServiceButton::global_released() {
    grow_button(*this, false);
}

void ServiceButton::draw() {
    auto& d = engine().draw();
    if (picture >= 0) d.sprite_ext(picture, frame, x, y, xscale, yscale, 0, tint, alpha);
}

void ServiceButton::draw_overlay() {
    if (notice <= 0) return;
    // A dark note above the button, kept inside the screen.
    auto& d = engine().draw();
    d.font = "fnt_small";
    std::string text = notice_text();
    double w = d.string_width(text) + 40, h = d.string_height(text) + 28;
    double cx = std::clamp(x, w / 2 + 12, 960 - w / 2 - 12), cy = y - 70 - h / 2;
    double a = std::min(1.0, notice / 20.0);
    d.colour = eng::make_colour_rgb(26, 22, 34);
    d.alpha = 0.88 * a;
    d.rectangle(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, false);
    d.colour = eng::make_colour_rgb(255, 226, 140);
    d.alpha = a;
    d.rectangle(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, true);
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    d.text(cx, cy, text);
}

void ServiceButton::fields(eng::FieldSink& out) const {
    out.num("notice", notice);
}

bool ServiceButton::ready() {
    GameServices& s = game().services();
    if (s.available() && s.signed_in()) return true;
    if (!s.signed_in()) s.sign_in();
    return false;
}

void ServiceButton::show_notice() {
    notice = 150;
}

std::string ServiceButton::notice_text() const {
    return services_unavailable_text(en(gs()));
}

// ---- sign-in

void obj_gplogin::create() {
    picture = engine().pictures().number("spr_gplogin");
    // Only where there is a service to sign in to (not on the desktop).
    if (game().services().available() && !game().services().signed_in())
        help_msj(game(), x, y, 1, 1, 1, 0,
                 "Login to Play Services to#unlock achievements and leaderboards",
                 "Has login en Play Services#para desbloquear los logros y los marcadores");
}

void obj_gplogin::released() {
    if (gs().msj > 0.5 || cover_exists(game())) return;
    // The sign-in button is the player's choice to use the services, kept
    // for later starts; the list buttons only ask for the sign-in they need.
    remember_services_asked(game());
    if (!ready()) show_notice();
}

// ---- achievements

void obj_ach::create() {
    picture = engine().pictures().number("spr_ach");
    ask_rating(game());
}

void obj_ach::released() {
    if (gs().msj > 0.5 || cover_exists(game())) return;
    // Without a game service (the desktop) the trophy opens the records
    // screen, as the start screen's does: the achievements kept on this
    // computer are listed there with their progress.
    if (!game().services().available()) {
        open_records(game());
        return;
    }
    if (ready())
        game().services().show_achievements();
    else
        show_notice();
}

void obj_ach::draw() {
    ServiceButton::draw();
    auto& d = engine().draw();
    d.font = "fnt_small";
    d.halign = eng::HAlign::left;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    d.alpha = 0.8;
    d.text(24, 1264, game_version); // the bottom-left corner, under the map's buttons
}

std::string obj_ach::notice_text() const {
    GameServices& s = game().services();
    int unlocked = 0;
    for (int n = 0; n <= 44; ++n) unlocked += s.progress(n) >= 100;
    std::string count = std::to_string(unlocked);
    return en(gs()) ? "Game services are not available:#" + count + " achievements kept here"
                    : "Servicios de juego no disponibles:#" + count + " logros guardados aquí";
}

// ---- leaderboards

void obj_lead::create() {
    picture = engine().pictures().number("spr_lead");
    frame = en(gs()) ? 0 : 1;
}

void obj_lead::released() {
    if (gs().msj > 0.5 || cover_exists(game())) return;
    if (ready())
        game().services().show_leaderboards();
    else
        show_notice();
}

std::string obj_lead::notice_text() const {
    std::string best = eng::format_real(game().services().best_score(leaderboard_level));
    return en(gs()) ? "Game services are not available:#best level here " + best
                    : "Servicios de juego no disponibles:#mejor nivel aquí " + best;
}
