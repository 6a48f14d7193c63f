#include "screens/obj_helpmsj.h"

#include <algorithm>
#include <cmath>

#include "fx/draw_text_outline.h"
#include "game/rounding.h"
#include "screens/device_words.h"
#include "screens/obj_checkmsj.h"
#include "screens/obj_golev.h"

namespace {

constexpr double shrink_gone = 0.05; // a closing message is removed below this scale
constexpr double slice = 32;         // corner size of the bubble picture (nine-slice)

// Whole units of 64 px, at least one, so an empty or unmeasured text still
// gives a bubble that can grow and be closed.
double units(double px) {
    return std::max(1.0, round_nearest(px / 64));
}

// Draws the bubble picture stretched to w x h about (cx, cy), keeping its
// rounded corners and border unstretched.
void nine_slice(eng::Draw& d, int pic, double cx, double cy, double w, double h, double pw,
                double ph) {
    if (w < 1 || h < 1) return;
    double c = std::min({slice, w / 2, h / 2});
    double sc = c / slice; // corners shrink only when the bubble is smaller than two of them
    double l = cx - w / 2, t = cy - h / 2;
    double mid_w = w - 2 * c, mid_h = h - 2 * c;
    double src_mid_w = pw - 2 * slice, src_mid_h = ph - 2 * slice;
    double xs[3] = {l, l + c, l + c + mid_w};
    double ys[3] = {t, t + c, t + c + mid_h};
    double sx[3] = {0, slice, pw - slice};
    double sy[3] = {0, slice, ph - slice};
    double sw[3] = {slice, src_mid_w, slice};
    double sh[3] = {slice, src_mid_h, slice};
    double kx[3] = {sc, mid_w / src_mid_w, sc};
    double ky[3] = {sc, mid_h / src_mid_h, sc};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (kx[i] <= 0 || ky[j] <= 0) continue;
            d.sprite_part(pic, 0, sx[i], sy[j], sw[i], sh[j], xs[i], ys[j], kx[i], ky[j],
                          eng::c_white, 1);
        }
}

} // namespace

void obj_helpmsj::create() {
    depth = -900000; // above the screen, below the transition cover and the pointer
    if (gs().showmsj < 0.5) {
        destroy();
        return;
    }
    visible = false;
    xscale = yscale = 0;
    auto& b = game().create<obj_checkmsj>(x, y);
    b.message = id();
    button = b.id();
    set_timer(0, 3);
}

obj_checkmsj* obj_helpmsj::close_button() const {
    return game().find_as<obj_checkmsj>(button);
}

void obj_helpmsj::timer(int i) {
    if (i != 0 || closing > 0.5) return;
    Game& g = game();
    // A text naming the mouse is worded for the keys or the pad used last.
    text = device_words(g, en, es);
    auto& d = g.draw();
    d.font = "fnt_buttons";
    wgo = 0.3 * units(d.string_width(text));
    hgo = 0.5 + 0.25 * units(d.string_height(text));
    if (flipped > 0.5) hgo = -hgo;
    x -= 96 * wgo * side;
    y += 75 * hgo + (flipped > 0.5 ? -32 : 32);
    // A bubble near a side of the screen slides inward so that all of its
    // text can be read; its tail still points at the spot it explains.
    double hw = unit_w / 2 * std::abs(wgo), margin = 12;
    double w = eng::Engine::canvas_width;
    double cx = hw + margin > w / 2 ? w / 2 : std::clamp(x, hw + margin, w - hw - margin);
    dx = cx - x;
    visible = true;
    if (auto* b = close_button()) b->active = true;
}

double obj_helpmsj::growth() const {
    if (std::abs(wgo) < 1e-9) return 0;
    return std::clamp(xscale / wgo, 0.0, 1.0);
}

