/*
 * Decides where the current screen's back leads and runs it from a tap or the Escape key. Both
 * inputs end in go_back, which runs the button's own action if one is set and otherwise
 * take_back_way, which asks back_way for the target and changes screen. The checks for messages
 * and covers sit in released and step, so code that calls go_back directly has to make them
 * itself.
 */
#include "screens/obj_back.h"

#include <cmath>

#include "screens/help_msj.h"
#include "screens/obj_golev.h"
#include "screens/screen_look.h"

BackWay back_way(Game& g) {
    const GameState& s = g.gs;
    const std::string& room = g.screen();
    if (room == "rm_heroes" || room == "rm_cardsinfo" || room == "rm_config" ||
        room == "rm_credits")
        return {"rm_levels"};
    if (room == "rm_rewards") {
        // After an act's final boss the act's closing story plays first.
        double last = 14 * s.world + 14 + 56 * s.ng;
        bool final_boss = std::abs(s.level - last) < 1e-9 && s.bossp != 0;
        return {final_boss ? "rm_cinematic" : "rm_levels"};
    }
    if (room == "rm_rewardview") return {"rm_rewards"};
    if (room == "rm_shop") return {s.goshop > 0.5 ? "rm_play" : "rm_heroes"};
    if (room == "rm_info") return {s.roomgo, true};
    if (room == "rm_runend") return {"rm_heroes"};
    if (room == "rm_records") {
        const std::string& from = g.records_back;
        return {from == "rm_runend" || from == "rm_levels" ? from : "rm_logo"};
    }
    // An empty target makes take_back_way refuse.
    return {};
}

bool take_back_way(Game& g) {
    BackWay w = back_way(g);
    if (w.to.empty() || !eng::find_screen(w.to)) return false;
    // The value 2 makes cinematic_story pick the act's closing story instead of the opening.
    if (g.screen() == "rm_rewards" && w.to == "rm_cinematic") g.gs.cinema = 2;
    // The information screen hands its screen back resumed, and clears that
    // screen's mark; the others open afresh after being left by their back.
    g.set_screen_persistent(w.direct ? w.to : g.screen(), false);
    if (w.direct)
        g.goto_screen(w.to);
    else
        go_to_screen(g, w.to);
    return true;
}

void obj_back::create() {
    picture = game().pictures().number("spr_back");
    depth = -100;
}

bool obj_back::hit(double px, double py) const {
    double r = radius * std::abs(xscale);
    return (px - x) * (px - x) + (py - y) * (py - y) <= r * r;
}

void obj_back::entered() {
    // Growing waits for free input, while left shrinks without a test, so a message opening under
    // the pointer cannot leave the button enlarged.
    if (gs().msj < 0.5) grow_button(*this, true);
}

void obj_back::left() {
    grow_button(*this, false);
}

bool obj_back::go_back() {
    Game& g = game();
    bool ok = action ? action(g) : take_back_way(g);
    if (!ok) {
        g.audio().play("s_error", false, 1, 1);
        return false;
    }
    if (!g.audio().playing("s_changelev")) g.audio().play("s_changelev", false, 1, 1);
    return true;
}

void obj_back::released() {
    Game& g = game();
    if (gs().msj > 0.5 || cover_exists(g)) return;
    go_back();
}

void obj_back::step() {
    Game& g = game();
    if (!g.input().key_pressed(eng::Key::escape)) return;
    // One back button answers the key, however many a screen shows.
    if (g.first<obj_back>() != this) return;
    // This comes before the msj test, which would otherwise return first. One press closes
    // messages or goes back, not both.
    if (help_msj_close_all(g)) return;
    if (gs().msj > 0.5 || cover_exists(g) || g.screen_change_pending()) return;
    go_back();
}

void obj_back::draw() {
    if (picture < 0) return;
    engine().draw().sprite_ext(picture, 0, x, y, xscale, yscale, 0, tint, alpha);
}

void obj_back::fields(eng::FieldSink& out) const {
    out.num("custom", action ? 1 : 0);
}
