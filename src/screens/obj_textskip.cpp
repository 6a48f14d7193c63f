/*
 * Ties the prompt's alpha to the cinematic: it runs up and down between 0 and 1 while text stands,
 * and is 0 otherwise.
 */
#include "screens/obj_textskip.h"

#include <algorithm>

#include "fx/draw_text_outline.h"
#include "screens/device_words.h"
#include "screens/obj_cinematics.h"

void obj_textskip::step() {
    obj_cinematics* c = game().first<obj_cinematics>();
    if (!c || c->textshown < 0.5 || c->ending > 0.5) {
        shown = 0;
        // With `shown` at 0 and `fading` at 1, the first frame with text only turns the direction
        // round; the rise starts on the next, about twenty frames to full.
        fading = 1;
        return;
    }
    // Blinks: down to nothing and back, a twentieth a frame.
    if (fading > 0.5) {
        shown -= 0.05;
        if (shown <= 0) {
            shown = 0;
            fading = 0;
        }
    } else {
        shown += 0.05;
        if (shown >= 1) {
            shown = 1;
            fading = 1;
        }
    }
}

void obj_textskip::draw() {
    if (shown <= 0) return;
    auto& d = engine().draw();
    // Worded for the keys or the pad when those were used last.
    const bool phone = engine().device().android();
    std::string text = device_words(game(), phone ? "Tap anywhere" : "Click anywhere",
                                    phone ? "Toca la pantalla" : "Click en cualquier parte");
    d.font = "fnt_small";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::make_colour_rgb(255, 226, 140);
    d.alpha = shown;
    draw_text_outline(engine(), x, y, text, 2, eng::c_black, 8);
    // The draw state is shared, so the alpha is put back for whatever draws next.
    d.alpha = 1;
}

void obj_textskip::fields(eng::FieldSink& out) const {
    out.num("shown", shown);
}
