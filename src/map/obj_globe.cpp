/*
 * Runs the level-info panel as three entities: the panel itself and two buttons it creates and
 * remembers by id. The buttons copy the panel's scale every step, so all three grow, fade and
 * shrink together. Start reaches the chosen node through `objlevel` and sets its confirm timer;
 * cancel only marks the panel as closing, and the panel's own step then shrinks it and destroys
 * the buttons with it. Apart from `lvl`, the contents are read from the game state on each draw,
 * so that state must describe the chosen level while the panel is up.
 */
#include "map/obj_globe.h"

#include <cmath>

#include "engine/ini.h"
#include "fx/draw_text_outline.h"
#include "map/map_help.h"
#include "map/obj_clv.h"
#include "screens/help_msj.h"
#include "screens/obj_golev.h"

namespace {

// Absorbs rounding: taking 0.1 from 1 ten times leaves about 1.4e-16 rather than 0, which would
// cost the closing panel an extra frame.
constexpr double eps = 1e-9;
const eng::Colour ink = eng::make_colour_rgb(40, 22, 10);
const eng::Colour gold = eng::make_colour_rgb(255, 226, 140);

bool english(Game& g) {
    return g.gs.lang > 0.5;
}

// Gives 0 when no panel exists, which makes a button without a panel fully transparent.
double panel_scale(Game& g) {
    obj_globe* p = g.first<obj_globe>();
    return p ? std::clamp(p->scale, 0.0, 1.0) : 0;
}

} // namespace

obj_globe& open_level_panel(Game& g, double lvl) {
    // A panel that is already there goes at once, without shrinking, and takes its buttons along;
    // otherwise they would stay on screen beside the new pair.
    for (obj_globe* old : g.all<obj_globe>()) {
        if (auto* b = g.find(old->start_id)) b->destroy();
        if (auto* b = g.find(old->cancel_id)) b->destroy();
        old->destroy();
    }
    obj_globe& p = g.create<obj_globe>(480, 640);
    p.lvl = lvl;
    return p;
}

void close_level_panel(Game& g) {
    // Only sets the flag, so calling it again while the panel shrinks changes nothing.
    for (obj_globe* p : g.all<obj_globe>()) p->die = 1;
}

void obj_globe::create() {
    depth = -100;
    picture = engine().pictures().number("spr_globe");
    Game& g = game();
    // The buttons sit 192 to either side of the panel's centre at 480. With a half width of 180
    // their touch areas end at 468 and begin at 492, so they don't overlap.
    start_id = g.create<obj_startlevel>(672, 1100).id();
    cancel_id = g.create<obj_cancellevel>(288, 1100).id();
    map_help(g, 480, 296, 1, // above the panel: below it, it would cover its buttons
             "You can see here what you will find#in each level and thus decide#which one you "
             "prefer to play",
             "Puedes ver aquí lo que encontraras#en cada nivel y asi decidir#cual prefieres jugar");
}

void obj_globe::step() {
    if (die < 0.5) {
        // Covers a fifth of the remaining distance each step: 0, 0.2, 0.36, 0.488. It would never
        // quite arrive, so it snaps to 1 above 0.995, at the 24th step.
        scale += (1 - scale) / 5;
        if (scale > 1 - 0.005) scale = 1;
        return;
    }
    // Closing is linear, ten steps from full size, and starts from whatever scale the panel had
    // reached.
    scale -= 0.1;
    if (scale <= eps) {
        Game& g = game();
        if (auto* b = g.find(start_id)) b->destroy();
        if (auto* b = g.find(cancel_id)) b->destroy();
        destroy();
    }
}

std::string obj_globe::title() const {
    bool en = gs().lang > 0.5;
    if (lvl > 0) return (en ? "Level: " : "Nivel: ") + eng::format_real(lvl);
    if (lvl == 0) return en ? "Bonus Level" : "Nivel Bonus";
    return en ? "Bossfight" : "Batalla contra jefe";
}

std::string obj_globe::strength() const {
    bool en = gs().lang > 0.5;
    double e = gs().epow;
    // The tolerance test comes first so that a value a hair below 1 still reads as normal. draw()
    // picks the word's colour with the same three-way test, so change both together.
    if (std::fabs(e - 1) < eps) return "Normal";
    if (e < 1) return en ? "Weak" : "Debiles";
    return en ? "Strong" : "Fuertes";
}

