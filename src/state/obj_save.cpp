#include "state/obj_save.h"

#include <algorithm>
#include <string>

void obj_save::create() {
    picture = engine().pictures().number("spr_save");
    alpha = 1;
    depth = -9000;
}

void obj_save::step() {
    constexpr double eps = 1e-9;
    alpha += 0.05 * dir;
    if (dir < 0 && alpha <= eps) {
        alpha = 0;
        if (fadeins >= 3)
            destroy();
        else
            dir = 1;
    } else if (dir > 0 && alpha >= 1 - eps) {
        alpha = 1;
        fadeins += 1;
        dir = -1;
    }
}

void obj_save::draw() {
    auto& d = engine().draw();
    if (picture >= 0) d.sprite_ext(picture, frame, x, y, xscale, yscale, angle, tint, alpha);
    d.colour = eng::c_white;
    d.alpha = alpha;
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    if (failed) {
        // Red, and in the player's language: this one is not routine. The
        // longer text is kept inside the screen's right edge.
        const std::string text = gs().lang > 0.5 ? "Game not saved" : "Partida no guardada";
        d.colour = eng::make_colour_rgb(255, 110, 100);
        d.text(std::min(x, 960 - d.string_width(text) / 2 - 12), y + 34, text);
    } else {
        d.text(x, y + 34, "Saving Game");
    }
}

void obj_save::fields(eng::FieldSink& out) const {
    out.num("alpha", alpha);
    out.num("dir", dir);
    out.num("fadeins", fadeins);
    out.num("failed", failed ? 1 : 0);
}
