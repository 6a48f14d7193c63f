/*
 * Turns gameplay events into effect entities: each call creates an object through Game at a given
 * or scattered position, then sets its worth, picture or target in public fields. Nothing is
 * credited here; that is left to the created entities. Captions and the healing flash start at the
 * first hero, or at 480, 608 without one.
 */
#include "fx/pickups.h"

#include <cmath>
#include <cstdio>

#include "fx/obj_vfx_bonus.h"
#include "fx/obj_vfx_bonusitem.h"
#include "fx/obj_vfx_coin.h"
#include "fx/obj_vfx_critical.h"
#include "fx/obj_vfx_damheal.h"
#include "fx/obj_vfx_explosion.h"
#include "fx/obj_vfx_heal.h"
#include "fx/obj_vfx_manaorb.h"
#include "game/game.h"
#include "level/obj_player.h"

namespace {
// Takes one draw from the fx random stream per call; a drop uses one for each axis, so pickups
// scatter over a square and not a circle.
double jitter(Game& g, double spread) {
    return g.fx_random().random_range(-spread, spread);
}
} // namespace

void drop_coins(Game& g, double x, double y, int n, double plus, double spread) {
    for (int i = 0; i < n; ++i) {
        auto& c = g.create<obj_vfx_coin>(x + jitter(g, spread), y + jitter(g, spread));
        c.plus = plus;
    }
}

void drop_manaorbs(Game& g, double x, double y, int n, double spread) {
    for (int i = 0; i < n; ++i)
        g.create<obj_vfx_manaorb>(x + jitter(g, spread), y + jitter(g, spread));
}

void drop_item(Game& g, double x, double y, int picture) {
    auto& it = g.create<obj_vfx_bonusitem>(x + jitter(g, 64), y + jitter(g, 64));
    it.picture = picture;
}

void bomb_blast(Game& g, double x, double y) {
    g.create<obj_vfx_explosion>(x, y);
}

void sfx_number(Game& g, eng::Entity& target, double sign, double amount) {
    if (amount == 0) return; // a number for 0 never shows
    auto& n = g.create<obj_vfx_damheal>(target.x, target.y);
    // The id is kept, not a pointer, so the number cannot dangle if its target goes first.
    n.ob = target.id();
    n.dh = sign;
    n.count = amount;
    n.on_hero = dynamic_cast<obj_player*>(&target) != nullptr;
}

void show_critical(Game& g, double multiplier) {
    obj_player* h = g.first<obj_player>();
    auto& c = g.create<obj_vfx_critical>(h ? h->x : 480, h ? h->y : 608);
    c.cuant = multiplier;
}

void show_combo(Game& g, double count) {
    obj_player* h = g.first<obj_player>();
    auto& c = g.create<obj_vfx_bonus>(h ? h->x : 480, h ? h->y : 608);
    c.cuant = count;
}

void heal_flash(Game& g) {
    obj_player* h = g.first<obj_player>();
    g.create<obj_vfx_heal>(h ? h->x : 480, h ? h->y : 608);
}

void mana_orbs_burst(Game& g) {
    for (auto* o : g.all<obj_vfx_manaorb>()) o->pop = 1;
}

int coins_in_flight(Game& g) {
    return g.count<obj_vfx_coin>();
}

std::string number_text(double v) {
    double r = std::round(v);
    char buf[32];
    // A value within a millionth of a whole number prints whole, 2.5 prints as 2.5, and a negative
    // zero from rounding becomes a plain 0 instead of -0.
    if (std::abs(v - r) < 1e-6)
        std::snprintf(buf, sizeof buf, "%.0f", r == 0 ? 0.0 : r);
    else
        std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}
