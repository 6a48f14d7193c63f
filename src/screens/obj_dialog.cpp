/*
 * Runs a modal box from opening to answer. show_message and ask_question create the entity and
 * fill in its texts after create() has run, so create() cannot use them. While open, step() raises
 * msj again each frame; a press and release on one button lead to close(), which drops the hold
 * and passes on the reply. Drawing and input share button_at(), so the highlighted button is the
 * one a click would take.
 */
#include "screens/obj_dialog.h"

#include <algorithm>
#include <cmath>

#include "fx/draw_text_outline.h"
#include "screens/screen_look.h"

namespace {

constexpr double cx = 480, cy = 620;
constexpr double button_w = 220, button_h = 84;

// Where the dialog's buttons stand: OK alone in the middle, Yes left and No right.
double button_x(bool question, int which) {
    if (!question) return cx;
    return which == 1 ? cx - 150 : cx + 150;
}
constexpr double button_y = cy + 110;

} // namespace

void obj_dialog::create() {
    depth = -10000;
    gs().msj = 1;
    engine().audio().play("s_card", false, 1, 1);
}

void obj_dialog::step() {
    // Five frames take this from 0 to 1, and released() accepts no answer before then.
    shown = std::min(1.0, shown + 0.2);
    // Holds the screen below; the help bubbles' pointer check runs earlier in the frame.
    if (!closed_) gs().msj = 1;
}

int obj_dialog::button_at(double px, double py) const {
    for (int which : {1, 0}) {
        if (!question && which == 0) continue;
        if (std::abs(px - button_x(question, which)) <= button_w / 2 &&
            std::abs(py - button_y) <= button_h / 2)
            return which;
    }
    return -1;
}

void obj_dialog::pressed() {
    pressed_on_ = button_at(engine().input().x(), engine().input().y());
}

void obj_dialog::released() {
    int b = button_at(engine().input().x(), engine().input().y());
    // The press must have begun on the same button; a release whose press came before the dialog
    // opened finds pressed_on_ at -1 and does nothing.
    if (b < 0 || b != pressed_on_ || shown < 1) {
        pressed_on_ = -1;
        return;
    }
    close(b == 1);
}

void obj_dialog::close(bool yes) {
    if (closed_) return;
    closed_ = true;
    Game& g = game();
    // Cleared before the answer runs, so that a dialog opened by the answer keeps the hold its own
    // create() sets.
    g.gs.msj = 0;
    g.audio().play("s_card", false, 1, 1);
    destroy();
    if (answer) {
        auto a = std::move(answer);
        a(g, yes);
    }
}

void obj_dialog::draw_overlay() {
    auto& d = engine().draw();
    double a = shown;
    d.colour = eng::c_black;
    d.alpha = 0.55 * a;
    d.rectangle(0, 0, 960, 1280, false);
    // Half sizes: the panel grows from 342 by 189 to 380 by 210 as it opens.
    double w = 380 * (0.9 + 0.1 * a), h = 210 * (0.9 + 0.1 * a);
    int panel = engine().pictures().number("spr_panel");
    if (panel >= 0) // twice: the panel is translucent, and the screen below must not show through
        for (int i = 0; i < 2; ++i)
            d.sprite_ext(panel, 0, cx, cy, 2 * w / 800, 2 * h / 560, 0, eng::c_white, a);
    else
        draw_panel(game(), cx - w, cy - h, cx + w, cy + h, eng::make_colour_rgb(92, 60, 36), a);
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    d.alpha = a;
    bool en = gs().lang > 0.5;
    draw_text_outline(engine(), cx, cy - 60, en ? text_en : text_es, 2, eng::c_black, 8);
    int pic = engine().pictures().number("spr_button");
    auto& in = engine().input();
    int under = button_at(in.x(), in.y());
    for (int which : {1, 0}) {
        if (!question && which == 0) continue;
        double bx = button_x(question, which);
        // Only the picture swells under the pointer; button_at() keeps testing the fixed size, so
        // the edge does not flicker.
        double s = (under == which ? 1.1 : 1) * a;
        if (pic >= 0)
            d.sprite_ext(pic, which == 1 ? 0 : 1, bx, button_y, s * button_w / 360,
                         s * button_h / 112, 0, eng::c_white, a);
        const char* label = !question ? "OK" : which == 1 ? (en ? "Yes" : "Sí") : "No";
        d.colour = eng::c_white;
        draw_text_outline_transformed(engine(), bx, button_y, label, 2,
                                      eng::make_colour_rgb(40, 22, 10), 8, 1.2 * s, 1.2 * s, 0);
    }
    d.alpha = 1;
}

void obj_dialog::fields(eng::FieldSink& out) const {
    out.str("text", text_en);
    out.num("question", question ? 1 : 0);
    out.num("shown", shown);
}

obj_dialog& show_message(Game& g, const std::string& en, const std::string& es) {
    auto& d = g.create<obj_dialog>(cx, cy);
    d.text_en = en;
    d.text_es = es;
    return d;
}

obj_dialog& ask_question(Game& g, const std::string& en, const std::string& es,
                         std::function<void(Game&, bool yes)> answer) {
    auto& d = g.create<obj_dialog>(cx, cy);
    d.text_en = en;
    d.text_es = es;
    d.question = true;
    d.answer = std::move(answer);
    return d;
}
