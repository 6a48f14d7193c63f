/*
 * Maps the question to its picture, its words and a short name for the field output. The choice is
 * taken once in `create` from the game state, and each later draw uses that stored value.
 * `draw_front` lays down the panel, the badge and the text in that order, so the text lies on top.
 */
#include "screens/obj_question.h"

#include "fx/draw_text_outline.h"

namespace {

// A picture above the panel that says what the question is about.
const char* question_badge(Question q) {
    switch (q) {
    case Question::erase:
        return "spr_q_erase";
    case Question::restart_run:
        return "spr_q_restart";
    case Question::paid_continue:
        return "spr_q_continue";
    case Question::tutorial_offer:
        return "spr_q_tutorial";
    case Question::none:
        break;
    }
    return "";
}

const char* question_name(Question q) {
    switch (q) {
    case Question::erase:
        return "erase";
    case Question::restart_run:
        return "restart";
    case Question::paid_continue:
        return "continue";
    case Question::tutorial_offer:
        return "tutorial";
    case Question::none:
        break;
    }
    return "none";
}

} // namespace

void obj_question::create() {
    MenuBackdrop::create();
    question = question_asked(gs());
}

void obj_question::draw_front() {
    Game& g = game();
    auto& d = g.draw();
    int panel = g.pictures().number("spr_q_panel");
    if (panel >= 0) d.sprite_ext(panel, 0, 480, 560, 1, 1, 0, eng::c_white, 1);
    int badge = g.pictures().number(question_badge(question));
    // A negative picture number skips the badge; the text is drawn either way.
    if (badge >= 0) d.sprite_ext(badge, 0, 480, 330, 1, 1, 0, eng::c_white, 1);
    d.font = "fnt_title";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::make_colour_rgb(0, 128, 0);
    d.alpha = 1;
    // The wording is built on each draw from the live game state, though the question itself is
    // fixed.
    draw_text_outline(g, 480, 590, question_text(question, gs()), 3, eng::c_white, 12);
}

void obj_question::fields(eng::FieldSink& out) const {
    out.str("question", question_name(question));
    out.num("answered", answered);
}
