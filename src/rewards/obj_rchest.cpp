/*
 * Sells chests for keys, flies their four cards off the screen and sells more keys for coins.
 * Opening a chest takes its price from item[4], fades all chests and starts the first flying card;
 * each card rolls a rarity and launches the next. The rolls go into the rare array of GameState by
 * card position, and a card leaving the screen sets the timers of the obj_regcard objects. Chests
 * that were not opened stay alive unseen, so bring_back can offer them again.
 */
#include "rewards/obj_rchest.h"

#include <algorithm>
#include <cmath>

#include "fx/draw_text_outline.h"
#include "fx/vfx_lasting.h"
#include "rewards/obj_regcard.h"
#include "rewards/reward_rules.h"
#include "rewards/rm_rewards.h"
#include "screens/help_msj.h"
#include "screens/obj_golev.h"
#include "screens/screen_look.h"
#include "skills/obj_items.h"

namespace {

const eng::Colour outline = eng::make_colour_rgb(30, 18, 8);

// Chests and the key purchase ignore clicks while a message is up, the screen is covered or
// another screen is current.
bool input_free(Game& g) {
    return g.gs.msj == 0 && !cover_exists(g) && g.screen() == "rm_rewards";
}

// The counter may be absent, so callers test the pointer before using it.
obj_items* key_counter(Game& g) {
    return g.first<obj_items>();
}

} // namespace

// ---- chest

void obj_rchest::create() {
    Game& g = game();
    GameState& s = gs();
    depth = 8;
    picture = g.pictures().number("spr_chest");
    // The roll gives -1, 0, 1 or 2, and the maximum with 1 turns the first three into a price of
    // 1. On the first level the price is fixed and no roll is made.
    if (s.level > 1) {
        // 1 key with chance 3/4, 2 keys (a gold chest) with chance 1/4.
        price = std::max(1.0, double(g.random().irandom_range(-1, 2)));
    } else {
        price = 1;
        help_msj(
            g, 480, 570, 0, 0, 0, 1,
            "Each chest will cost you 1 key#and contain 4 rewards of#which you can only choose 1",
            "Cada cofre te costara 1 llave#y contienen 4 recompensas de#las cuales solo puedes "
            "escoger 1");
    }
    if (price > 1.5) {
        tint = eng::c_yellow;
        help_msj(g, 480, 570, 0, 0, 0, 1, "Gold chests cost 2 keys#but guarantee you rare rewards",
                 "Los cofres dorados cuestan#2 llaves pero te garantizan#recompensas raras");
    }
    // The beams are kept by id and looked up at each use, so a chest never holds a pointer to
    // beams that are already gone.
    beams = g.create<obj_beams>(x, y).id();
}

void obj_rchest::step() {
    Game& g = game();
    if (die > 0.5)
        alpha = std::max(0.0, alpha - 0.05);
    else
        alpha = std::min(1.0, alpha + 0.05);
    // An opened chest swings its lid a tenth of the remaining way to -20 each step (0, -2, -3.8
    // and so on) while its light grows.
    if (click > 0.5) {
        rot += (-20 - rot) / 10;
        light = std::min(1.0, light + 0.05);
        // Only the opened chest is destroyed after its fade. The others stay at alpha 0, ready for
        // bring_back.
        if (alpha <= 1e-9) {
            if (auto* b = g.find_as<obj_beams>(beams)) b->die = 1;
            destroy();
        }
        return;
    }
    if (price > 1.5 && die < 0.5 && alpha > 0.5) {
        // A gold chest glitters while it is on offer.
        double a = g.fx_random().random_range(0, 360);
        // The distance starts at 60 so that the stars appear around the chest and not on its
        // middle.
        double r = g.fx_random().random_range(60, 130);
        g.create<obj_backstar>(x + std::cos(a * M_PI / 180) * r, y - std::sin(a * M_PI / 180) * r);
    }
}

// The area is a fixed 260 by 220 around the chest's place and does not follow the bobbing of the
// picture.
bool obj_rchest::hit(double px, double py) const {
    return std::fabs(px - x) < 130 && std::fabs(py - y) < 110;
}

