/*
 * Moves, fades and draws the cinematic's large figures. The three `create` methods only choose
 * picture, depth and speeds, and the shared `step` does the rest: it glides x toward `xgo`, then
 * either fades the figure in or, once `faded_in` is set, fades it out if `fadeout` asks for it.
 */
#include "screens/cinematic_figures.h"

#include <algorithm>
#include <cmath>

#include "screens/obj_cinematics.h"

int hero_figure_frame(const std::string& hero) {
    static const char* names[] = {"spr_warrior", "spr_assasin", "spr_ranger",
                                  "spr_wizard",  "spr_heavy",   "spr_master"};
    for (int i = 0; i < 6; ++i)
        if (hero == names[i]) return i;
    // An unknown name falls back to the warrior's frame.
    return 0;
}

void CinematicFigure::step() {
    double gap = xgo - x;
    // A share of the gap alone would never arrive, so the last pixel is a snap. With `glide` 20, a
    // gap of 100 closes by 5 first.
    x = std::abs(gap) < 1 ? xgo : x + gap / glide;
    if (faded_in < 0.5) {
        alpha = std::min(maxalpha, alpha + fadein);
        if (alpha >= maxalpha - 1e-9) {
            faded_in = 1;
            if (obj_cinematics* c = game().first<obj_cinematics>()) c->show_text();
        }
    } else if (fadeout > 0) {
        alpha -= fadeout;
        if (alpha <= 0) destroy();
    }
}

void CinematicFigure::draw() {
    if (picture < 0 || alpha <= 0) return;
    // A shadow is the figure darkened to a grey silhouette.
    eng::Colour tint_now = shadow > 0.5 ? eng::make_colour_rgb(40, 40, 48) : tint;
    engine().draw().sprite_ext(picture, int(frame), x, y, xscale, yscale, angle, tint_now, alpha);
}

void CinematicFigure::fields(eng::FieldSink& out) const {
    out.num("xgo", xgo);
    out.num("faded_in", faded_in);
    out.num("shadow", shadow);
}

void obj_herobig::create() {
    picture = engine().pictures().number("spr_herobig");
    frame = hero_figure_frame(gs().hero[0]);
    alpha = 0;
    glide = 20;
    depth = 0;
}

void obj_monsbig::create() {
    picture = engine().pictures().number("spr_monsbig");
    alpha = 0;
    glide = 14;
    depth = 1;
}

void obj_bossbig::create() {
    picture = engine().pictures().number("spr_bossbig");
    glide = 14;
    depth = 2;
    // The beaten master glides in at full strength and fades away.
    alpha = 1;
    // Skips the fade-in, so this figure never calls `show_text`; at 0.02 a step it is gone after
    // about 50 steps.
    faded_in = 1;
    fadeout = 0.02;
    if (!game().audio().playing("s_boss")) game().audio().play("s_boss", false, 1, 1);
}
