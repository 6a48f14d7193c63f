/*
 * Draws, lights and answers the shop-style buttons that lead to a seeded run, the daily run or the
 * records screen. What a button does on release follows from its mode: it opens the seed pad,
 * starts the daily run and leaves for the map, or suspends the current screen and shows the
 * records. The step of a daily button keeps daily_done up to date, and drawing reads it together
 * with hovered to pick the picture's frame. The shared msj value holds the buttons still while it
 * is set.
 */
#include "meta/obj_runbutton.h"

#include <cmath>

#include "fx/draw_text_outline.h"
#include "meta/obj_seedpad.h"
#include "screens/obj_dialog.h"
#include "screens/obj_golev.h"
#include "screens/screen_look.h"
#include "state/daily_run.h"

bool chosen_runs_offered(const GameState& s) {
    return s.tutorial >= 35;
}

void open_records(Game& g) {
    // The screen left waits, suspended, for the records' back button; the
    // map opens afresh instead, as it does after the collection.
    g.records_back = g.screen();
    if (g.screen() != "rm_levels") g.set_screen_persistent(g.screen(), true);
    if (!g.audio().playing("s_changelev")) g.audio().play("s_changelev", false, 1, 1);
    go_to_screen(g, "rm_records");
}

void obj_runbutton::create() {
    depth = -20;
    // The records button is exempt from the tutorial test. The mode must already be set here,
    // because the picture is chosen once and does not follow a later change of mode.
    if (mode != records && !chosen_runs_offered(gs())) {
        destroy();
        return;
    }
    set_mode_picture();
}

void obj_runbutton::set_mode_picture() {
    const char* names[] = {"spr_btn_seeded", "spr_btn_daily", "spr_btn_records"};
    // The clamp keeps a mode outside 0 to 2 from reading past the names.
    picture = game().pictures().number(names[std::clamp(mode, 0, 2)]);
}

void obj_runbutton::step() {
    // The date is looked at now and then, not every frame; the daily file is
    // read only when the day or the run's daily marks differ from the last look.
    if (mode != daily || int(t_) % 30 != 0) {
        t_ += 1;
        return;
    }
    t_ += 1;
    const GameState& s = gs();
    const int d = today(game());
    const bool under_way = s.daily > 0.5 && int(s.dailydate) == d;
    // Day and flag packed into one number, so one comparison notices a change in either: day 20
    // gives 40, or 41 with its daily under way. No day from 0 up can equal the starting -1, so the
    // first look goes through.
    const long long look = (long long)d * 2 + (under_way ? 1 : 0);
    if (look == looked_) return;
    looked_ = look;
    // Played today, and not today's daily still under way.
    daily_done = !under_way && daily_result(game(), d).has_value();
}

bool obj_runbutton::hit(double px, double py) const {
    return std::fabs(px - x) <= 138 * xscale && std::fabs(py - y) <= 46 * yscale;
}

void obj_runbutton::entered() {
    // No msj test in left(): a button lit before the screen was held can still shrink back.
    if (gs().msj > 0.5) return;
    hovered = true;
    grow_button(*this, true);
}

void obj_runbutton::left() {
    hovered = false;
    grow_button(*this, false);
}

void obj_runbutton::released() {
    Game& g = game();
    // A pending screen change also blocks the release, so a second click cannot start a run or
    // leave twice.
    if (gs().msj > 0.5 || cover_exists(g) || g.screen_change_pending()) return;
    if (mode == records) {
        open_records(g);
        return;
    }
    if (mode == seeded) {
        if (!g.exists<obj_seedpad>()) g.create<obj_seedpad>(480, 640);
        return;
    }
    if (!start_daily_run(g)) {
        g.audio().play("s_error", false, 1, 1);
        show_message(g, "Today's daily run#has been played.#A new one comes tomorrow!",
                     "El reto diario de hoy#ya se ha jugado.#¡Mañana habrá otro!");
        return;
    }
    g.set_screen_persistent("rm_heroes", false); // back here later: a new run
    if (!g.audio().playing("s_changelev")) g.audio().play("s_changelev", false, 1, 1);
    go_to_screen(g, "rm_levels");
}

void obj_runbutton::draw() {
    Game& g = game();
    auto& d = g.draw();
    // The played frame wins over the hover frame.
    int f = mode == daily && daily_done ? 2 : hovered ? 1 : 0;
    if (picture >= 0) d.sprite_ext(picture, f, x, y, xscale, yscale, 0, eng::c_white, alpha);
    bool en = gs().lang > 0.5;
    const char* label = mode == seeded  ? (en ? "Seeded run" : "Con semilla")
                        : mode == daily ? (en ? "Daily run" : "Reto diario")
                                        : (en ? "Records" : "Récords");
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = mode == daily && daily_done ? eng::make_colour_rgb(200, 200, 200) : eng::c_white;
    draw_text_outline_transformed(g, x + 30 * xscale, y, label, 2, eng::c_black, 10, xscale * 0.9,
                                  yscale * 0.9, 0);
    d.colour = eng::c_white;
}

void obj_runbutton::fields(eng::FieldSink& out) const {
    out.num("mode", mode);
    out.num("daily_done", daily_done ? 1 : 0);
}