void obj_helpmsj::step() {
    Game& g = game();
    // A cover starting to fade the screen out takes its messages with it.
    if (cover_fading_out(g)) closing = 1;
    if (closing > 0.5) {
        xscale -= xscale / 5;
        yscale -= yscale / 5;
        if (std::abs(xscale) < shrink_gone && std::abs(yscale) < shrink_gone) {
            if (auto* b = close_button()) b->destroy();
            destroy();
            if (dark > 0.5) gs().msj = 0; // the pointer entity sets it again next frame
            return;
        }
    } else if (visible) {
        xscale += (wgo - xscale) / 5;
        yscale += (hgo - yscale) / 5;
        // Arrow keys stretch an open bubble (it eases back to its size).
        auto& in = g.input();
        if (in.key_pressed(eng::Key::up)) yscale += 0.4;
        if (in.key_pressed(eng::Key::down)) yscale -= 0.4;
        if (in.key_pressed(eng::Key::left)) xscale -= 0.25;
        if (in.key_pressed(eng::Key::right)) xscale += 0.25;
    }
    if (dark > 0.5 && visible) gs().msj = 1;
    if (auto* b = close_button()) {
        b->x = x + dx;
        b->y = y + 70 * yscale;
    }
}

void obj_helpmsj::box(double& l, double& t, double& r, double& b) const {
    double hw = unit_w / 2 * std::abs(xscale), hh = unit_h / 2 * std::abs(yscale);
    l = x + dx - hw;
    r = x + dx + hw;
    t = y - hh;
    b = y + hh;
}

bool obj_helpmsj::hit(double px, double py) const {
    if (!visible) return false;
    double l, t, r, b;
    box(l, t, r, b);
    return px >= l && px <= r && py >= t && py <= b;
}

void obj_helpmsj::draw_overlay() {
    Game& g = game();
    auto& d = g.draw();
    double a = growth();
    if (dark > 0.5) {
        d.colour = eng::c_black;
        d.alpha = a / 1.5;
        d.rectangle(0, 0, eng::Engine::canvas_width, eng::Engine::canvas_height, false);
    }
    const auto& pics = g.pictures();
    int bubble = pics.number("spr_helpbubble");
    if (bubble >= 0) {
        const eng::Picture* p = pics.by_number(bubble);
        nine_slice(d, bubble, x + dx, y, unit_w * std::abs(xscale), unit_h * std::abs(yscale),
                   p->width, p->height);
    }
    int tailpic = pics.number("spr_helptail");
    if (tail > 0.5 && tailpic >= 0 && std::abs(yscale) > 0.05) {
        // The tail leans toward the point; mirrored unless the bubble sits to its right.
        double mirror = side > -0.5 ? -1 : 1;
        double tx = x + 82 * xscale * side;
        if (dx != 0) {
            // Kept over the straight part of a bubble that slid inward.
            double hw = unit_w / 2 * std::abs(xscale) - 48;
            if (hw > 0) tx = std::clamp(tx, x + dx - hw, x + dx + hw);
        }
        d.sprite_ext(tailpic, 0, tx, y - 75 * yscale, mirror * std::min(1.0, a * 1.5),
                     yscale < 0 ? -1 : 1, 0, eng::c_white, 1);
    }
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    d.alpha = a;
    double ty = flipped > 0.5 ? y + 16 : y - 16;
    draw_text_outline_transformed(g, x + dx, ty, text, 2, eng::c_black, 8, a * text_scale,
                                  a * text_scale, 0);
    int mark = pics.number("spr_checkmsj");
    if (mark >= 0) {
        double s = 1;
        if (auto* b = close_button()) s = b->xscale;
        d.sprite_ext(mark, 0, x + dx, y + 70 * yscale, s, s, 0, eng::c_white, a);
    }
}

void obj_helpmsj::fields(eng::FieldSink& out) const {
    out.num("tail", tail);
    out.num("side", side);
    out.num("flipped", flipped);
    out.num("dark", dark);
    out.str("en", en);
    out.str("es", es);
    out.str("text", text);
    out.num("wgo", wgo);
    out.num("hgo", hgo);
    out.num("dx", dx);
    out.num("closing", closing);
    out.num("button", button);
}
