/*
 * Keeps a caption on the hero while its rise eases toward 92, fades it by that rise, and draws the
 * outline first with the letters on top.
 */
#include "fx/rising_caption.h"

#include <algorithm>

#include "fx/draw_text_outline.h"
#include "fx/fx_util.h"
#include "level/obj_player.h"

void RisingCaption::create() {
    depth = -3600;
}

void RisingCaption::step() {
    if (obj_player* h = game().first<obj_player>()) {
        x = h->x;
        y = h->y;
    }
    fx::ease(yy, 92, 12);
    alpha = 1 - yy / 92;
    // Ends at alpha 0.05, where yy is 87.4, rather than waiting for the easing to reach 92.
    if (alpha < 0.05) destroy();
}

void RisingCaption::draw_caption(const std::string& text, double ty, eng::Colour colour,
                                 double scale, eng::VAlign valign) {
    eng::Draw& d = game().draw();
    d.font = "fnt_acts";
    d.halign = eng::HAlign::centre;
    d.valign = valign;
    d.colour = colour;
    d.alpha = alpha;
    draw_text_outline_transformed(game(), x, ty, text, 6, eng::c_black, 10, scale, scale, 0);
    // Letters stay fully opaque until alpha falls below 0.625.
    d.alpha = std::min(1.0, 1.6 * alpha);
    d.text_transformed(x, ty, text, scale, scale, 0);
}

void RisingCaption::fields(eng::FieldSink& out) const {
    out.num("cuant", cuant);
}