void obj_globe::draw() {
    Game& g = game();
    auto& d = g.draw();
    // Used as size, opacity and factor on every offset, so the contents spread out from the centre
    // as the panel grows: at 0.5 the title is 125 above it instead of 250.
    const double a = std::clamp(scale, 0.0, 1.0);
    d.colour = eng::c_black;
    d.alpha = 0.8 * a;
    d.rectangle(0, 0, 960, 1280, false);
    if (picture >= 0) d.sprite_ext(picture, 0, x, y, a, a, 0, eng::c_white, a);
    const bool en = english(g);
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.alpha = a;
    d.font = "fnt_title";
    d.colour = gold;
    draw_text_outline_transformed(g, x, y - 250 * a, title(), 3, ink, 8, a, a, 0);
    auto& pics = g.pictures();
    // A bonus level shows only a text; other levels show board size, quota and strength.
    if (gs().bonus < 0.5) {
        d.font = "fnt_acts";
        d.colour = eng::c_white;
        draw_text_outline_transformed(g, x, y - 130 * a,
                                      gs().biggame > 0.5 ? (en ? "15 Cards" : "15 Cartas")
                                                         : (en ? "9 Cards" : "9 Cartas"),
                                      3, ink, 8, a, a, 0);
        int cards = pics.number("spr_globecards"), beast = pics.number("spr_globebeast");
        if (cards >= 0) d.sprite_ext(cards, 0, x - 110 * a, y + 20 * a, a, a, 0, eng::c_white, a);
        if (beast >= 0) d.sprite_ext(beast, 0, x - 110 * a, y + 190 * a, a, a, 0, eng::c_white, a);
        // Left-aligned so that the quota and the strength word start at the same x beside their
        // icons, whatever their length.
        d.halign = eng::HAlign::left;
        d.colour = eng::c_white;
        std::string quota = "x";
        quota += eng::format_real(gs().cardsleft);
        draw_text_outline_transformed(g, x - 10 * a, y + 20 * a, quota, 3, ink, 8, a, a, 0);
        double e = gs().epow;
        d.colour = std::fabs(e - 1) < eps ? eng::c_white
                   : e < 1                ? eng::make_colour_rgb(150, 230, 255)
                                          : eng::make_colour_rgb(255, 120, 90);
        draw_text_outline_transformed(g, x - 10 * a, y + 190 * a, strength(), 3, ink, 8, a, a, 0);
    } else {
        d.font = "f_info";
        d.colour = eng::c_white;
        draw_text_outline_transformed(
            g, x, y + 40 * a,
            en ? "Get coins, items and#keys for free.##If you complete#the "
                 "level you will#get a coin reward"
               : "Obtén monedas, artículos#y llaves gratis.##Si completas "
                 "el nivel,#obtendrás una recompensa#en monedas",
            2, ink, 8, a, a, 0);
    }
    d.reset();
}

void obj_globe::fields(eng::FieldSink& out) const {
    out.num("lvl", lvl);
    out.num("die", die);
    out.num("scale", scale);
    out.str("title", title());
}

// ---- Buttons.

void obj_panelbutton::create() {
    depth = -110;
    picture = engine().pictures().number("spr_button");
}

void obj_panelbutton::step() {
    double a = panel_scale(game());
    // The floor of 0.01 keeps the scale above zero while the panel is at 0; the opacity has no
    // such floor, so nothing shows.
    xscale = yscale = grown * std::max(a, 0.01);
}

bool obj_panelbutton::hit(double px, double py) const {
    // The touch area follows the drawn size: 180 by 56 from the centre at scale 1, 198 by 61.6
    // while pressed, and next to nothing as the panel starts to open.
    return std::fabs(px - x) <= 180 * xscale && std::fabs(py - y) <= 56 * yscale;
}

void obj_panelbutton::pressed() {
    if (gs().msj > 0.5) return;
    grown = 1.1;
}

void obj_panelbutton::released() {
    // Tested again on release, because a message may have come up since the press.
    if (gs().msj > 0.5) return;
    grown = 1;
    act();
}

void obj_panelbutton::global_released() {
    // Restores the size without acting, for a press that ends away from the button.
    grown = 1;
}

void obj_panelbutton::draw_button(int frame, const char* en, const char* es) {
    Game& g = game();
    auto& d = g.draw();
    double a = panel_scale(g);
    if (picture >= 0) d.sprite_ext(picture, frame, x, y, xscale, yscale, 0, eng::c_white, a);
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    d.alpha = a;
    d.font = "fnt_buttons";
    draw_text_outline_transformed(g, x, y, english(g) ? en : es, 2, ink, 8, 1.2 * xscale,
                                  1.2 * yscale, 0);
    d.reset();
}

void obj_panelbutton::fields(eng::FieldSink& out) const {
    out.num("grown", grown);
}

void obj_startlevel::act() {
    Game& g = game();
    // The node does the confirming when its timer runs out. The panel is left open here, since
    // this button's draw_overlay() paints the fade. If the node no longer exists, only the help
    // messages close.
    if (auto* node = g.find_as<obj_clv>(int(gs().objlevel))) node->set_timer(obj_clv::t_confirm, 1);
    help_msj_close_all(g);
}

void obj_startlevel::draw() {
    draw_button(0, "Start", "Jugar");
}

void obj_startlevel::draw_overlay() {
    // The screen goes black as the chosen level opens.
    Game& g = game();
    auto* node = g.find_as<obj_clv>(int(gs().objlevel));
    // `scap` stays at 0 until the node begins its fade, so the overlay costs nothing before that.
    if (!node || node->scap <= 0) return;
    auto& d = g.draw();
    d.colour = eng::c_black;
    d.alpha = std::clamp(node->scap, 0.0, 1.0);
    d.rectangle(0, 0, 960, 1280, false);
    d.reset();
}

void obj_cancellevel::act() {
    if (level_being_entered(game())) return; // too late: the level is opening
    close_level_panel(game());
    help_msj_close_all(game());
}

void obj_cancellevel::draw() {
    draw_button(1, "Cancel", "Cancelar");
}
