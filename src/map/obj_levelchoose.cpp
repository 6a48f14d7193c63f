/*
 * Handles the map's buttons: options, next act, collection and the 15-card toggle. Each release
 * first passes one shared test, button_input_open(), so a button does nothing during a message, a
 * screen change, an open level panel or an act change. Options and collection then go to another
 * screen. The next act instead sets `move` on the nodes and the generator and advances `world` or
 * `ng` in the game state; that same flag closes the shared test until the map has finished moving.
 */
#include "map/obj_levelchoose.h"

#include <cmath>

#include "fx/draw_text_outline.h"
#include "fx/vfx_clickme.h"
#include "map/map_rules.h"
#include "map/obj_clv.h"
#include "map/obj_rungenerator.h"
#include "screens/obj_golev.h"
#include "services/services.h"

namespace {

const eng::Colour ink = eng::make_colour_rgb(40, 22, 10);

bool map_busy(Game& g) {
    for (obj_rungenerator* r : g.all<obj_rungenerator>())
        if (r->move > 0.5) return true;
    return false;
}

// The buttons wait while a level is chosen or being entered and while the
// map changes act, so no second screen change can start beside those.
bool button_input_open(Game& g) {
    return g.gs.msj < 0.5 && !cover_exists(g) && !level_panel_open(g) && !map_busy(g) &&
           !level_being_entered(g);
}

void change_screen(Game& g, const char* room) {
    // Doesn't start the sound a second time over one that is still playing.
    if (!g.audio().playing("s_changelev")) g.audio().play("s_changelev", false, 1, 1);
    go_to_screen(g, room);
}

bool round_hit(const eng::Entity& e, double px, double py, double r) {
    // Compares squares, which avoids a root; a point exactly on the edge counts as a hit.
    return (px - e.x) * (px - e.x) + (py - e.y) * (py - e.y) <= r * r;
}

} // namespace

// ---- The options and next-act buttons.

void obj_levelchoose::create() {
    depth = -50;
    picture = engine().pictures().number("spr_lvnumbers");
    xscale = yscale = 0.5;
    // `number` is still 0 here, so the check for the pulse is left to the timer, by which time the
    // button must have its number.
    set_timer(0, 3);
}

bool obj_levelchoose::input_open() const {
    return button_input_open(game());
}

bool obj_levelchoose::act_done() const {
    return gs().lvboss[special_slot(gs(), 18)] > 0.5;
}

bool obj_levelchoose::hit(double px, double py) const {
    // The radius is 64 at the resting scale of 0.5 and grows to 70.4 while pressed.
    return round_hit(*this, px, py, 128 * xscale);
}

void obj_levelchoose::timer(int i) {
    // Looked at once per button, so the pulse reflects whether the boss was beaten when the timer
    // ran.
    if (i == 0 && number == next_act && act_done())
        vfx_clickme(game(), this, x, y, -1, -1, eng::c_yellow, 0.5, 0.5, -1);
}

void obj_levelchoose::step() {
    // A colour change takes five steps of 0.2, then holds at 1.
    colamount = std::min(1.0, colamount + 0.2);
}

void obj_levelchoose::pressed() {
    if (!input_open()) return;
    xscale *= 1.1;
    yscale *= 1.1;
    // Freezes the colour shown at this moment as the new start, so a change that interrupts
    // another doesn't jump: at `colamount` 0.4 it is the mix 40% of the way. It must come before
    // `col2` and `colamount` are overwritten.
    col1 = double(eng::merge_colour(eng::to_colour(col1), eng::to_colour(col2), colamount));
    col2 = eng::c_green;
    colamount = 0;
}

void obj_levelchoose::global_released() {
    // Not behind the input test, so a button that was enlarged shrinks back even if input has
    // closed meanwhile. Setting 0.5 outright also undoes the multiplication in pressed() without
    // rounding drift.
    xscale = yscale = 0.5;
    col1 = double(eng::merge_colour(eng::to_colour(col1), eng::to_colour(col2), colamount));
    col2 = eng::c_white;
    colamount = 0;
}

void obj_levelchoose::released() {
    if (!input_open()) return;
    Game& g = game();
    if (number == options) change_screen(g, "rm_config");
    if (number == next_act && act_done()) next_act_pressed();
}

