/*
 * Slides the summary panel in, counts four numbers up to the values the run ended with, and pays
 * out the run if the game closes meanwhile. Creation copies the targets from the game state; each
 * step first moves the panel, then, once it is in place, creates the kill counter and advances the
 * numbers, and drawing reads the results. A press skips the counting but not the slide. Settling
 * works on the shared game state and the counter entity, and credits the coins before the run is
 * reset.
 */
#include "meta/obj_runend.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fx/draw_text_outline.h"
#include "fx/obj_vfx_coin.h"
#include "fx/pickups.h"
#include "meta/obj_cardsopened.h"
#include "screens/obj_golev.h"
#include "state/profile.h"

namespace {

constexpr double start_x = -480;
constexpr double tol = 0.05; // a counting number this close to its target lands on it

// Matches the hero by picture name; a name not in hero_kinds gets card 36.
int hero_card(const std::string& picture) {
    for (auto& h : hero_kinds)
        if (picture == h.picture) return h.card;
    return 36;
}

// "Act 2 - The obscure passage", and the cycle when past the first.
std::string act_line(const GameState& s, bool en) {
    // World counts from 0, so world 1 reads as act 2. Both values are clamped to 0 to 3 before
    // they pick a name.
    int w = int(std::clamp(std::floor(s.world), 0.0, 3.0));
    int ng = int(std::clamp(std::floor(s.ng), 0.0, 3.0));
    std::string parts = act_banner_name(w, ng, en ? 1 : 0); // "#Name#NG+1"
    // Drops the leading '#', so the banner name must hold at least one character.
    std::string name = parts.substr(1);
    std::string cycle;
    if (auto cut = name.find('#'); cut != std::string::npos) {
        // The cycle is taken before the name is cut short, or it would be lost. "Name#NG+1" in
        // world 1 ends up as "Act 2: Name  (NG+1)".
        cycle = name.substr(cut + 1);
        name = name.substr(0, cut);
    }
    std::string line = (en ? "Act " : "Acto ") + std::to_string(w + 1) + ": " + name;
    if (!cycle.empty()) line += "  (" + cycle + ")";
    return line;
}

} // namespace

std::string seed_text(double seed) {
    // Going through an integer prints plain digits with no fraction or exponent: 42.7 gives "42"
    // and -5 gives "0". The clamp comes before the cast because a negative or too large double has
    // no defined unsigned value.
    return std::to_string(std::uint64_t(std::clamp(std::floor(seed), 0.0, double(max_run_seed))));
}

void obj_runend::create() {
    GameState& s = gs();
    x = start_x;
    y = placed_y;
    depth = -10;
    // Copied once, so later changes to the state leave the panel's targets alone.
    target = {s.level, s.maxlife, s.maxshield, s.maxmana};
    died = s.retry < 0.5;
}

void obj_runend::step() {
    Game& g = game();
    if (!in_place) {
        // Covers a tenth of the remaining way each frame: 960 pixels to go at first, so 96 in the
        // first frame. Steps like these keep shrinking, so the panel snaps into place once less
        // than 14 pixels remain, on the 41st frame.
        x += (placed_x - x) / 10;
        if (std::abs(placed_x - x) < 14) {
            x = placed_x;
            in_place = true;
        }
    }
    // Tested apart from the slide, so counting starts in the same frame the panel lands.
    if (!in_place) return;
    if (!counter_made) {
        counter_made = true;
        g.create<obj_cardsopened>(counter_x, counter_y);
    }
    bool ticked = false;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The same easing as the slide: a target of 50 shows 5, then 9.5, then 13.55.
        shown[i] += (target[i] - shown[i]) / 10;
        if (std::abs(target[i] - shown[i]) < tol) shown[i] = target[i];
        // The tiny addition keeps a value that rounding left just under a whole number from being
        // floored to the one below.
        double whole = std::floor(shown[i] + 1e-9);
        if (whole > passed_[i]) {
            passed_[i] = whole;
            ticked = true;
        }
    }
    // One tick a frame however many numbers moved on, so the count stays a patter.
    if (ticked) g.audio().play("s_cardopen", false, 1, 1);
}

void obj_runend::global_pressed() {
    shown = target;
    // Marks the whole values as already passed, so the next step finds nothing new and plays no
    // tick.
    for (std::size_t i = 0; i < shown.size(); ++i) passed_[i] = std::floor(target[i] + 1e-9);
}

