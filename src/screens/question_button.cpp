/*
 * Draws one answer of the question screen as a button and passes an accepted tap to
 * answer_question. The derived class's yes() picks the frame, the label and the answer sent. The
 * question comes from the obj_question entity, whose answered flag both buttons check, so one
 * accepted answer makes the other button dead too.
 */
#include "screens/question_button.h"

#include <cmath>

#include "fx/draw_text_outline.h"
#include "screens/obj_golev.h"
#include "screens/obj_question.h"
#include "screens/screen_look.h"

void QuestionButton::create() {
    picture = game().pictures().number("spr_button");
    frame = yes() ? 0 : 1; // green Yes, red No
    depth = 10;
}

bool QuestionButton::hit(double px, double py) const {
    // The half-extents follow the scale, so the touch area grows with the button: at scale 1 it is
    // 340 by 108 pixels, edges included.
    return std::abs(px - x) <= 170 * xscale && std::abs(py - y) <= 54 * yscale;
}

void QuestionButton::entered() {
    grow_button(*this, true);
}

void QuestionButton::left() {
    grow_button(*this, false);
}

obj_question* QuestionButton::question() const {
    return game().first<obj_question>();
}

void QuestionButton::released() {
    Game& g = game();
    obj_question* q = question();
    // Input held by a help message, a fade under way, or already answered.
    if (!q || q->answered || gs().msj > 0.5 || cover_exists(g)) return;
    // A refusal, such as a continue that costs more than the coins held, leaves answered unset, so
    // either button still works.
    if (!answer_question(g, q->question, yes())) {
        g.audio().play("s_error", false, 1, 1);
        return;
    }
    q->answered = true;
    clicked = true;
}

void QuestionButton::draw() {
    Game& g = game();
    auto& d = g.draw();
    d.sprite_ext(picture, frame, x, y, xscale, yscale, 0, eng::c_white, alpha);
    d.font = "fnt_acts"; // the title face has no accented letters for "Sí"
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    bool en = gs().lang > 0.5;
    std::string label = yes() ? (en ? "Yes" : "Sí") : "No";
    draw_text_outline_transformed(g, x, y - 2, label, 3, eng::make_colour_rgb(20, 40, 20), 10,
                                  xscale, yscale, 0);
}

void QuestionButton::fields(eng::FieldSink& out) const {
    out.num("clicked", clicked);
}
