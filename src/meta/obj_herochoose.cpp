/*
 * Shows one hero as a card that eases toward its place in the row, and sells or selects that hero.
 * A press on an owned hero starts a timer: if it runs out first, timer chooses the hero and opens
 * the sheet, while an earlier release cancels it and released buys or chooses. Ownership and coins
 * are asked for afresh instead of being stored here, so a purchase shows in the next draw. The
 * tint is a blend from `col1` to `col2` by `colamount`, which step keeps pushing to 1.
 */
#include "meta/obj_herochoose.h"

#include <algorithm>
#include <cmath>

#include "fx/draw_text_outline.h"
#include "fx/vfx_clickme.h"
#include "fx/vfx_lasting.h"
#include "level/card_look.h"
#include "meta/heroes.h"
#include "meta/obj_herspace.h"
#include "meta/obj_vfx_spend.h"
#include "screens/obj_golev.h"

namespace {
constexpr double card_w = 192, card_h = 224;
constexpr double long_press_frames = 30;
constexpr double green = 65280, grey = 8421504, white = 16777215;
} // namespace

double obj_herochoose::row_alpha(double x) {
    // Fades over 256 px at either end: x 128 and x 832 both give 0.5, and beyond 0 or 960 the
    // clamp holds 0.
    if (x < 256) return std::clamp(x / 256, 0.0, 1.0);
    if (x > 704) return std::clamp((960 - x) / 256, 0.0, 1.0);
    return 1;
}

bool obj_herochoose::fully_visible() const {
    // The span of 448 px is two row steps of 224, so three neighbouring places fit; the margin
    // absorbs rounding.
    return x >= 256 - 1e-6 && x <= 704 + 1e-6;
}

bool obj_herochoose::input_free() const {
    return gs().msj < 0.5 && !cover_exists(game()) && !game().screen_change_pending() &&
           fully_visible();
}

void obj_herochoose::create() {
    const HeroEntry& h = hero_entry(int(card));
    card = h.card;
    achievement = h.achievement;
    card_stats(game(), *this);
    price = hero_price(game(), int(card));
    picture = int(card);
    // Without this the first step would start sliding the card toward x 0.
    xgo = x;
    alpha = row_alpha(x);
    depth = -10;
    chosen = current_hero_card(game()) == card ? 1 : 0;
    if (!hero_owned(game(), int(card)) && gs().coins >= price) {
        int back = game().pictures().number("spr_herocard");
        auto& p = vfx_clickme(game(), this, x, y, back, 0, 0, 1, 1, depth + 1);
        p.tint = eng::c_black;
    }
}

void obj_herochoose::step() {
    GameState& s = gs();
    // Each step closes a sixth of the gap: a 224 px slide takes 19 steps to come within 8 px and
    // the next one snaps into place, which unlocks the arrows.
    if (std::fabs(xgo - x) > 8) {
        x += (xgo - x) / 6;
    } else {
        x = xgo;
        s.herpos = 1;
    }
    alpha = row_alpha(x);
    for (auto* p : game().all<obj_vfx_clickme>())
        if (std::fabs(p->y - y) < 1 && std::fabs(p->xstart - xstart) < 1) {
            // The purchase hint rides along with its card, matched by starting place because the
            // card moves, and is not left brighter than it.
            p->x = x;
            p->alpha = std::min(p->alpha, alpha);
        }
    if (!fully_visible() && goinfo > 0.5) {
        goinfo = 0;
        set_timer(info_timer, -1);
    }
    // From -1 to 1 takes about twenty steps; draw uses the size of this value as the width, so the
    // card narrows, turns and widens.
    if (flip < 1) flip = std::min(1.0, flip + 0.1);
    double want = current_hero_card(game()) == card ? 1 : 0;
    chosen += (want - chosen) / 6;
    colamount = std::min(1.0, colamount + 0.05);
}

bool obj_herochoose::hit(double px, double py) const {
    return fully_visible() && std::fabs(px - x) <= card_w / 2 && std::fabs(py - y) <= card_h / 2;
}

void obj_herochoose::rest_tint() {
    // The colour now showing becomes the new start, so the fade to white begins without a jump.
    col1 = eng::merge_colour(eng::to_colour(col1), eng::to_colour(col2), colamount);
    col2 = white;
    colamount = 0;
}

void obj_herochoose::entered() {
    if (!input_free()) return;
    bool good = hero_owned(game(), int(card)) || gs().coins >= price;
    col1 = col2 = good ? green : grey;
    colamount = 1;
}

void obj_herochoose::left() {
    rest_tint();
    goinfo = 0;
    set_timer(info_timer, -1);
}

void obj_herochoose::pressed() {
    if (!input_free() || !hero_owned(game(), int(card))) return;
    goinfo = 1;
    set_timer(info_timer, int(long_press_frames));
    game().audio().play("s_card", false, 1, 1);
}

void obj_herochoose::global_released() {
    goinfo = 0;
    set_timer(info_timer, -1);
}

