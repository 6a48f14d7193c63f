/*
 * Shows a flag for one language, lit while that language is in use, and switches the game's
 * language on a tap. The flags share only gs().lang: a tap changes it, and each flag picks up its
 * new look in its next step.
 */
#include "screens/obj_language.h"

#include <cmath>

#include "engine/ini.h"
#include "fx/draw_text_outline.h"

void obj_language::create() {
    picture = engine().pictures().number(english() ? "spr_flag_en" : "spr_flag_es");
    depth = -10;
    // On the start screen only a first start (no profile yet) offers the choice.
    if (game().screen() == "rm_logo" && eng::file_exists(game().save_path("save.ini"))) destroy();
}

void obj_language::step() {
    bool mine = english() == (gs().lang > 0.5);
    frame = mine ? 1 : 0;
    xscale = yscale = mine ? 1.05 : 0.9;
}

// A fixed box of 180 x 160 px, edges included, that ignores the flag's change of scale.
bool obj_language::hit(double px, double py) const {
    return std::abs(px - x) <= 90 && std::abs(py - y) <= 80;
}

// Toggles rather than selects, so a tap on the lit flag switches too.
void obj_language::released() {
    gs().lang = gs().lang > 0.5 ? 0 : 1;
    game().audio().play("s_click", false, 1, 1);
}

void obj_language::draw() {
    auto& d = engine().draw();
    if (picture >= 0) d.sprite_ext(picture, int(frame), x, y, xscale, yscale, 0, eng::c_white, 1);
    bool en = gs().lang > 0.5;
    // The flag decides which language is named, lang the wording: the Spanish flag reads "Spanish"
    // in English and "Espanol" otherwise.
    const char* label = english() ? (en ? "English" : "Ingles") : (en ? "Spanish" : "Espanol");
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = frame > 0.5 ? eng::make_colour_rgb(255, 226, 140) : eng::c_white;
    draw_text_outline(engine(), x, y + 92, label, 2, eng::make_colour_rgb(40, 22, 10), 8);
}

void obj_language::fields(eng::FieldSink& out) const {
    out.num("frame", frame);
    out.num("english", english() ? 1 : 0);
}
