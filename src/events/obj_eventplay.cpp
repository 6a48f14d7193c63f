/*
 * Shows the button that leaves the event once its outcome is known. It stays invisible and
 * untouchable until obj_events sets go, then gains 0.05 alpha per step, about 20 steps in all.
 * Only a fully opaque button acts on a release, and the goshop flag decides both its label and the
 * next screen.
 */
#include "events/obj_eventplay.h"

#include <algorithm>
#include <cmath>

#include "events/obj_events.h"
#include "fx/draw_text_outline.h"
#include "screens/obj_golev.h"

void obj_eventplay::create() {
    picture = engine().pictures().number("spr_eventplay");
    alpha = 0;
    xscale = yscale = 0.7;
    depth = -10;
}

void obj_eventplay::step() {
    obj_events* ev = game().first<obj_events>();
    if (ev && ev->go > 0.5) alpha = std::min(1.0, alpha + 0.05);
}

bool obj_eventplay::hit(double px, double py) const {
    // The area follows the scale: 182 by 56 each way from the centre at rest, 208 by 64 while
    // pressed at 0.8.
    return alpha > 0 && std::abs(px - x) <= 260 * xscale && std::abs(py - y) <= 80 * yscale;
}

void obj_eventplay::pressed() {
    xscale = yscale = 0.8;
}

void obj_eventplay::global_released() {
    xscale = yscale = 0.7;
}

void obj_eventplay::released() {
    Game& g = game();
    // The fade is capped at exactly 1, so this test does pass once it ends.
    if (gs().msj > 0.5 || alpha < 1 || cover_exists(g)) return;
    g.audio().play("s_enterlevel", false, 1, 1);
    go_to_screen(g, gs().goshop > 0.5 ? "rm_shop" : "rm_play");
}

void obj_eventplay::draw_overlay() {
    if (alpha <= 0) return;
    auto& d = engine().draw();
    if (picture >= 0) d.sprite_ext(picture, 0, x, y, xscale, yscale, 0, eng::c_white, alpha);
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.font = "fnt_buttons";
    d.colour = eng::c_white;
    d.alpha = alpha;
    bool en = gs().lang > 0.5;
    const char* label =
        gs().goshop > 0.5 ? (en ? "To the shop" : "A la tienda") : (en ? "Continue" : "Continuar");
    draw_text_outline_transformed(game(), x, y, label, 2, eng::make_colour_rgb(40, 22, 10), 8,
                                  1.6 * xscale, 1.6 * yscale, 0);
    // Alpha belongs to the shared drawing state, so it is put back to opaque for whatever draws
    // next.
    d.alpha = 1;
}

void obj_eventplay::fields(eng::FieldSink& out) const {
    out.num("scale", xscale);
}
