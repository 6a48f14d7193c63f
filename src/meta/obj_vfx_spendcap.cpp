/*
 * Makes the price text hop up, then fall faster and faster while it fades, and removes it once
 * nothing is left to see.
 */
#include "meta/obj_vfx_spendcap.h"

#include "fx/draw_text_outline.h"
#include "fx/pickups.h"

void obj_vfx_spendcap::create() {
    depth = -3001;
}

void obj_vfx_spendcap::step() {
    y += vy;
    // From -3 the speed reaches zero after 12 steps, then grows to at most 4.
    vy = std::min(vy + 0.25, 4.0);
    alpha -= 0.025;
    if (alpha <= 0) destroy();
}

void obj_vfx_spendcap::draw() {
    auto& d = game().draw();
    d.font = "fnt_coins";
    d.halign = eng::HAlign::left;
    d.valign = eng::VAlign::middle;
    d.colour = eng::make_colour_rgb(255, 96, 80);
    d.alpha = std::max(0.0, std::min(1.0, alpha));
    draw_text_outline(game(), x, y, "- " + number_text(price), 2, eng::c_black, 10);
    d.alpha = 1;
}

void obj_vfx_spendcap::fields(eng::FieldSink& out) const {
    out.num("price", price);
}
