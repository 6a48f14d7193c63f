/*
 * Lets the player raise one attribute or weapon on the rewards screen and shows how far each has
 * come. A release on an add button or on a weapon icon goes through levelup_choose, which checks
 * the request, changes the maxima in GameState and sets timers on the obj_rewards controller. The
 * bars, icons and buttons keep no copy of those numbers: they read GameState again whenever they
 * draw or step, so a change shows by itself. Bars, buttons and the icons of health, shield and
 * mana find their attribute from their placed height, so the layout's bar_y and the placed
 * positions must agree.
 */
#include "rewards/obj_levelup.h"

#include <algorithm>
#include <cmath>

#include "engine/ini.h"
#include "fx/draw_text_outline.h"
#include "fx/vfx_lasting.h"
#include "rewards/rm_rewards.h"
#include "screens/obj_golev.h"
#include "screens/screen_look.h"
#include "services/services.h"

namespace {

const eng::Colour outline = eng::make_colour_rgb(30, 18, 8);

// One entry for each choice, in the order of the choice numbers, so choice n reads entry n - 1.
struct Choice {
    const char* item; // analytics item
};
const Choice choices[] = {{"Health"}, {"Shield"}, {"Mana"}, {"Sword"}, {"Axe"}};

// A click counts only while no message is up, nothing covers the screen and the rewards screen is
// the current one.
bool input_free(Game& g) {
    return g.gs.msj == 0 && !cover_exists(g) && g.screen() == "rm_rewards";
}

// Row of a bar by its colour: 1 health, 2 shield, 3 mana.
int row_of_colour(double colour) {
    // The colours are compared exactly, so a bar must carry one of these very constants. Any other
    // value, the default 255 included, counts as health.
    if (colour == double(eng::c_teal)) return 2;
    if (colour == double(eng::c_green)) return 3;
    return 1;
}

} // namespace

// The test is strict: a sword at 3 may still go to 4, and at 4 it is refused. Numbers outside 1 to
// 5 are refused as well.
bool levelup_allowed(const GameState& s, int choice) {
    switch (choice) {
    case 1:
        return s.maxlife < s.maxmaxlife;
    case 2:
        return s.maxshield < s.maxmaxshield;
    case 3:
        return s.maxmana < s.maxmaxmana;
    case 4:
        return s.maxsword < 4;
    case 5:
        return s.maxaxe < 4;
    default:
        return false;
    }
}

bool levelup_choose(Game& g, int choice) {
    GameState& s = g.gs;
    // upclick is set once a choice has been taken, so a second click cannot add another upgrade.
    // The range check also keeps the index into choices valid further down.
    if (s.upclick > 0.5 || choice < 1 || choice > 5) return false;
    if (!levelup_allowed(s, choice)) return false;
    // The choice ends the screen: while a chest's cards are out it would
    // take the keys paid for them along, so it waits for the confirmation.
    if (chest_choice_open(g)) return false;
    auto* ctl = g.first<obj_rewards>();
    // A repeat changes no maximum and leaves upclick alone, so another attribute can still be
    // chosen. mssj switches the header drawn by the health bar to the warning.
    if (s.lastupgrade == choice) {
        s.mssj = 1;
        g.audio().play("s_error", false, 1, 1);
        if (ctl) ctl->set_timer(0, 25);
        return false;
    }
    switch (choice) {
    case 1:
        s.maxlife += s.lifeadd;
        break;
    case 2:
        s.maxshield += s.shieldadd;
        break;
    case 3:
        s.maxmana += s.manaadd;
        break;
    case 4:
        s.maxsword += 1;
        break;
    case 5:
        s.maxaxe += 1;
        break;
    }
    // Stored only after the repeat test above, which needs the previous value. The icon of this
    // choice is drawn greyed from now on.
    s.lastupgrade = choice;
    analytics_resource(g, "source", "Upgradesselected", 1, "CUpgrades", choices[choice - 1].item);
    // From here on further choices are refused, the add buttons turn grey and chests no longer
    // open.
    s.upclick = 1;
    g.audio().play("s_reward", false, 1, 1);
    // A weapon's icon may have destroyed itself in create, so the icon is searched for among those
    // that exist.
    for (auto* cap : g.all<obj_levelupcap>())
        if (cap->caption == choice) cap->stars = 1;
    if (ctl) ctl->set_timer(1, 25);
    return true;
}

// ---- attribute bars

int obj_levelupbar::row() const {
    return row_of_colour(colour);
}