// Pays for the chest and deals its cards; with too few keys it plays the error sound and changes
// nothing. Whether a click counts at all is checked in released, before this call.
bool obj_rchest::open() {
    Game& g = game();
    GameState& s = gs();
    if (s.item[4] < price) {
        g.audio().play("s_error", false, 1, 1);
        return false;
    }
    s.item[4] -= price;
    obj_items* keys = key_counter(g);
    if (keys) g.create<obj_vfx_itemanim>(keys->x, keys->y);
    // Marks this chest as the opened one: the loop below gives die to every chest, and click is
    // what tells this one apart in step and bring_back.
    click = 1;
    // The price travels along as prob, so a gold chest hands 2 to each of its cards.
    obj_reganim::start(g, x, y - 40, 1, price);
    for (auto* c : g.all<obj_rchest>()) {
        c->die = 1;
        if (auto* b = g.find_as<obj_beams>(c->beams)) b->die = 1;
        // Forgetting the id lets bring_back see that the chest needs new beams.
        c->beams = -1;
    }
    if (keys) keys->sel = 1;
    g.audio().play("s_cardopen", false, 1, 1);
    // The lid bursts open in a shower of stars, a richer one for gold.
    for (int i = 0; i < (price > 1.5 ? 28 : 14); ++i) g.create<obj_backstar>(x, y - 40);
    return true;
}

void obj_rchest::released() {
    Game& g = game();
    if (!input_free(g) || !shown()) return;
    // Once the level-up choice is taken the screen is leaving: a chest
    // opened now would take the keys and never deal its cards.
    if (gs().upclick > 0.5) {
        g.audio().play("s_error", false, 1, 1);
        return;
    }
    // The result can be ignored, because open plays the error sound itself.
    open();
}

// Reverses the fade of a chest that was not opened, and step then raises its alpha again. New
// beams are made only when the old ones were given up, so a second call adds none.
void obj_rchest::bring_back() {
    if (click > 0.5) return;
    die = 0;
    if (beams < 0) beams = game().create<obj_beams>(x, y).id();
}

void obj_rchest::draw() {
    Game& g = game();
    auto& d = g.draw();
    const GameState& s = gs();
    bool gold = price > 1.5;
    int frame = gold ? 1 : 0;
    // The closed chest sways 4 up and down, about once in 126 frames, and stands still once
    // opened.
    double bob = click > 0.5 ? 0 : std::sin(double(g.frame_number()) * 0.05) * 4;
    int glow = g.pictures().number("spr_chestlight");
    // The glow grows taller faster than it widens: at a light of 0.5 it is 1.1 wide and 1.3 high.
    // It fades together with the chest.
    if (glow >= 0 && light > 0)
        d.sprite_ext(glow, 0, x, y - 70, 0.6 + light, 0.6 + light * 1.4, 0, eng::c_yellow,
                     light * alpha);
    // The body, then the lid turning about its back hinge.
    d.sprite_ext(picture, frame, x, y + bob, 1, 1, 0, eng::c_white, alpha);
    int lid = g.pictures().number("spr_chestlid");
    // The lid shares the body's bob, so the two stay joined.
    if (lid >= 0) d.sprite_ext(lid, frame, x + 118, y - 34 + bob, 1, 1, rot, eng::c_white, alpha);
    if (click < 0.5 && alpha > 0) {
        bool en = s.lang > 0.5;
        std::string t = "x " + eng::format_real(price) + (en ? " Keys" : " llaves");
        d.font = "fnt_buttons";
        d.halign = eng::HAlign::centre;
        d.valign = eng::VAlign::top;
        d.alpha = alpha;
        d.colour = gold ? eng::make_colour_rgb(255, 214, 64) : eng::c_white;
        draw_text_outline(g, x, y + 96, t, 2, outline, 10);
        if (s.item[4] < price) {
            // Above the lid: below the price stand the key counter and the
            // key purchase with its coins.
            d.font = "fnt_small";
            d.valign = eng::VAlign::bottom;
            d.colour = eng::make_colour_rgb(255, 160, 140);
            d.alpha = alpha * 0.9;
            draw_text_outline(g, x, y - 118, en ? "Not enough keys" : "Faltan llaves", 2, outline,
                              8);
        }
    }
    d.reset();
}

void obj_rchest::fields(eng::FieldSink& out) const {
    out.num("price", price);
    out.num("click", click);
    out.num("die", die);
    out.num("rot", rot);
}

// ---- flying cards

obj_reganim& obj_reganim::start(Game& g, double x, double y, double pos, double prob) {
    // The fields are set before the roll is made in create.
    auto& a = g.create<obj_reganim>(x, y);
    a.pos = pos;
    a.prob = prob;
    // Timer 0 is set to 3 and timer 1 to 5, so a gold chest's low roll is replaced before timer 1
    // stores it.
    if (prob > 1.5) a.set_timer(0, 3);
    return a;
}

void obj_reganim::create() {
    Game& g = game();
    picture = g.pictures().number("spr_regcard");
    depth = -40;
    xscale = yscale = 0.3;
    // The first roll takes no account of the chest's price; the timer corrects it for gold.
    rare = double(g.random().irandom_range(0, 100));
    tint = rarity_colour(rarity_of_roll(rare));
    set_timer(1, 5);
    g.audio().play("s_card", false, 1, 1);
}

