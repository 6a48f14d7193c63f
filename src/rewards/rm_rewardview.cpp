/*
 * Draws one rarity at a time from a copy of its data held in `obj_regview`. `reload` fills that
 * copy with the title, colour, row count and the counts from rewards.ini, so drawing does not
 * touch the file. An arrow calls `change`, which sets the new rarity and starts a slide; `step`
 * carries the stacks out, moves them to the opposite side and has `reload` run on the following
 * step. The vertical scroll `yy` is changed by dragging or by `scroll_rows`, and each reload
 * returns it to 0.
 */
#include "rewards/rm_rewardview.h"

#include <algorithm>
#include <cmath>

#include "fx/draw_text_outline.h"
#include "rewards/reward_rules.h"
#include "screens/obj_back.h"
#include "screens/obj_control.h"
#include "screens/obj_control_music.h"
#include "screens/obj_golev.h"
#include "screens/screen_look.h"

namespace {

const eng::Colour outline = eng::make_colour_rgb(30, 18, 8);
constexpr double row_height = 256;

} // namespace

// ---- the view

void obj_regview::create() {
    depth = 0;
    game().audio().play("s_card", false, 1, 1);
    type = 1;
    // Starting at 1 with the idle `cicle` makes the first page glide in from the right.
    xx = 1;
    cicle = 1;
    reload();
}

void obj_regview::reload() {
    Game& g = game();
    bool en = gs().lang > 0.5;
    cap = rarity_title(int(type), en);
    col = rarity_colour(int(type));
    imgc = reward_codes(int(type));
    // `cuant` gets exactly `imgc` entries, one for each row; the two must change together because
    // `draw` indexes the counts by row.
    cuant.assign(std::size_t(imgc), 0);
    for (int i = 0; i < int(imgc); ++i) cuant[std::size_t(i)] = reward_count(g, int(type), i);
    yy = 0;
}

// The rarity wraps at both ends: next from 4 gives 1, previous from 1 gives 4. A press during a
// slide goes on from the current `xx`, so two quick presses can pass over a rarity with a single
// reload.
void obj_regview::change(int dir) {
    if (dir > 0) {
        type = type >= 4 ? 1 : type + 1;
        cicle = 3;
    } else {
        type = type <= 1 ? 4 : type - 1;
        cicle = 2;
    }
    game().audio().play("s_cardie", false, 1, 1);
}

void obj_regview::scroll_rows(int n) {
    // The range ends with the last row at 1100. With the view at y 250 and 8 rows this is 250 +
    // 256 * 7 - 1100 = 942, so a fourth step down, to 1024, stops at 942. A list too short to
    // scroll gives 0.
    double last = std::max(0.0, y + row_height * (imgc - 1) - 1100);
    yy = std::clamp(yy + n * row_height, 0.0, last);
}

void obj_regview::step() {
    Game& g = game();
    // Runs one step after the stacks jumped to the other side, so the counts change while they are
    // out of sight.
    if (reload_due) {
        reload_due = false;
        g.audio().play("s_card", false, 1, 1);
        reload();
    }
    // A slide from rest takes about ten steps. Stacks that left on the right come back from the
    // left, and the other way round.
    if (cicle > 2.5) {
        xx += 0.1;
        if (xx > 0.9) {
            xx = -1;
            cicle = 1;
            reload_due = true;
        }
    } else if (cicle > 1.5) {
        xx -= 0.1;
        if (xx < -0.9) {
            xx = 1;
            cicle = 1;
            reload_due = true;
        }
    } else {
        // Covers a tenth of the remaining way each step: -1, -0.9, -0.81 and so on toward 0.
        xx += (0 - xx) / 10;
    }
    // Dragging scrolls the list; the top cannot be passed.
    eng::Input& in = g.input();
    if (in.held()) {
        if (yy >= 0) {
            // Each step scrolls by half the distance between anchor and pointer, and the anchor
            // closes the same half. A 20 px drag upward adds 10, then 5, then 2.5, nearing 20 in
            // all.
            yy += (ym - in.y()) / 2;
            ym += (in.y() - ym) / 2;
        }
        if (yy < 0) yy = 0;
    }
}

void obj_regview::global_pressed() {
    // Without a fresh anchor, the list would jump by the distance between this press and the end
    // of the last drag.
    ym = game().input().y();
}

