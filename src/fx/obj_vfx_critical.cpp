#include "fx/obj_vfx_critical.h"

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
    draw_text_outline(game(), x, y - 112 - 24 - yy, "Critical x" + number_text(cuant), 6,
                      eng::c_black, 10);
}

void obj_vfx_critical::fields(eng::FieldSink& out) const { out.num("cuant", cuant); }
