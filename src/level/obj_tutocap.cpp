/*
 * Works out the caption from the game state whenever it is asked for, so a change of tutorial
 * step, language or level needs no notice to this object. Tutorial step 35 is the border between
 * pulsing hints and the steady level name. step moves only the fade, while draw fits ribbon, font
 * and colour to the kind of text.
 */
#include "level/obj_tutocap.h"

#include <cmath>

#include "engine/ini.h"
#include "fx/draw_text_outline.h"

std::string tutorial_hint(Game& g, double step, bool touch) {
    const eng::IniFile& ini = g.data_ini("tutorial.ini");
    // Fractional steps share the section of their whole number, so 12.5 reads section 12.
    std::string section = std::to_string(int(std::floor(step)));
    std::string lang = g.gs.lang > 0.5 ? "en" : "es";
    // The steps that name the pointer name the keys or the pad when those were used last.
    auto device = g.input().last_device();
    const char* played = device == eng::InputDevice::keys  ? "_keys"
                         : device == eng::InputDevice::pad ? "_pad"
                         : touch                           ? "_touch"
                                                           : nullptr;
    // The device wording is optional: a pad player in English gets en_pad where the section has it
    // and plain en otherwise.
    if (played && ini.key_exists(section, lang + played))
        return ini.read_string(section, lang + played, "");
    return ini.read_string(section, lang, "");
}

void obj_tutocap::create() {
    picture = engine().pictures().number("spr_tutocap");
    depth = -8;
}

void obj_tutocap::step() {
    if (gs().tutorial >= 35) {
        textalpha = 1;
        return;
    }
    // The hint breathes: from 1.3 down to nothing and back, 0.02 a frame.
    if (falling > 0.5) {
        textalpha -= 0.02;
        if (textalpha <= 0) {
            textalpha = 0;
            falling = 0;
        }
    } else {
        textalpha += 0.02;
        if (textalpha >= 1.3) {
            textalpha = 1.3;
            falling = 1;
        }
    }
}

std::string obj_tutocap::text() const {
    const GameState& s = gs();
    if (s.pause > 0.5) return "";
    if (s.tutorial < 35) return tutorial_hint(game(), s.tutorial, engine().device().android());
    bool en = s.lang > 0.5;
    if (s.bonus > 0.5) return "Bonus";
    if (s.bossp > 0.5) return en ? "Bossfight" : "Batalla contra jefe";
    return (en ? "Level: " : "Nivel: ") + std::to_string(int(std::floor(s.level)));
}

void obj_tutocap::draw() {
    std::string t = text();
    if (t.empty()) return;
    auto& d = engine().draw();
    // Values above 1 show as fully opaque, so the peak of 1.3 holds the letters solid for about 30
    // frames, 15 rising and 15 falling.
    double a = std::min(1.0, textalpha);
    bool hint = gs().tutorial < 35;
    // The ribbon holds the hint steady behind its breathing letters.
    if (picture >= 0) {
        double sy = hint && t.find('#') != std::string::npos ? 1.1 : 0.8;
        double sx = hint ? 1 : 0.5;
        d.sprite_ext(picture, 0, x, y - 32, sx, sy, 0, eng::c_white, hint ? 0.9 : 0.75);
    }
    d.font = hint ? "fnt_small" : "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = hint ? eng::make_colour_rgb(255, 240, 190) : eng::c_white;
    d.alpha = a;
    draw_text_outline(engine(), x, y - 32, t, 2, eng::c_black, 8);
    // The drawing state is shared, so a faded alpha left here would carry over into whatever is
    // drawn next.
    d.alpha = 1;
}

void obj_tutocap::fields(eng::FieldSink& out) const {
    out.str("text", text());
    out.num("textalpha", textalpha);
}
