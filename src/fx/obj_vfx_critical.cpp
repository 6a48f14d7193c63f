#include "fx/obj_vfx_critical.h"

#include <algorithm>
#include <string>

#include "fx/draw_text_outline.h"
#include "fx/fx_util.h"
#include "fx/pickups.h"
#include "level/obj_player.h"

void obj_vfx_critical::create() {
    depth = -3600;
    game().audio().play("s_warrior_skill3", false, 1, 1);
}

void obj_vfx_critical::step() {
    if (obj_player* h = game().first<obj_player>()) {
        x = h->x;
        y = h->y;
    }
    fx::ease(yy, 92, 12);
    alpha = 1 - yy / 92;
    if (alpha < 0.05) destroy();
}

void obj_vfx_critical::draw() {
    eng::Draw& d = game().draw();
    d.font = "fnt_acts";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::bottom;
    d.colour = eng::c_yellow;
    d.alpha = alpha;
    // Above the top edge of the hero's card, so it never hides the card's numbers.
    const std::string text = "Critical x" + number_text(cuant);
    const double ty = y - 112 - 24 - yy;
    draw_text_outline_transformed(game(), x, ty, text, 6, eng::c_black, 10, 1.2, 1.2, 0);
    // The letters fade slower than their outline, so the caption stays bright.
    d.alpha = std::min(1.0, 1.6 * alpha);
    d.text_transformed(x, ty, text, 1.2, 1.2, 0);
}

void obj_vfx_critical::fields(eng::FieldSink& out) const { out.num("cuant", cuant); }
