/*
 * Draws a card in separate layers placed from one CardLook, so body, value, bar and badge stay
 * together as the card moves, shrinks or fades. The sign of xscale picks the side: zero or above
 * draws the back alone, below zero the face with its picture and gloss. Its size without the sign
 * is the horizontal scale, so nothing comes out mirrored. Offsets are card pixels from c.x, c.y,
 * multiplied by the scales.
 */
#include "level/card_look.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fx/draw_text_outline.h"
#include "game/game.h"
#include "level/board.h"

namespace {

int pic(Game& g, const char* name) {
    return g.pictures().number(name);
}

double face_scale(const CardLook& c) {
    return std::fabs(c.xscale);
}

// The card's back or face picture, its bottom cut off by `cut` pixels.
void draw_card_sheet(Game& g, const CardLook& c, const char* name, eng::Colour colour) {
    eng::Draw& d = g.draw();
    const double sx = face_scale(c), sy = c.yscale;
    const int sheet = pic(g, name);
    // A partial draw is placed by its top left corner, so the scaled offset 96, 112 is taken off
    // first: 48 and 56 at scale 0.5. A cut beyond the card's height leaves 0 rows, not a negative
    // count.
    if (c.cut > 0)
        d.sprite_part(sheet, 0, 0, 0, board::card_w, std::max(0.0, board::card_h - c.cut),
                      c.x - 96 * sx, c.y - 112 * sy, sx, sy, colour, c.alpha);
    else
        d.sprite_ext(sheet, 0, c.x, c.y, sx, sy, 0, colour, c.alpha);
}

} // namespace

void draw_card_body(Game& g, const CardLook& c) {
    eng::Draw& d = g.draw();
    const double sx = face_scale(c), sy = c.yscale;
    const double h = board::card_h;
    if (c.xscale >= 0) {
        draw_card_sheet(g, c, "spr_cardback", eng::to_colour(c.back));
        return;
    }
    // The face takes a wash of the card's tint, so flashes and statuses show
    // without darkening the parchment.
    draw_card_sheet(g, c, "spr_cardface",
                    eng::merge_colour(eng::c_white, eng::to_colour(c.tint), 0.55));
    if (c.show_picture && c.picture >= 0) {
        const eng::Picture* p = g.pictures().by_number(c.picture);
        double fr = c.frame;
        // Past the end the last frame holds: with 4 frames, 7 draws frame 3.
        if (p) fr = std::clamp(fr, 0.0, double(p->frame_count() - 1));
        const double ps = sx * (1 + c.over), pys = sy * (1 + c.over);
        if (c.cut > 0 && p) {
            // Keep the part of the picture above the burnt line.
            double bottom = c.y + h / 2 * sy - c.cut * sy;
            double top = c.y - p->yorig * pys;
            // Screen height is turned back into picture rows: 60 pixels at scale 0.5 keep 120
            // rows. The floor of 1e-6 avoids dividing by zero on a flattened card.
            double vis = std::clamp((bottom - top) / std::max(pys, 1e-6), 0.0, p->height);
            d.sprite_part(c.picture, fr, 0, 0, p->width, vis, c.x - p->xorig * ps, top, ps, pys,
                          eng::to_colour(c.tint), c.alpha);
        } else {
            d.sprite_ext(c.picture, fr, c.x, c.y - 6 * sy, ps, pys, 0, eng::c_white, c.alpha);
        }
    }
    // The gloss is drawn whole, so on a cut card it would cover the part already gone.
    if (c.cut <= 0)
        d.sprite_ext(pic(g, "spr_cardgloss"), 0, c.x, c.y, sx, sy, 0, eng::c_white, c.alpha);
}

void draw_card_value(Game& g, const CardLook& c, double value, bool right) {
    eng::Draw& d = g.draw();
    const double sx = face_scale(c);
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    d.alpha = c.alpha;
    // The tiny addition keeps a rounding error from costing a point: 2.9999999999 shows 3, while
    // 2.7 still shows 2.
    std::string s = std::to_string((long long)std::floor(value + 1e-9));
    double tx = c.x + (right ? 1 : -1) * 66 * sx, ty = c.y - 84 * c.yscale;
    d.sprite_ext(g.pictures().number("spr_valuedisc"), 0, tx, ty, sx, c.yscale, 0, eng::c_white,
                 c.alpha);
    draw_text_outline_transformed(g, tx, ty, s, 2, eng::c_black, 10, sx, c.yscale, 0);
}

void draw_card_bar(Game& g, const CardLook& c, double share, double pool_colour, double dy) {
    eng::Colour a, b;
    const auto col = eng::to_colour(pool_colour);
    if (col == eng::c_yellow)
        a = eng::c_yellow, b = eng::c_orange;
    else if (col == eng::c_silver)
        a = eng::c_silver, b = eng::c_grey;
    else if (col == eng::c_red || col == eng::c_dkgrey)
        a = eng::make_colour_rgb(255, 64, 48), b = 128;
    else if (col == eng::c_white)
        return; // a card without data has no bar
    else
        a = col, b = eng::merge_colour(col, eng::c_black, 0.5);
    eng::Draw& d = g.draw();
    const double sx = face_scale(c), sy = c.yscale;
    const double l = c.x - 78 * sx, r = c.x + 78 * sx;
    const double t = c.y + (80 + dy) * sy, btm = c.y + (96 + dy) * sy;
    share = std::clamp(share, 0.0, 1.0);
    d.alpha = c.alpha;
    d.colour = eng::make_colour_rgb(30, 22, 16);
    d.rectangle(l - 2 * sx, t - 2 * sy, r + 2 * sx, btm + 2 * sy, false);
    // The full width is 156 pixels at scale 1, so a share of 0.25 fills 39; at 0 only the trough
    // and frame show.
    if (share > 0) d.rectangle_colour(l, t, l + (r - l) * share, btm, a, a, b, b, false);
    d.colour = eng::make_colour_rgb(214, 172, 86);
    d.rectangle(l - 2 * sx, t - 2 * sy, r + 2 * sx, btm + 2 * sy, true);
    // Alpha goes back to 1 so a fading card does not thin out what is drawn next.
    d.alpha = 1;
}

void draw_status_badge(Game& g, const CardLook& c, double index) {
    if (index < 0) return;
    const double sx = face_scale(c);
    g.draw().sprite_ext(g.pictures().number("spr_statusbadge"), index, c.x + 66 * sx,
                        c.y + 50 * c.yscale, sx, c.yscale, 0, eng::c_white, c.alpha);
}