void obj_reganim::timer(int i) {
    Game& g = game();
    if (i == 0) {
        // A gold chest offers Rare and Very rare cards only.
        if (prob > 1.5 && rare < 75) {
            // A roll of 40 is replaced by a new one from 75 to 100, and the tint has to follow it.
            // A roll of 80 is kept.
            rare = double(g.random().irandom_range(75, 100));
            tint = rarity_colour(rarity_of_roll(rare));
            g.audio().play("s_reward", false, 1, 1);
        }
        return;
    }
    if (i == 1) {
        // Each card starts the next one from the chest, not from where it has flown to, and passes
        // on prob. The chain ends at position 4.
        if (g.count<obj_reganim>() < 4 && pos < 4) start(g, xstart, ystart, pos + 1, prob);
        gs().rare[int(pos)] = rare;
    }
}

void obj_reganim::step() {
    // From 0.3 the card reaches full size in about 14 steps.
    xscale = yscale = std::min(1.0, xscale + 0.05);
    x -= 30;
    y += 10;
    angle -= 2;
    // A card that starts at x 480 passes this mark after 33 steps, at -510.
    if (x < -500) {
        Game& g = game();
        gs().rare[int(pos)] = rare;
        // The delays grow with the position, so the card at position 1 waits 7 and the one at
        // position 3 waits 21, and they do not all act at once. Each flying card that leaves sets
        // these timers again.
        for (auto* c : g.all<obj_regcard>()) c->set_timer(0, int(7 * c->pos));
        destroy();
    }
}

void obj_reganim::draw() {
    Game& g = game();
    auto& d = g.draw();
    int glow = g.pictures().number("spr_regglow");
    // The glow carries the rarity's tint while the card itself stays white, so the colour hints at
    // the reward in flight.
    if (glow >= 0) d.sprite_ext(glow, 0, x, y, xscale, yscale, angle, tint, 0.8);
    d.sprite_ext(picture, 0, x, y, xscale, yscale, angle, eng::c_white, 1);
}

void obj_reganim::fields(eng::FieldSink& out) const {
    out.num("pos", pos);
    out.num("rare", rare);
    out.num("prob", prob);
}

// ---- key purchase

void obj_keybuy::create() {
    depth = -5;
    picture = game().pictures().number("spr_keybuy");
}

void obj_keybuy::step() {
    // It shows and hides with the key counter.
    if (auto* k = key_counter(game())) alpha = k->alpha;
}

bool obj_keybuy::hit(double px, double py) const {
    return std::fabs(px - x) < 80 * xscale && std::fabs(py - y) < 70 * yscale;
}

void obj_keybuy::entered() {
    grow_button(*this, true);
}

void obj_keybuy::left() {
    grow_button(*this, false);
}

void obj_keybuy::released() {
    Game& g = game();
    GameState& s = gs();
    // The button works only when fully visible, so a click during a fade buys nothing. The small
    // margin allows for rounding in the fade.
    if (!input_free(g) || alpha < 1 - 1e-9) return;
    if (s.coins >= price) {
        // This is the count that chests compare with their price, so their missing-keys line goes
        // away as soon as enough are bought.
        s.item[4] += 1;
        s.coins -= price;
        g.create<obj_vfx_itemanim>(x, 992);
        if (auto* k = key_counter(g)) g.create<obj_vfx_itemanim>(k->x, k->y);
        g.audio().play("s_reward", false, 1, 1);
    } else {
        g.audio().play("s_error", false, 1, 1);
    }
}

void obj_keybuy::draw() {
    Game& g = game();
    auto& d = g.draw();
    const GameState& s = gs();
    // The same test as in released, so a grey button is one whose click plays the error sound.
    bool afford = s.coins >= price;
    d.sprite_ext(picture, 0, x, y, xscale, yscale, 0, afford ? eng::c_white : eng::c_grey, alpha);
    d.font = "fnt_small";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.alpha = alpha;
    d.colour = afford ? eng::make_colour_rgb(255, 226, 140) : eng::make_colour_rgb(200, 190, 170);
    draw_text_outline_transformed(g, x, y + 40 * yscale, "x " + eng::format_real(price), 2, outline,
                                  8, xscale, yscale, 0);
    d.colour = eng::c_white;
    d.font = "fnt_small";
    // The coin total keeps its text size when the button grows; only its distance from the button
    // changes.
    draw_text_outline_transformed(
        g, x, y - 70 * yscale, (s.lang > 0.5 ? "Coins: " : "Monedas: ") + eng::format_real(s.coins),
        2, outline, 8, 1, 1, 0);
    d.reset();
}

void obj_keybuy::fields(eng::FieldSink& out) const {
    out.num("price", price);
}
