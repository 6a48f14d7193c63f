/*
 * Draws the hero panel from shared game state. step looks up the current hero and its card data
 * anew and eases three shown values toward that hero's ceilings; draw turns each into a bar
 * length, a start tick and a rounded number. A hero card calls restart_bars after a choice, which
 * sets the shown values to 0, and the following steps make them climb again.
 */
#include "meta/obj_herspace.h"

#include <algorithm>
#include <cmath>

#include "fx/draw_text_outline.h"
#include "meta/heroes.h"
#include "screens/screen_look.h"

namespace {
constexpr double panel_w = 860, panel_h = 420;
constexpr double bars_x = 330, bar_w = 400;
} // namespace

void obj_herspace::create() {
    depth = 10;
    // Set before card_stats, which fills in the name and other data for this number.
    card = current_hero_card(game());
    card_stats(game(), *this);
}

void obj_herspace::step() {
    const GameState& s = gs();
    // The card data are read again every frame: a choice shows at once.
    card = current_hero_card(game());
    card_stats(game(), *this);
    // Each step closes a tenth of the gap: toward 100 the bar shows 10, 19, then 27.1. A ceiling
    // may drop as well as rise, and the bar follows either way.
    bar1 += (s.maxmaxlife - bar1) / 10;
    bar2 += (s.maxmaxshield - bar2) / 10;
    bar3 += (s.maxmaxmana - bar3) / 10;
}

void obj_herspace::draw() {
    Game& g = game();
    auto& d = g.draw();
    const GameState& s = gs();
    const bool en = s.lang > 0.5;
    const eng::Colour own = hero_colour(int(card));

    draw_screen_title(g, 104, en ? "Choose your Hero" : "Elige un protagonista");

    const double left = x - panel_w / 2, top = y - panel_h / 2;
    int panel = g.pictures().number("spr_herpanel");
    // Without the picture, a plain box of panel_w by panel_h is drawn instead.
    if (panel >= 0)
        d.sprite_ext(panel, 0, x, y, 1, 1, 0, eng::c_white, 1);
    else
        draw_panel(g, left, top, left + panel_w, top + panel_h, eng::make_colour_rgb(60, 40, 26),
                   0.9);
    // Accent stripe in the hero's colour.
    d.colour = own;
    d.alpha = 0.9;
    d.rectangle(left + 24, top + 22, left + panel_w - 24, top + 28, false);
    d.alpha = 1;

    // Portrait.
    const double px = left + 150, py = y + 10;
    int glow = g.pictures().number("spr_heroglow");
    if (glow >= 0) d.sprite_ext(glow, 0, px, py, 1.1, 1.1, 0, own, 0.8);
    if (g.pictures().by_number(int(card)))
        d.sprite_ext(int(card), 0, px, py - 10, 1.35, 1.35, 0, eng::c_white, 1);
    d.font = "fnt_buttons";
    d.colour = eng::merge_colour(own, eng::c_white, 0.55);
    draw_text_outline(g, px, top + panel_h - 56, name, 2, eng::c_black, 10);

    // Critical chance.
    d.halign = eng::HAlign::left;
    d.colour = eng::c_white;
    std::string crit = std::to_string((long long)std::llround(s.critical));
    draw_text_outline(g, left + bars_x, top + 74,
                      (en ? "Critical chance: " : "Chance de critico: ") + crit + "%", 2,
                      eng::c_black, 10);

    // Bars: the ceiling each maximum can be raised to, full at 150; the tick
    // marks where a run starts.
    struct Bar {
        // `value` is the eased ceiling, while `start` is the current maximum, not eased.
        double value, start;
        const char* frame_name;
        const char* en;
        const char* es;
    } bars[3] = {{bar1, s.maxlife, "spr_herbar_health", "Health", "Salud"},
                 {bar2, s.maxshield, "spr_herbar_shield", "Shield", "Escudo"},
                 {bar3, s.maxmana, "spr_herbar_mana", "Mana", "Mana"}};
    int trough = g.pictures().number("spr_herbar_trough");
    for (int i = 0; i < 3; ++i) {
        // The rows lie 92 px apart, at 150, 242 and 334 below the panel's top.
        const double by = top + 150 + i * 92;
        const double bx = left + bars_x;
        d.font = "fnt_small";
        d.halign = eng::HAlign::left;
        d.valign = eng::VAlign::middle;
        d.colour = eng::make_colour_rgb(255, 236, 190);
        draw_text_outline(g, bx, by - 30, en ? bars[i].en : bars[i].es, 2, eng::c_black, 8);
        if (trough >= 0) d.sprite_ext(trough, 0, bx - 8, by, 1, 1, 0, eng::c_white, 1);
        // A value of 75 fills half the bar. A ceiling over 150 stays at a full bar, while the
        // number beside it still shows the real value.
        double share = std::clamp(bars[i].value / bar_full, 0.0, 1.0);
        int fill = g.pictures().number(bars[i].frame_name);
        if (fill >= 0 && share > 0.002) d.sprite_ext(fill, 0, bx, by, share, 1, 0, eng::c_white, 1);
        // A start of 60 gives 0.4, so the 4 px tick is centred 160 px along the 400 px bar.
        double tick = std::clamp(bars[i].start / bar_full, 0.0, 1.0);
        d.colour = eng::c_white;
        d.alpha = 0.85;
        d.rectangle(bx + tick * bar_w - 2, by - 16, bx + tick * bar_w + 2, by + 16, false);
        d.alpha = 1;
        d.font = "fnt_buttons";
        d.halign = eng::HAlign::left;
        d.colour = eng::c_white;
        draw_text_outline(g, bx + bar_w + 18, by,
                          std::to_string((long long)std::llround(bars[i].value)), 2, eng::c_black,
                          10);
    }
    // The rows leave the alignment at left; centre is put back for later text.
    d.halign = eng::HAlign::centre;
}

void obj_herspace::fields(eng::FieldSink& out) const {
    out.num("card", card);
    out.num("bar1", bar1);
    out.num("bar2", bar2);
    out.num("bar3", bar3);
}
