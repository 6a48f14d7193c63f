#include "rewards/obj_regcard.h"

#include <algorithm>
#include <cmath>

#include "fx/draw_text_outline.h"
#include "fx/vfx_lasting.h"
#include "rewards/obj_rchest.h"
#include "rewards/reward_rules.h"
#include "rewards/rm_rewards.h"
#include "screens/obj_golev.h"
#include "screens/screen_look.h"
#include "skills/obj_items.h"

namespace {

const eng::Colour outline = eng::make_colour_rgb(30, 18, 8);
constexpr double offscreen_x = -400;

bool input_free(Game& g) {
    return g.gs.msj == 0 && !cover_exists(g) && g.screen() == "rm_rewards";
}

bool any_picked(Game& g) {
    for (auto* c : g.all<obj_regcard>())
        if (c->clicked != 0) return true;
    return false;
}

void ease(double& v, double to, double share, double snap) {
    v += (to - v) * share;
    if (std::fabs(to - v) < snap) v = to;
}

// A burst of stars where a confirmed reward lands.
void star_burst(Game& g, double x, double y, int n) {
    for (int i = 0; i < n; ++i) g.create<obj_backstar>(x, y);
}

} // namespace

double regcard_place_x(int pos) {
    return 150 + 220 * (std::clamp(pos, 1, 4) - 1);
}

// ---- reward cards

void obj_regcard::create() {
    picture = game().pictures().number("spr_regcard");
    depth = -30;
    pos = std::clamp(std::round((xstart - 150) / 220) + 1, 1.0, 4.0);
    tx = regcard_place_x(int(pos));
    ty = rewards_layout::card_y;
    x = offscreen_x;
    alpha = 0;
}

void obj_regcard::timer(int i) {
    if (i == 0) deal();
}

void obj_regcard::deal() {
    Game& g = game();
    GameState& s = gs();
    type = rarity_of_roll(s.rare[int(pos)]);
    rewards = reward_pool(s, int(type) - 1);
    p = double(rewards.size()) - 1;
    img = rewards[std::size_t(g.random().irandom_range(0, int(p)))];
    RewardText t = reward_text(int(type), int(img));
    cap = t.en;
    capes = t.es;
    go = 1;
    snd = 0;
    clicked = 0;
    joining = 0;
    grow = 1;
    // Dealt from where the flying cards left the screen.
    x = offscreen_x + 100;
    y = ty - 260;
    tx = regcard_place_x(int(pos));
    ty = rewards_layout::card_y;
}

void obj_regcard::to_place() {
    clicked = 0;
    tx = regcard_place_x(int(pos));
    ty = rewards_layout::card_y;
}

void obj_regcard::send_off(bool confirmed) {
    // A card still waiting to be dealt stays undealt: one chest, one reward.
    set_timer(0, -1);
    if (confirmed) {
        // The chosen card flies to what it raised, so the player sees it join the run.
        joining = 1;
        switch (reward_kind(int(type), int(img))) {
        case RewardKind::life:
            tx = 480, ty = rewards_layout::bar_y[0];
            break;
        case RewardKind::shield:
            tx = 480, ty = rewards_layout::bar_y[1];
            break;
        case RewardKind::mana:
            tx = 480, ty = rewards_layout::bar_y[2];
            break;
        case RewardKind::card:
            tx = 480, ty = rewards_layout::weapon_y;
            break;
        case RewardKind::items:
            tx = 330, ty = rewards_layout::bottom_y;
            break;
        default:
            tx = 480, ty = 110;
            break;
        }
    } else {
        go = 0;
        x = offscreen_x;
        alpha = 0;
    }
    clicked = 0;
    snd = 0;
}