void obj_levelchoose::next_act_pressed() {
    Game& g = game();
    GameState& s = gs();
    // Raised before anything else changes: with the generator's `move` set, further releases are
    // refused, so one tap can't advance two acts.
    for (obj_clv* n : g.all<obj_clv>()) n->move = 1;
    for (obj_rungenerator* r : g.all<obj_rungenerator>()) r->move = 1;
    if (s.world < 3) {
        // `world` counts from 0, so after the increment it equals the finished act's number
        // counted from 1: leaving world 0 reports "Act1". The last act, world 3, has its name
        // written out below.
        s.world += 1;
        analytics_resource(g, "source", "Actscompleted", 1, "CActs",
                           "Act" + std::to_string(int(s.world)));
    } else if (s.ng < 3) {
        analytics_resource(g, "source", "Actscompleted", 1, "CActs", "Act4");
        // Finishing the fourth act unlocks the 15-card toggle and starts again at world 0 with
        // `ng` one higher, up to 3. The visited flags of all four acts are cleared for the new
        // round.
        s.can15 = 1;
        s.world = 0;
        s.ng += 1;
        for (int i = 0; i <= 3; ++i) s.worldvisited[i] = 0;
    }
    g.audio().play("s_changelev", false, 1, 1);
}

void obj_levelchoose::draw() {
    Game& g = game();
    auto& d = g.draw();
    eng::Colour tint = eng::merge_colour(eng::to_colour(col1), eng::to_colour(col2), colamount);
    double a = 1;
    // The next act stays dim until the act's last boss is beaten.
    if (number == next_act && !act_done()) tint = eng::c_grey, a = 0.55;
    // `number` doubles as the picture's frame, so 12 and 14 select the image as well as the
    // action.
    if (picture >= 0) d.sprite_ext(picture, number, x, y, xscale, yscale, 0, tint, a);
}

void obj_levelchoose::fields(eng::FieldSink& out) const {
    out.num("number", number);
    out.num("colamount", colamount);
}

// ---- The collection button.

void obj_cardsinfo::create() {
    depth = -50;
    picture = engine().pictures().number("spr_lvnumbers");
    xscale = yscale = 0.5;
}

bool obj_cardsinfo::hit(double px, double py) const {
    return round_hit(*this, px, py, 128 * xscale);
}

void obj_cardsinfo::pressed() {
    if (!button_input_open(game())) return;
    // Sets a fixed size instead of multiplying, so repeated presses can't add up.
    xscale = yscale = 0.55;
}

void obj_cardsinfo::global_released() {
    xscale = yscale = 0.5;
}

void obj_cardsinfo::released() {
    if (!button_input_open(game())) return;
    change_screen(game(), "rm_cardsinfo");
}

void obj_cardsinfo::draw() {
    if (picture >= 0)
        game().draw().sprite_ext(picture, 11, x, y, xscale, yscale, 0, eng::c_white, 1);
}

// ---- The 15-card toggle.

void obj_biggame::create() {
    depth = -50;
    picture = engine().pictures().number("spr_biggame");
}

bool obj_biggame::hit(double px, double py) const {
    return round_hit(*this, px, py, 60);
}

void obj_biggame::step() {
    // Follows the game state every step, so the picture stays right if `biggame` changes
    // elsewhere.
    frame = gs().biggame > 0.5 ? 1 : 0;
    if (locked > 0) locked -= 1;
}

std::string obj_biggame::caption() const {
    bool en = gs().lang > 0.5;
    if (locked > 0) return en ? "Win 1 Run required" : "Ganar 1 historia para desbloquear";
    return en ? "15 Cards mode" : "Modo a 15 cartas";
}

void obj_biggame::released() {
    Game& g = game();
    if (!button_input_open(g)) return;
    if (gs().can15 > 0.5) {
        gs().biggame = gs().biggame > 0.5 ? 0 : 1;
        frame = gs().biggame;
        g.audio().play("s_card", false, 1, 1);
    } else {
        g.audio().play("s_error", false, 1, 1);
        // Shows the locked caption for 45 steps; another refused tap starts the count again.
        locked = 45;
    }
}

void obj_biggame::draw() {
    Game& g = game();
    auto& d = g.draw();
    if (picture >= 0) d.sprite_ext(picture, frame, x, y, 1, 1, 0, eng::c_white, 1);
    d.font = "fnt_small";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = locked > 0 ? eng::make_colour_rgb(255, 140, 120) : eng::c_white;
    d.alpha = 1;
    draw_text_outline(g, x, y - 70, caption(), 2, ink, 8);
    d.reset();
}

void obj_biggame::fields(eng::FieldSink& out) const {
    out.num("locked", locked);
    out.str("caption", caption());
}
