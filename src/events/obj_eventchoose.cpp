/*
 * Runs one choice button, from its staggered entrance to the tap that settles the event. The
 * placed y picks the choice, and a release rolls 0 to 100 and passes the roll to choose(). That
 * applies the outcome to the game state and reports it to the obj_events entity, whose lock is
 * shared by the buttons. Choice 3 skips the outcome and goes straight to the board.
 */
#include "events/obj_eventchoose.h"

#include <cmath>

#include "events/event_outcomes.h"
#include "events/obj_events.h"
#include "fx/draw_text_outline.h"
#include "screens/obj_golev.h"

namespace {
constexpr double half_w = 380, half_h = 46; // the button's body, centred 20 px above its y
} // namespace

int obj_eventchoose::choice_at(double y) {
    // The limits lie halfway between the placed rows: 896 between 832 and 960, 1024 between 960
    // and 1088.
    if (y < 896) return 1;
    if (y < 1024) return 2;
    return 3;
}

void obj_eventchoose::create() {
    picture = engine().pictures().number("spr_eventchoice");
    choice = choice_at(y);
    x = -480;
    // Waits of 5, 10 and 15 steps bring the buttons in one after another.
    wait = 5 * choice;
    depth = -5;
}

void obj_eventchoose::step() {
    if (wait > 0) {
        wait -= 1;
        return;
    }
    if (moving < 0.5) {
        moving = 1;
        game().audio().play("s_card", false, 1, 1);
    }
    // Each step covers a twelfth of what is left: from -480 towards 480 the first move is 80. The
    // snap below ends an approach that would otherwise keep shrinking.
    x += (xstart - x) / 12;
    if (std::abs(xstart - x) < 0.5) x = xstart;
}

bool obj_eventchoose::hit(double px, double py) const {
    // Tests against the current x, so the touch area travels with the gliding button.
    return std::abs(px - x) <= half_w && std::abs(py - (y - 20)) <= half_h;
}

void obj_eventchoose::pressed() {
    tint = 65280;
}

void obj_eventchoose::global_released() {
    tint = eng::c_white;
}

void obj_eventchoose::released() {
    if (gs().msj > 0.5) return;
    choose(game().random().irandom_range(0, 100));
}

void obj_eventchoose::choose(long long roll) {
    Game& g = game();
    obj_events* ev = g.first<obj_events>();
    if (!ev || ev->locked > 0.5 || cover_exists(g)) return;
    ev->locked = 1; // the first choice is the only one
    if (choice == 3) {
        g.audio().play("s_enterlevel", false, 1, 1);
        go_to_screen(g, "rm_play");
        return;
    }
    int kind = int(ev->img);
    bool success = event_success(choice, roll);
    apply_event_outcome(g.gs, kind, choice, success);
    ev->chosen(choice, success);
    // The merchant's first choice opens the shop on either result, so it gets the winning sound
    // even when the roll fails; the label in draw() calls it "No risk" for the same reason.
    bool good = success || (kind == ev_merchant && choice == 1);
    g.audio().play(good ? "s_win" : "s_loose", false, 1, 1);
}

void obj_eventchoose::draw() {
    auto& d = engine().draw();
    Game& g = game();
    obj_events* ev = g.first<obj_events>();
    if (picture >= 0) d.sprite_ext(picture, choice - 1, x, y - 20, 1, 1, 0, tint, 1);
    bool en = gs().lang > 0.5;
    bool merchant = ev && int(ev->img) == ev_merchant;
    const char* risk = choice == 2               ? (en ? "High risk" : "Alto riesgo")
                       : choice == 3 || merchant ? (en ? "No risk" : "Sin riesgo")
                                                 : (en ? "Low risk" : "Poco riesgo");
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.font = "fnt_buttons";
    d.colour =
        choice == 2 ? eng::make_colour_rgb(255, 150, 130) : eng::make_colour_rgb(200, 255, 190);
    draw_text_outline_transformed(g, x, y - 70, risk, 2, eng::c_black, 10, 0.75, 0.75, 0);
    if (ev) {
        d.font = "fnt_coins";
        d.colour = eng::c_white;
        draw_text_outline_transformed(g, x, y - 14, ev->text(choice_key(choice, "")), 2,
                                      eng::c_black, 10, 0.72, 0.72, 0);
    }
}

void obj_eventchoose::fields(eng::FieldSink& out) const {
    out.num("choice", choice);
    out.num("moving", moving);
}
