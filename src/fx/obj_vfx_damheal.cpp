/*
 * Shows a number that follows its target, drifts away from it and fades out. step tracks the
 * target and fades; draw builds the signed text from count and dh.
 */
#include "fx/obj_vfx_damheal.h"

#include "fx/draw_text_outline.h"
#include "fx/fx_util.h"
#include "fx/pickups.h"
#include "level/obj_player.h"

void obj_vfx_damheal::create() {
    picture = game().pictures().number("spr_vfx_damheal");
    depth = -3500;
    alpha = 1.5;
}

void obj_vfx_damheal::step() {
    if (count == 0) {
        destroy();
        return;
    }
    if (!started) {
        started = true;
        // Checked on the first step, not in create, so a dh assigned after creation decides the
        // sound.
        if (dh < 0) game().audio().play("s_damage", false, 1, 1);
    }
    // If the target is gone, the number stays at its last position.
    if (eng::Entity* t = game().find(int(ob))) {
        on_hero = dynamic_cast<obj_player*>(t) != nullptr;
        x = t->x;
        y = t->y;
    }
    // draw subtracts yan from y, so 120 rises above the hero and -60 sinks below a card.
    fx::ease(yan, on_hero ? 120 : -60, 10);
    tint = on_hero ? eng::c_teal : eng::make_colour_rgb(211, 206, 170);
    alpha -= 0.05;
    if (alpha <= 1e-9) destroy();
}

void obj_vfx_damheal::draw() {
    if (count == 0) return;
    eng::Draw& d = game().draw();
    // Alpha starts at 1.5, so the number stays opaque for about ten steps before fading over
    // twenty.
    double a = std::min(1.0, alpha);
    double ty = y - yan;
    if (picture >= 0) d.sprite_ext(picture, 0, x, ty + 32, 1, 1, 0, tint, a * 0.9);
    d.font = "fnt_sfx";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.alpha = a;
    d.colour = dh > 0 ? eng::c_green : eng::c_red;
    std::string s = number_text(count * dh);
    if (dh > 0) s = "+" + s;
    draw_text_outline(game(), x, ty, s, 3, eng::c_black, 10);
}

void obj_vfx_damheal::fields(eng::FieldSink& out) const {
    out.num("ob", ob);
    out.num("count", count);
    out.num("dh", dh);
}