void obj_regcard::step() {
    Game& g = game();
    if (go < 0.5) return;
    if (joining > 0.5) {
        ease(x, tx, 1.0 / 7, 1);
        ease(y, ty, 1.0 / 7, 1);
        grow = std::max(0.35, grow - 0.06);
        angle += 9;
        if (g.frame_number() % 2 == 0) g.create<obj_backstar>(x, y);
        if (std::hypot(x - tx, y - ty) < 24) {
            star_burst(g, tx, ty, 14);
            g.create<obj_vfx_itemanim>(tx, ty);
            auto& c = g.create<obj_rewardcaption>(std::clamp(tx, 240.0, 720.0), ty - 70);
            c.text = gs().lang > 0.5 ? cap : capes;
            c.colour = rarity_colour(int(type));
            g.audio().play("s_coinget", false, 1, 1);
            joining = 0;
            go = 0;
            angle = 0;
            grow = 1;
            x = offscreen_x;
            alpha = 0;
        }
        return;
    }
    xscale = std::max(-1.0, xscale - 0.05);
    if (clicked > 0.5) {
        ease(grow, 1.5, 0.125, 0.01);
        ease(x, 480, 0.125, 1);
        ease(y, 640, 0.125, 1);
    } else {
        ease(grow, 1, 0.125, 0.01);
        x += (tx - x) / 6;
        y += (ty - y) / 6;
        if (std::fabs(tx - x) < 4 && std::fabs(ty - y) < 4) {
            x = tx;
            y = ty;
            if (snd < 0.5) {
                g.audio().play("s_cardie", false, 1, 1);
                snd = 1;
            }
        }
    }
    if (clicked < -0.5)
        alpha = std::max(0.0, alpha - 0.05);
    else
        alpha = std::min(1.0, alpha + 0.05);
}

bool obj_regcard::hit(double px, double py) const {
    return go > 0.5 && joining < 0.5 && alpha > 0.5 && std::fabs(px - x) < 96 * grow &&
           std::fabs(py - y) < 112 * grow;
}

void obj_regcard::released() {
    Game& g = game();
    if (!input_free(g) || go < 0.5 || any_picked(g)) return;
    auto* yes = g.first<obj_regyes>();
    auto* no = g.first<obj_regno>();
    if (yes) {
        yes->cl = 1;
        yes->mode = type;
        yes->mode2 = img;
    }
    if (no) no->cl = 1;
    for (auto* c : g.all<obj_regcard>()) c->clicked = (c == this && snd > 0.5) ? 1 : -1;
    g.audio().play("s_click", false, 1, 1);
}

void obj_regcard::draw() {
    Game& g = game();
    auto& d = g.draw();
    if (go < 0.5 || alpha <= 0) return;
    const GameState& s = gs();
    bool en = s.lang > 0.5;
    eng::Colour col = rarity_colour(int(type));
    double w = xscale * grow, h = grow;
    bool face_up = xscale < 0;
    int glow = g.pictures().number("spr_regglow");
    if (glow >= 0 && face_up) {
        // Rarer cards shine brighter.
        double pulse = 0.75 + 0.25 * std::sin(double(g.frame_number()) * 0.08 + pos);
        double a = (0.35 + 0.15 * type) * pulse * alpha;
        d.sprite_ext(glow, 0, x, y, std::fabs(w) * (1 + 0.06 * type), h * (1 + 0.06 * type), angle,
                     col, a);
    }
    d.sprite_ext(picture, face_up ? 1 : 0, x, y, std::fabs(w), h, angle, eng::c_white, alpha);
    if (!face_up) return;
    int gem = g.pictures().number("spr_reggem");
    if (gem >= 0) d.sprite_ext(gem, 0, x, y - 96 * h, std::fabs(w), h, angle, col, alpha);
    int pic = g.pictures().number("spr_rew" + std::to_string(int(type)));
    if (pic >= 0)
        d.sprite_ext(pic, img, x, y - 10 * h, std::fabs(w), h, angle, eng::c_white, alpha);
    d.font = "fnt_small";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = col;
    d.alpha = alpha;
    draw_text_outline_transformed(g, x, y + 84 * h, rarity_label(int(type), en), 2, outline, 10,
                                  std::fabs(w) * 0.9, h * 0.9, angle);
    if (clicked > 0.5 && grow > 1.3) {
        // The reward's text near the bottom of the screen.
        d.font = "fnt_title";
        d.colour = eng::c_white;
        d.alpha = std::min(1.0, (grow - 1.3) * 5);
        draw_text_outline_transformed(g, 480, 900, en ? cap : capes, 3, outline, 10, 0.8, 0.8, 0);
    }
    d.reset();
}