void obj_levelupbar::create() {
    depth = 10;
    // The placed row says which attribute the bar shows.
    int r = 1;
    // A bar belongs to the row whose height is less than 60 away: placed 50 below bar_y[1] it
    // becomes row 2. Without a match it stays the health bar.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(ystart - rewards_layout::bar_y[i]) < 60) r = i + 1;
    // The row is not stored; row() reads it back from this colour, which also tints the fill.
    colour = r == 2 ? eng::c_teal : r == 3 ? eng::c_green : eng::c_red;
    const eng::IniFile& a = game().data_ini("atributes.ini");
    const char* key = r == 2 ? "shield" : r == 3 ? "mana" : "life";
    double v = a.read_real(gs().hero[0], key, 30);
    // A base that is not a number would pass through the clamp in fill_percent and reach the
    // sprite's scale, so 30 stands in for it.
    base = std::isfinite(v) ? v : 30;
}

double obj_levelupbar::fill_percent() const {
    const GameState& s = gs();
    int r = row();
    double cur = r == 2 ? s.maxshield : r == 3 ? s.maxmana : s.maxlife;
    double ceiling = r == 2 ? s.maxmaxshield : r == 3 ? s.maxmaxmana : s.maxmaxlife;
    // A hero whose ceiling is its starting value has no way to grow: the bar
    // shows full once the maximum stands at the ceiling.
    if (ceiling - base <= 0) return cur >= ceiling ? 100 : 0;
    // With a base of 30, a ceiling of 130 and a maximum of 55 this gives 100 / 100 * 25 = 25
    // percent. The clamp holds a maximum below the base at 0 and one above the ceiling at 100.
    return std::clamp(100 / (ceiling - base) * (cur - base), 0.0, 100.0);
}

void obj_levelupbar::draw() {
    Game& g = game();
    auto& d = g.draw();
    const GameState& s = gs();
    bool en = s.lang > 0.5;
    int r = row();
    int frame = g.pictures().number("spr_levelupbar");
    int fill = g.pictures().number("spr_levelupfill");
    // The frame is placed by its middle, half of the 704 width, while the fill starts at x.
    double cx = x + 352;
    if (frame >= 0) d.sprite_ext(frame, 0, cx, y, 1, 1, 0, eng::c_white, 1);
    double f = fill_percent();
    // The horizontal scale comes to f / 100, so 25 percent draws the fill at 0.25 of its width. An
    // empty bar draws no fill.
    if (fill >= 0 && f > 0)
        d.sprite_ext(fill, 0, x, y, 7.04 * f / 704, 1, 0, eng::to_colour(colour), 1);
    double cur = r == 2 ? s.maxshield : r == 3 ? s.maxmana : s.maxlife;
    double ceiling = r == 2 ? s.maxmaxshield : r == 3 ? s.maxmaxmana : s.maxmaxlife;
    const char* cap = r == 2   ? (en ? "Max shield: " : "Escudo maximo: ")
                      : r == 3 ? (en ? "Max mana: " : "Mana maximo: ")
                               : (en ? "Max life: " : "Salud maxima: ");
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::left;
    d.valign = eng::VAlign::bottom;
    d.colour = eng::c_white;
    draw_text_outline(g, x + 4, y - 30, std::string(cap) + eng::format_real(cur), 2, outline, 10);
    d.halign = eng::HAlign::right;
    d.alpha = 0.75;
    d.font = "fnt_small";
    draw_text_outline(g, x + 700, y - 32, "/ " + eng::format_real(ceiling), 2, outline, 8);
    // Back to full before the health bar goes on to the header, which would otherwise come out
    // faint.
    d.alpha = 1;

    // Only the health bar draws the header, so that it appears once and not again with each bar.
    if (r == 1) {
        // The header of the screen.
        d.font = "fnt_title";
        d.halign = eng::HAlign::centre;
        d.valign = eng::VAlign::middle;
        std::string head = s.mssj > 0.5 ? (en ? "You cant upgrade an#atribute twice in a row"
                                              : "No puedes mejorar un#atributo dos veces seguidas")
                                        : (en ? "Choose your reward" : "Escoge una recompensa");
        d.colour = s.mssj > 0.5 ? eng::make_colour_rgb(255, 120, 100)
                                : eng::make_colour_rgb(255, 226, 140);
        double sc = s.mssj > 0.5 ? 0.8 : 1;
        draw_text_outline_transformed(g, 480, 110, head, 3, outline, 10, sc, sc, 0);
    }
    d.reset();
}

void obj_levelupbar::fields(eng::FieldSink& out) const {
    out.num("colour", colour);
    out.num("base", base);
}

// ---- attribute icons

void obj_levelupcap::create() {
    depth = 5;
    picture = game().pictures().number("spr_levelupcap");
    // Icons right of 200 are the weapons, split at 480: one placed at 300 is the sword, one at 600
    // the axe. The others take their attribute from the bar they stand beside.
    if (xstart > 200) {
        caption = xstart < 480 ? 4 : 5;
    } else {
        caption = 1;
        for (int i = 0; i < 3; ++i)
            if (std::fabs(ystart - rewards_layout::bar_y[i]) < 60) caption = i + 1;
    }
    // Weapon upgrades are offered once the run's third level has been won.
    if (weapon() && gs().levelreward[3] == 0) destroy();
}