void obj_herochoose::restart_panel() {
    for (auto* p : game().all<obj_herspace>()) p->restart_bars();
}

void obj_herochoose::released() {
    goinfo = 0;
    // Stopped before input is checked, so a release that is otherwise ignored still ends the long
    // press.
    set_timer(info_timer, -1);
    if (!input_free()) return;
    Game& g = game();
    if (!hero_owned(g, int(card))) {
        double paid = price;
        if (hero_buy(g, int(card)) == HeroBuy::bought) {
            // The coins go into the card, which turns face up.
            spend_coins(g, x, y, paid);
            flip = -1;
            auto& ring = g.create<obj_vfx_circleboss>(x, y);
            ring.tint = hero_colour(int(card));
            col1 = white;
            col2 = white;
            colamount = 0;
            for (auto* p : g.all<obj_vfx_clickme>())
                if (std::fabs(p->y - y) < 1 && std::fabs(p->x - x) < 2) p->destroy();
        } else {
            // A refused purchase jumps to this colour, then fades back to `col2` by 0.05 a step.
            col1 = 255;
            colamount = 0;
        }
        return;
    }
    if (hero_choose(g, int(card))) {
        auto& ring = g.create<obj_vfx_circleboss>(x, y);
        ring.tint = hero_colour(int(card));
    }
    restart_panel();
}

void obj_herochoose::timer(int i) {
    if (i != info_timer || goinfo < 0.5) return;
    goinfo = 0;
    Game& g = game();
    GameState& s = g.gs;
    if (cover_exists(g)) return;
    hero_choose(g, int(card));
    restart_panel();
    card_stats(g, *this); // the sheet shows the name in the current language
    // Keeps the hero screen so that coming back resumes it; the shop button clears the mark again.
    g.set_screen_persistent("rm_heroes", true);
    // The sheet's contents travel in shared game state, filled after card_stats has refreshed
    // `info` and `name`.
    s.info = card;
    s.textinfo = info;
    s.iname = name;
    s.skillsinfo = 1;
    s.effectcaptype = "";
    s.effectcap = 0;
    s.roomgo = "rm_heroes";
    go_to_screen(g, "rm_info");
}

void obj_herochoose::draw() {
    Game& g = game();
    auto& d = g.draw();
    if (alpha <= 0.01) return;
    const bool owned = hero_owned(g, int(card));
    const eng::Colour own = hero_colour(int(card));
    const double grow = hovered() && fully_visible() ? 1.06 : 1;
    const double sx = std::fabs(flip) * grow;

    // The chosen hero stands in its own light.
    int glow = g.pictures().number("spr_heroglow");
    if (glow >= 0 && owned)
        d.sprite_ext(glow, 0, x, y, 1.1 + 0.5 * chosen, 1.1 + 0.5 * chosen, 0, own,
                     alpha * (0.45 + 0.55 * chosen));

    CardLook look;
    look.x = x;
    look.y = y;
    look.yscale = grow;
    look.alpha = alpha;
    look.picture = int(card);
    look.tint = double(eng::merge_colour(eng::to_colour(col1), eng::to_colour(col2), colamount));
    // Just after a purchase the hero is owned but `flip` is negative: the back shows, with neither
    // name nor price.
    const bool face = owned && flip >= 0;
    // The side is passed in the sign: negative for the face, positive for the back.
    look.xscale = face ? -sx : sx;
    look.back = double(eng::merge_colour(own, eng::c_black, 0.45));
    draw_card_body(g, look);

    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.alpha = alpha;
    if (face) {
        d.colour = eng::merge_colour(own, eng::c_white, 0.55);
        draw_text_outline(g, x, y + card_h / 2 + 34, name, 2, eng::c_black, 10);
        if (chosen > 0.05) {
            int badge = g.pictures().number("spr_herochosen");
            if (badge >= 0)
                d.sprite_ext(badge, 0, x + 72, y - 88, chosen, chosen, 0, eng::c_white, alpha);
        }
    } else if (!owned) {
        // A closed card: a lock and the price on a coin.
        int mark = g.pictures().number("spr_heroprice");
        if (mark >= 0) d.sprite_ext(mark, 0, x, y, sx, grow, 0, eng::c_white, alpha);
        bool afford = gs().coins >= price;
        d.colour =
            afford ? eng::make_colour_rgb(255, 226, 140) : eng::make_colour_rgb(230, 230, 230);
        std::string p = std::to_string((long long)std::llround(price));
        draw_text_outline(g, x, y + card_h / 2 + 34, (gs().lang > 0.5 ? "Price: " : "Precio: ") + p,
                          2, eng::c_black, 10);
    }
    d.alpha = 1;
    d.colour = eng::c_white;
}

void obj_herochoose::fields(eng::FieldSink& out) const {
    card_fields(out);
    out.num("achievement", achievement);
    out.num("goinfo", goinfo);
    out.num("xgo", xgo);
    out.num("owned", hero_owned(game(), int(card)) ? 1 : 0);
}