void obj_regcard::fields(eng::FieldSink& out) const {
    out.num("pos", pos);
    out.num("type", type);
    out.num("img", img);
    out.num("go", go);
    out.num("snd", snd);
    out.num("clicked", clicked);
    out.str("cap", cap);
    out.str("capes", capes);
    out.num("p", p);
    out.num("joining", joining);
}

// ---- the caption of a reward that joined the run

void obj_rewardcaption::step() {
    depth = -60;
    life += 1;
    y -= 1.2;
    if (life > 40) alpha -= 0.04;
    if (alpha <= 0) destroy();
}

void obj_rewardcaption::draw() {
    Game& g = game();
    auto& d = g.draw();
    d.font = "fnt_acts";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::to_colour(colour);
    d.alpha = std::max(0.0, alpha);
    double grow = std::min(1.0, 0.6 + life * 0.05);
    draw_text_outline_transformed(g, x, y, text, 3, outline, 10, 0.8 * grow, 0.8 * grow, 0);
    d.reset();
}

void obj_rewardcaption::fields(eng::FieldSink& out) const {
    out.str("text", text);
}

// ---- confirm and back buttons

namespace {

// Shared look and press of the two pick buttons: spr_button at 0.7, 0.8 while pressed.
void fade_button(eng::Entity& e, double cl) {
    if (cl > 0.5)
        e.alpha = std::min(1.0, e.alpha + 0.05);
    else
        e.alpha = std::max(0.0, e.alpha - 0.05);
}

void draw_pick_button(Game& g, const eng::Entity& e, int frame, const char* label) {
    if (e.alpha <= 0) return;
    auto& d = g.draw();
    int b = g.pictures().number("spr_button");
    if (b >= 0) d.sprite_ext(b, frame, e.x, e.y, e.xscale, e.yscale, 0, eng::c_white, e.alpha);
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    d.alpha = e.alpha;
    draw_text_outline_transformed(g, e.x, e.y, label, 2, outline, 10, e.xscale / 0.7,
                                  e.yscale / 0.7, 0);
    d.reset();
}

bool pick_button_hit(const eng::Entity& e, double px, double py) {
    return e.alpha > 0 && std::fabs(px - e.x) < 180 * e.xscale &&
           std::fabs(py - e.y) < 56 * e.yscale;
}

} // namespace

void obj_regyes::create() {
    depth = -50;
    alpha = 0;
    xscale = yscale = 0.7;
}

void obj_regyes::step() {
    fade_button(*this, cl);
}

bool obj_regyes::hit(double px, double py) const {
    return pick_button_hit(*this, px, py);
}

void obj_regyes::pressed() {
    if (alpha > 0) xscale = yscale = 0.8;
}

void obj_regyes::global_released() {
    xscale = yscale = 0.7;
}

void obj_regyes::released() {
    Game& g = game();
    if (!input_free(g) || cl < 0.5 || alpha < 1 - 1e-9) return;
    confirm_reward(g, int(mode), int(mode2));
    if (auto* k = g.first<obj_items>()) k->sel = 0;
    for (auto* c : g.all<obj_rchest>()) c->bring_back();
    for (auto* c : g.all<obj_regcard>()) c->send_off(c->clicked > 0.5);
    cl = 0;
    if (auto* no = g.first<obj_regno>()) no->cl = 0;
    g.audio().play("s_reward", false, 1, 1);
}

void obj_regyes::draw() {
    draw_pick_button(game(), *this, 0, gs().lang > 0.5 ? "Confirm" : "Confirmar");
}

void obj_regyes::fields(eng::FieldSink& out) const {
    out.num("cl", cl);
    out.num("mode", mode);
    out.num("mode2", mode2);
}

