/*
 * A button that keeps no page state of its own: released() flips cicleaph on the information
 * panel, and the caption and opacity are read back from that panel. The panel is looked up on each
 * use and may be absent, so the methods that use it handle null.
 */
#include "knowledge/obj_infoeffect.h"

#include <cmath>

#include "fx/draw_text_outline.h"
#include "knowledge/obj_cardinfo.h"
#include "screens/help_msj.h"
#include "screens/screen_look.h"

void obj_infoeffect::create() {
    depth = -20;
    // The bubble hangs below the toggle, toward the middle of the screen.
    if (!gs().effect.empty())
        help_msj(game(), x, y + 48, 1, 1, 0, 0,
                 "You seem to have an effect#here you can see what it causes ",
                 "Parece que tienes un efecto#aqui puedes ver lo que ocasiona");
}

// cicleaph is 1 for the status page and 2 for the statistics, with 1.5 as the dividing point.
// Without a panel the caption falls back to "Effect".
const char* obj_infoeffect::caption() const {
    const obj_cardinfo* p = info_panel(game());
    return p && p->cicleaph < 1.5 ? "Stats" : "Effect";
}

// The area follows the button's scale: at 1.1 it reaches 121 sideways and 44 up or down.
bool obj_infoeffect::hit(double px, double py) const {
    return std::abs(px - x) <= 110 * xscale && std::abs(py - y) <= 40 * yscale;
}

void obj_infoeffect::entered() {
    if (gs().msj < 0.5) grow_button(*this, true);
}
// Not guarded by msj as entered() is, so a button that grew before a message opened can still
// shrink back.
void obj_infoeffect::left() {
    grow_button(*this, false);
}

// Copying the panel's opacity makes the button fade in and out with it; with no panel it is 0 and
// draw() stops early.
void obj_infoeffect::step() {
    const obj_cardinfo* p = info_panel(game());
    alpha = p ? p->aph : 0;
}

void obj_infoeffect::released() {
    obj_cardinfo* p = info_panel(game());
    // Once the panel is on its way out (ret set), or while a message is up, the page must not
    // change.
    if (!p || p->ret > 0.5 || gs().msj > 0.5) return;
    p->cicleaph = p->cicleaph > 1.5 ? 1 : 2;
    game().audio().play("s_card", false, 1, 1);
}

void obj_infoeffect::draw() {
    if (alpha <= 0) return;
    auto& d = game().draw();
    d.sprite_ext(game().pictures().number("spr_infotoggle"), 0, x, y, xscale, yscale, 0,
                 eng::c_white, alpha);
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    d.alpha = alpha;
    draw_text_outline_transformed(game(), x, y, caption(), 2, eng::c_black, 4, xscale, yscale, 0);
    d.reset();
}

void obj_infoeffect::fields(eng::FieldSink& out) const {
    out.str("caption", caption());
}
