#include "fx/obj_vfx_bonus.h"

#include <algorithm>
#include <string>

#include "fx/draw_text_outline.h"
#include "fx/fx_util.h"
#include "fx/pickups.h"
#include "level/obj_player.h"

void obj_vfx_bonus::step() {
    depth = -3600;
    if (obj_player* h = game().first<obj_player>()) {
        x = h->x;
        y = h->y;
    }
    fx::ease(yy, 92, 12);
    alpha = 1 - yy / 92;
    if (alpha < 0.05) destroy();
}

void obj_vfx_bonus::draw() {
    eng::Draw& d = game().draw();
    d.font = "fnt_acts";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    d.alpha = alpha;
    const std::string text = "x" + number_text(cuant);
    draw_text_outline_transformed(game(), x, y + 46 - yy, text, 6, eng::c_black, 10, 1.4, 1.4, 0);
    // The letters fade slower than their outline, so the caption stays bright.
    d.alpha = std::min(1.0, 1.6 * alpha);
    d.text_transformed(x, y + 46 - yy, text, 1.4, 1.4, 0);
}

void obj_vfx_bonus::fields(eng::FieldSink& out) const { out.num("cuant", cuant); }
