/*
 * Picks the event at random and presents it, first as a situation and later as an outcome covering
 * the screen. The choice button calls chosen(), which stores the result, raises go and starts a
 * timer. While go is set, step() fades the overlay in, and the continue button watches the same
 * flag. The timer names the outcome, and until then the overlay shows neither mark nor text.
 */
#include "events/obj_events.h"

#include <algorithm>

#include "engine/ini.h"
#include "events/event_outcomes.h"
#include "fx/draw_text_outline.h"
#include "screens/help_msj.h"

namespace {
constexpr int outcome_timer = 0;
constexpr eng::Colour outline = eng::c_black;
} // namespace

std::string obj_events::text(const std::string& key) const {
    const eng::IniFile& ini = game().data_ini("events.ini");
    std::string lang = gs().lang > 0.5 ? "_en" : "_es";
    // Section, key and language select the text: for a chest in English, "c2_win" is read as
    // "c2_win_en" under "chest". A missing entry gives an empty string.
    return ini.read_string(event_section(int(img)), key + lang, "");
}

void obj_events::create() {
    Game& g = game();
    help_msj(g, 480, 570, 0, 0, 0, 1,
             "The yellow levels contain game events#that allow you to make decisions#that can "
             "cause positive or negative effects",
             "Los niveles amarillos contienen eventos de juego#que te permiten tomar "
             "decisiones#que pueden causar efectos positivos o negativos");
    picture = g.pictures().number("spr_events");
    depth = 0;
    // The upper end is included, hence the -1: kinds run from 0 to 5. The kind also serves as the
    // picture's frame.
    img = double(g.random().irandom_range(0, event_kinds - 1));
    frame = img;
    xscale = 0;
    g.audio().play("s_cardie", false, 1, 1);
}

void obj_events::step() {
    // The picture unfolds sideways from width 0, gaining a tenth of the remaining gap each step;
    // the snap makes it exactly 1 at the end.
    xscale += (1 - xscale) / 10;
    if (std::abs(1 - xscale) < 0.002) xscale = 1;
    if (go > 0.5) aph = std::min(1.0, aph + 0.05);
}

void obj_events::chosen(int choice, bool success) {
    pos = choice;
    eff = success ? 1 : 0;
    go = 1;
    set_timer(outcome_timer, 1);
}

void obj_events::timer(int i) {
    if (i != outcome_timer) return;
    // Holds a key such as "c1_lose", not the wording; draw_overlay() looks the text up on each
    // draw, so it follows the current language.
    outcome = choice_key(int(pos), eff > 0.5 ? "_win" : "_lose");
}

void obj_events::draw() {
    auto& d = engine().draw();
    if (picture >= 0) d.sprite_ext(picture, int(img), x, y, xscale, 1, 0, eng::c_white, 1);
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::top;
    d.colour = eng::make_colour_rgb(255, 226, 140);
    d.font = "fnt_acts";
    bool en = gs().lang > 0.5;
    draw_text_outline(engine(), 480, 28, en ? "Run Event" : "Evento de Juego", 2, outline, 10);
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    d.font = "fnt_coins";
    draw_text_outline_transformed(engine(), 480, 160, text("situation"), 2, outline, 10, 0.8, 0.8,
                                  0);
}

void obj_events::draw_overlay() {
    if (aph <= 0) return;
    auto& d = engine().draw();
    d.colour = eng::c_black;
    d.alpha = aph;
    d.rectangle(0, 0, 960, 1280, false);
    // The event's picture again, small, and what came of the choice.
    if (picture >= 0) d.sprite_ext(picture, int(img), 480, 700, 0.7, 0.7, 0, eng::c_white, aph);
    int mark = engine().pictures().number("spr_eventresult");
    // The mark's frame 0 stands for success and frame 1 for failure.
    if (mark >= 0 && !outcome.empty())
        d.sprite_ext(mark, eff > 0.5 ? 0 : 1, 480, 250, 1, 1, 0, eng::c_white, aph);
    d.alpha = aph;
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.font = "fnt_coins";
    d.colour =
        eff > 0.5 ? eng::make_colour_rgb(170, 255, 160) : eng::make_colour_rgb(255, 170, 150);
    if (!outcome.empty())
        draw_text_outline_transformed(engine(), 480, 430, text(outcome), 2, outline, 10, 0.8, 0.8,
                                      0);
    // Resets the shared alpha, which would otherwise carry the fade into later drawing.
    d.alpha = 1;
}

void obj_events::fields(eng::FieldSink& out) const {
    out.num("img", img);
    out.num("go", go);
    out.num("eff", eff);
    out.num("pos", pos);
    out.num("aph", aph);
    out.str("outcome", outcome);
}