void obj_regno::create() {
    depth = -50;
    alpha = 0;
    xscale = yscale = 0.7;
}

void obj_regno::step() {
    fade_button(*this, cl);
}

bool obj_regno::hit(double px, double py) const {
    return pick_button_hit(*this, px, py);
}

void obj_regno::pressed() {
    if (alpha > 0) xscale = yscale = 0.8;
}

void obj_regno::global_released() {
    xscale = yscale = 0.7;
}

void obj_regno::released() {
    Game& g = game();
    if (!input_free(g) || cl < 0.5 || alpha < 1 - 1e-9) return;
    cl = 0;
    if (auto* yes = g.first<obj_regyes>()) yes->cl = 0;
    for (auto* c : g.all<obj_regcard>()) c->to_place();
    g.audio().play("s_click", false, 1, 1);
}

void obj_regno::draw() {
    draw_pick_button(game(), *this, 1, gs().lang > 0.5 ? "Back" : "Volver");
}

void obj_regno::fields(eng::FieldSink& out) const {
    out.num("cl", cl);
}

// ---- record button

void obj_reginfo::create() {
    depth = -5;
    picture = game().pictures().number("spr_regcard");
}

void obj_reginfo::step() {
    ease(spread, held > 0.5 ? 36 : 0, 0.25, 0.2);
    ask = held > 0.5 ? std::min(1.0, ask + 0.1) : std::max(0.0, ask - 0.1);
}

bool obj_reginfo::hit(double px, double py) const {
    return std::fabs(px - x) < 90 && std::fabs(py - (y - 30)) < 90;
}

void obj_reginfo::pressed() {
    if (gs().msj != 0) return;
    held = 1;
    xscale = yscale = 1.1;
}

void obj_reginfo::global_released() {
    held = 0;
    xscale = yscale = 1;
}

void obj_reginfo::released() {
    Game& g = game();
    if (gs().msj != 0 || cover_exists(g) || g.screen() != "rm_rewards") return;
    // Once the level-up choice is taken the screen is leaving for the map;
    // coming back from the view would open it afresh with a second choice.
    if (gs().upclick > 0.5) {
        g.audio().play("s_error", false, 1, 1);
        return;
    }
    // The rewards screen waits, every piece as it is, until the player comes back.
    g.set_screen_persistent("rm_rewards", true);
    if (!g.audio().playing("s_changelev")) g.audio().play("s_changelev", false, 1, 1);
    go_to_screen(g, "rm_rewardview");
}

void obj_reginfo::draw() {
    Game& g = game();
    auto& d = g.draw();
    double s = xscale * 0.42;
    double cy = y - 40 * xscale;
    // Three small cards fanned above the caption, the middle one on top.
    for (int i : {-1, 1, 0}) {
        double a = -i * spread;
        double ox = i * spread * 0.9;
        d.sprite_ext(picture, i == 0 ? 1 : 0, x + ox, cy, s, s, a, eng::c_white, 1);
    }
    int gem = g.pictures().number("spr_reggem");
    if (gem >= 0) d.sprite_ext(gem, 0, x, cy - 40 * xscale, s, s, 0, eng::c_cyan, 1);
    d.font = "fnt_title";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    if (ask > 0) {
        d.colour = eng::make_colour_rgb(255, 226, 140);
        d.alpha = ask;
        draw_text_outline_transformed(g, x, cy, "?", 3, outline, 10, 0.9, 0.9, 0);
    }
    d.alpha = 1;
    d.font = "fnt_small";
    d.colour = eng::c_white;
    draw_text_outline_transformed(g, x, y + 52 * xscale,
                                  gs().lang > 0.5 ? "Your#Rewards" : "Tus#Mejoras", 2, outline, 10,
                                  xscale, yscale, 0);
    d.reset();
}

void obj_reginfo::fields(eng::FieldSink& out) const {
    out.num("spread", spread);
    out.num("ask", ask);
}