void obj_regview::draw() {
    Game& g = game();
    auto& d = g.draw();
    bool en = gs().lang > 0.5;
    eng::Colour c = eng::to_colour(col);
    int card = g.pictures().number("spr_regcard");
    int glow = g.pictures().number("spr_regglow");
    int gem = g.pictures().number("spr_reggem");
    // The rarity picks the picture and the row, which is the reward code, picks its frame.
    int pic = g.pictures().number("spr_rew" + std::to_string(int(type)));
    for (int i = 0; i < int(imgc); ++i) {
        double ry = y + row_height * i - yy;
        if (ry < -200 || ry > 1480) continue;
        int n = i < int(cuant.size()) ? int(cuant[std::size_t(i)]) : 0;
        // The empty slot.
        if (glow >= 0) d.sprite_ext(glow, 0, x, ry, 1, 1, 0, c, 0.35);
        if (card >= 0) d.sprite_ext(card, 1, x, ry, 1, 1, 0, eng::c_white, 0.5);
        if (pic >= 0) d.sprite_ext(pic, i, x, ry - 10, 1, 1, 0, eng::c_white, 0.5);
        // One full card for each confirmed copy, stacked 10 px apart.
        for (int k = 0; k < n; ++k) {
            // Cards higher in the stack travel farther, so the stack spreads out while sliding: at
            // `xx` 1 the first is 900 px away and the third 1120. At 0 they rest 10 px apart.
            double cx = x + 10 * k + (900 + 100 * k) * xx;
            if (glow >= 0) d.sprite_ext(glow, 0, cx, ry, 1.1, 1.1, 0, c, 0.6);
            if (card >= 0) d.sprite_ext(card, 1, cx, ry, 1, 1, 0, eng::c_white, 1);
            if (gem >= 0) d.sprite_ext(gem, 0, cx, ry - 96, 1, 1, 0, c, 1);
            if (pic >= 0) d.sprite_ext(pic, i, cx, ry - 10, 1, 1, 0, eng::c_white, 1);
        }
        d.font = "fnt_acts";
        d.halign = eng::HAlign::left;
        d.valign = eng::VAlign::middle;
        d.colour = c;
        // The texts slide with the first card and start 10 px further right for each copy, which
        // keeps them clear of the stack.
        double slide = 900 * xx;
        draw_text_outline(g, x + 224 + 10 * n + slide, ry - 40, "X " + std::to_string(n), 3,
                          outline, 10);
        RewardText t = reward_text(int(type), i);
        d.font = "fnt_buttons";
        d.colour = n > 0 ? eng::c_white : eng::make_colour_rgb(210, 200, 180);
        d.alpha = n > 0 ? 1 : 0.75;
        draw_text_outline(g, x + 224 + 10 * n + slide, ry + 30, en ? t.en : t.es, 2, outline, 10);
        d.alpha = 1;
    }
    d.reset();
}

void obj_regview::draw_overlay() {
    Game& g = game();
    auto& d = g.draw();
    // A band behind the title keeps it readable over the scrolled cards.
    d.colour = eng::c_black;
    d.alpha = 0.45;
    d.rectangle(0, 0, 960, 118, false);
    d.alpha = 1;
    d.font = "fnt_title";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::top;
    d.colour = eng::to_colour(col);
    draw_text_outline(g, 480, 20, cap, 3, outline, 10);
    d.reset();
}

void obj_regview::fields(eng::FieldSink& out) const {
    out.num("type", type);
    out.str("cap", cap);
    out.num("col", col);
    out.num("imgc", imgc);
    for (std::size_t i = 0; i < cuant.size(); ++i) out.num("cuant" + std::to_string(i), cuant[i]);
    out.num("yy", yy);
    out.num("xx", xx);
    out.num("cicle", cicle);
}

// ---- the arrows

void obj_regviewchanger::create() {
    depth = -100;
    picture = game().pictures().number("spr_regarrow");
    // The side of the screen decides the role: the arrow placed at 250 becomes the previous one,
    // the arrow at 710 the next.
    mirrored = xstart < 480 ? 1 : 0;
}

bool obj_regviewchanger::hit(double px, double py) const {
    // A fixed box of 120 x 100 around the centre; the button's growth under the pointer does not
    // change it.
    return std::fabs(px - x) < 60 && std::fabs(py - y) < 50;
}

void obj_regviewchanger::entered() {
    grow_button(*this, true);
}

void obj_regviewchanger::left() {
    grow_button(*this, false);
}

void obj_regviewchanger::released() {
    Game& g = game();
    // The arrows do nothing while a message or a cover is up.
    if (gs().msj != 0 || cover_exists(g)) return;
    if (auto* v = g.first<obj_regview>()) v->change(mirrored > 0.5 ? -1 : 1);
}

void obj_regviewchanger::draw_overlay() {
    // Above the title band.
    auto& d = game().draw();
    double m = mirrored > 0.5 ? -1 : 1;
    d.sprite_ext(picture, 0, x, y, m * xscale, yscale, 0, eng::c_white, 1);
}

void obj_regviewchanger::fields(eng::FieldSink& out) const {
    out.num("mirrored", mirrored);
}

namespace {

class obj_regviewback : public MenuBackdrop {
  public:
    const char* kind() const override { return "obj_regviewback"; }
};

GameScreen rewardview(
    "rm_rewardview",
    [](Game& g) {
        g.place<obj_control>(0, 0);
        g.place<obj_regviewback>(0, 0);
        g.place<obj_regview>(170, 250);
        g.place<obj_regviewchanger>(250, 62);
        g.place<obj_regviewchanger>(710, 62);
        g.place<obj_back>(obj_back::back_x, obj_back::back_y);
    },
    [](Game& g) {
        start_music(g, "m_rewards");
        music_gain_to_master(g);
    });

} // namespace