void obj_levelupcap::step() {
    if (stars > 0.5) {
        Game& g = game();
        // A new star appears on each step at a random point of a circle of radius 40. The sine is
        // subtracted because y grows downwards.
        double a = g.fx_random().random_range(0, 360);
        g.create<obj_backstar>(x + std::cos(a * M_PI / 180) * 40,
                               y - std::sin(a * M_PI / 180) * 40);
    }
}

// The area grows with the icon, 140 by 140 at scale 1, so the pointer does not fall off a button
// that has just grown under it.
bool obj_levelupcap::hit(double px, double py) const {
    return std::fabs(px - x) < 70 * xscale && std::fabs(py - y) < 70 * yscale;
}

// The icons of health, shield and mana are not buttons, so they do not react to the pointer.
void obj_levelupcap::entered() {
    if (weapon()) grow_button(*this, true);
}

void obj_levelupcap::left() {
    grow_button(*this, false);
}

void obj_levelupcap::released() {
    Game& g = game();
    if (!weapon() || !input_free(g)) return;
    levelup_choose(g, int(caption));
}

void obj_levelupcap::draw() {
    Game& g = game();
    auto& d = g.draw();
    const GameState& s = gs();
    bool marked = caption == s.lastupgrade;
    // Weapon icons follow the scale that the pointer changes; the others stay at 0.8.
    double sc = weapon() ? xscale : 0.8;
    d.sprite_ext(picture, weapon() ? 1 : 0, x, y, sc, sc, 0, marked ? eng::c_grey : eng::c_white,
                 1);
    int pic = g.pictures().number("spr_reward");
    if (pic >= 0)
        d.sprite_ext(pic, caption - 1, x, y, sc, sc, 0, marked ? eng::c_silver : eng::c_white, 1);
    if (weapon()) {
        // The weapon's upgrade level, and what the next one does.
        bool en = s.lang > 0.5;
        double lv = caption == 4 ? s.maxsword : s.maxaxe;
        d.font = "fnt_small";
        d.halign = eng::HAlign::centre;
        d.valign = eng::VAlign::top;
        d.colour = lv >= 4 ? eng::make_colour_rgb(255, 226, 140) : eng::c_white;
        std::string name = caption == 4 ? (en ? "Sword" : "Espada") : (en ? "Axe" : "Hacha");
        // Below the cap the line reads like "Sword 2/4 +5"; at 4 the gain gives way to the word
        // for the maximum.
        std::string line = lv >= 4 ? (en ? " max" : " máx") : " +5";
        draw_text_outline(g, x, y + 74 * sc, name + " " + eng::format_real(lv) + "/4" + line, 2,
                          outline, 8);
    }
    d.reset();
}

void obj_levelupcap::fields(eng::FieldSink& out) const {
    out.num("caption", caption);
    out.num("stars", stars);
}

// ---- add buttons

void obj_add::create() {
    depth = 5;
    picture = game().pictures().number("spr_add");
    for (int i = 0; i < 3; ++i)
        if (std::fabs(ystart - rewards_layout::bar_y[i]) < 60) row = i + 1;
}

// Worked out anew each step, since taking any choice greys all three buttons. A button that would
// repeat the last upgrade stays white, and its click brings the warning.
void obj_add::step() {
    // A capped attribute shows its button greyed.
    tint = levelup_allowed(gs(), int(row)) && gs().upclick < 0.5 ? eng::c_white : eng::c_grey;
}

bool obj_add::hit(double px, double py) const {
    return std::fabs(px - x) < 52 * xscale && std::fabs(py - y) < 52 * yscale;
}

void obj_add::entered() {
    grow_button(*this, true);
}

void obj_add::left() {
    grow_button(*this, false);
}

// A greyed button still passes its click on; levelup_choose does the refusing.
void obj_add::released() {
    Game& g = game();
    if (!input_free(g)) return;
    levelup_choose(g, int(row));
}

void obj_add::draw() {
    Game& g = game();
    auto& d = g.draw();
    d.sprite_ext(picture, 0, x, y, xscale, yscale, 0, tint, 1);
    const GameState& s = gs();
    // The same step that levelup_choose adds, so the label shows the real gain.
    double add = row == 2 ? s.shieldadd : row == 3 ? s.manaadd : s.lifeadd;
    d.font = "fnt_small";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::top;
    d.colour = eng::c_white;
    std::string gain = "+";
    gain += eng::format_real(add);
    draw_text_outline(g, x, y + 50, gain, 2, outline, 8);
    d.reset();
}

void obj_add::fields(eng::FieldSink& out) const {
    out.num("row", row);
}