void obj_runend::draw() {
    Game& g = game();
    auto& d = g.draw();
    auto& pics = g.pictures();
    const GameState& s = gs();
    bool en = s.lang > 0.5;
    const eng::Colour ink = eng::make_colour_rgb(30, 20, 10);
    d.alpha = 1;

    d.sprite_ext(pics.number("spr_re_panel"), 0, x, y, 1, 1, 0, eng::c_white, 1);

    // Title.
    d.font = "fnt_title";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::make_colour_rgb(255, 226, 140);
    draw_text_outline(g, x, y - 178, en ? "Run Finished" : "Juego terminado", 4, ink, 12);

    // The hero who ran, face up, with its name below.
    double hx = x - 250, hy = y + 40;
    int card = hero_card(s.hero[0]);
    d.sprite_ext(pics.number("spr_cardface"), 0, hx, hy, 1, 1, 0, eng::c_white, 1);
    // A card number without a picture leaves the blank face under the gloss.
    if (pics.by_number(card)) d.sprite_ext(card, 0, hx, hy - 6, 1, 1, 0, eng::c_white, 1);
    d.sprite_ext(pics.number("spr_cardgloss"), 0, hx, hy, 1, 1, 0, eng::c_white, 1);
    const eng::IniFile& stats = g.data_ini("stats.ini");
    std::string name = stats.read_string(s.hero[0], en ? "name" : "namees", "");
    d.font = "fnt_buttons";
    d.colour = eng::c_white;
    draw_text_outline(g, hx, hy + 138, name, 2, ink, 10);

    // How far the run went and how it ended.
    double tx = x - 110;
    d.halign = eng::HAlign::left;
    d.font = "fnt_small";
    d.colour = eng::make_colour_rgb(255, 226, 140);
    draw_text_outline(g, tx, y - 92, act_line(s, en), 2, ink, 10);
    d.colour = died ? eng::make_colour_rgb(255, 140, 120) : eng::make_colour_rgb(170, 210, 255);
    std::string cause =
        died ? (en ? "Fell in battle" : "Cayó en combate")
             : (en ? "Started again from level 0" : "Vuelta a empezar desde el nivel 0");
    draw_text_outline(g, tx, y - 52, cause, 2, ink, 10);

    // The counted summary, one text broken into lines.
    auto n = [&](std::size_t i) { return number_text(std::round(shown[i])); };
    // Each '#' starts a new line, and the top alignment lets the block grow downwards from its y.
    std::string lines =
        en ? "Level reached: " + n(0) + "#Hero health: " + n(1) + "#Hero Shield: " + n(2) +
                 "#Hero mana: " + n(3)
           : "Nivel alcanzado: " + n(0) + "#Salud: " + n(1) + "#Escudo: " + n(2) + "#Mana: " + n(3);
    d.font = "fnt_buttons";
    d.colour = eng::c_white;
    d.valign = eng::VAlign::top;
    draw_text_outline(g, tx, y - 14, lines, 2, ink, 10);
    // The seed, to play the same run again; a daily run says so.
    d.font = "fnt_small";
    d.colour = eng::make_colour_rgb(255, 226, 140);
    std::string seed = (en ? "Seed: " : "Semilla: ") + seed_text(s.seed);
    if (s.daily > 0.5) seed += en ? "  (daily run)" : "  (reto diario)";
    draw_text_outline(g, tx, y + 160, seed, 2, ink, 10);
    // Puts back the centred alignment for whatever draws next.
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
}

void settle_run_end(Game& g) {
    if (auto* c = g.first<obj_cardsopened>()) {
        // The count is completed before the bonus is worked out from it, and paid keeps a bonus
        // already credited from being added again.
        c->complete();
        if (!c->paid) g.gs.coins += obj_cardsopened::bonus_for(c->counted);
        c->paid = true;
    } else {
        // The counter is not there until the panel has landed, so closing during the slide pays
        // from the kill total itself.
        g.gs.coins += obj_cardsopened::bonus_for(g.gs.creatkill);
    }
    for (auto* coin : g.all<obj_vfx_coin>()) coin->screen_end(); // credits each once
    // Comes last, after every coin has been credited. A load value of 0.5 or more skips the reset.
    if (g.gs.load < 0.5) run_reset(g);
}

void obj_runend::game_end() {
    settle_run_end(game());
}

void obj_runend::fields(eng::FieldSink& out) const {
    out.num("in_place", in_place);
    // Names the values shown0 to shown3; the single character works because there are fewer than
    // ten of them.
    for (std::size_t i = 0; i < shown.size(); ++i)
        out.num(std::string("shown") + char('0' + i), shown[i]);
    out.num("died", died);
}
