// Card resolution: what an opened card does to the hero (or, for weapons, to
// the cards around it), the damage rule, the critical roll, and the kill
// check that lets a skill finish off a neighbour as a tap would.
#include "level/card_effect.h"

#include <algorithm>
#include <cmath>

#include "fx/cue_bridge.h"
#include "fx/pickups.h"
#include "level/move_cards.h"
#include "level/obj_card.h"
#include "level/obj_player.h"

namespace {

// Rounds down, forgiving the last bit of a product of tenths (10 x 1.3 is 26).
double floor_whole(double v) {
    return std::floor(v + 1e-9);
}

// The card feedback goes to: the one under the pointer, or the confused
// tap's real target; the resolved card itself when there is none.
obj_card& feedback_card(Game& g, obj_card& self) {
    if (g.gs.effect == "confusion" && g.gs.skill == 0)
        if (auto* c = g.find_as<obj_card>(int(g.gs.objconf))) return *c;
    if (auto* c = g.nearest<obj_card>(g.input().x(), g.input().y())) return *c;
    return self;
}

// A creature's or mimic's blow: lessened by a critical hit, raised by burning.
void creature_fight(Game& g, obj_card& self, obj_player* hero) {
    const double c = critical_roll(g, false);
    double v = self.caption;
    if (g.gs.effect == "burn") v *= g.gs.effectdmg;
    const double d = floor_whole(v / c);
    hit_hero(g, d);
    if (hero) {
        sfx_number(g, *hero, -1, d);
        hero->flash(eng::c_red);
        if (g.gs.effect == "burn") cue_hit_flash(g, hero->x, hero->y);
    }
    sfx_number(g, self, -1, self.caption);
    self.flash(eng::c_red);
}

void boss_blow(Game& g, obj_card& self, obj_player* hero) {
    const double c = critical_roll(g, true);
    cue_hit_flash(g, self.x, self.y);
    cue_arrow_rain(g, self.x, self.y);
    const double b = double(g.random().irandom_range(1, 10));
    const double dealt = std::round(b * c);
    self.caption = std::max(0.0, self.caption - dealt);
    double taken = 2 * b;
    if (g.gs.effect == "burn") taken *= g.gs.effectdmg;
    taken = floor_whole(taken / c);
    hit_hero(g, taken);
    self.flash(eng::c_red);
    sfx_number(g, self, -1, dealt);
    if (hero) {
        hero->flash(eng::c_red);
        sfx_number(g, *hero, -1, taken);
        hero->xgo = hero->xgoact; // a blow never moves the hero
        hero->ygo = hero->ygoact;
    }
}

void heal(Game& g, obj_player* hero, double amount) {
    g.gs.life += amount;
    heal_flash(g);
    g.audio().play("s_potion", false, 1, 1);
    if (hero) {
        hero->flash(eng::c_green);
        sfx_number(g, *hero, 1, amount);
    }
}

void mystery(Game& g, obj_card& fb, obj_player* hero) {
    const long long r = g.random().irandom_range(0, 9);
    const double duration = double(g.random().choose({2, 3, 4, 5}));
    switch (r) {
    case 0:
    case 1:
    case 2:
        heal(g, hero, 5 + 10 * double(r));
        break;
    case 3:
    case 4:
        fb.flash(eng::c_yellow);
        g.audio().play("s_manajar", false, 1, 1);
        drop_manaorbs(g, fb.x, fb.y, r == 3 ? 1 : 2);
        break;
    case 5:
        set_status(g, "poison", 5, duration);
        break;
    case 6:
        set_status(g, "burn", g.random().choose({1.1, 1.2, 1.3, 1.4, 1.5}), duration);
        break;
    case 7:
        set_status(g, "confusion", 0, duration);
        break;
    case 8:
        set_status(g, "blindness", 0, duration);
        break;
    default:
        set_status(g, "paralyze", 0, duration);
        break;
    }
}

// A weapon strikes the creatures, bosses or trees around its own place: a
// sword once, an axe twice, trying the four sides from a random one.
void weapon_strike(Game& g, obj_card& self, bool axe) {
    int side = int(g.random().irandom_range(0, 3));
    int strikes = axe ? 2 : 1;
    static const double dx[] = {192, -192, 0, 0}, dy[] = {0, 0, -224, 224};
    for (int tries = 0; tries < 4 && strikes > 0; ++tries, side = (side + 1) % 4) {
        obj_card* t = g.nearest<obj_card>(self.x + dx[side], self.y + dy[side]);
        if (!t || t == &self || t->die > 0.5) continue; // no card on that side
        if (t->effect != "creature" && t->effect != "boss" && t->effect != "tree") continue;
        if (t->x != t->xgoact) continue; // sliding sideways: out of reach
        t->caption = std::max(0.0, t->caption - self.caption);
        t->flash(eng::c_red);
        sfx_number(g, *t, -1, self.caption);
        cue_sword_hit(g, t->x, t->y);
        g.audio().play(axe ? "s_axe" : "s_sword", false, 1, 1);
        --strikes;
    }
}

} // namespace

void hit_hero(Game& g, double d) {
    if (g.gs.shield > 0)
        g.gs.shield -= d;
    else
        g.gs.life -= d;
}

double critical_roll(Game& g, bool boss) {
    const long long r = g.random().irandom_range(0, 99);
    double chance = g.gs.critical;
    if (!boss) chance += g.gs.critinc + g.gs.critevent;
    if (double(r) > chance) return 1;
    const double c = g.random().choose({1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0});
    show_critical(g, c);
    return c;
}

void set_status(Game& g, const char* status, double strength, double duration) {
    g.gs.effect = status;
    g.gs.effectdmg = strength;
    g.gs.effectcount = duration;
}

void card_effect(Game& g, obj_card& self) {
    obj_player* hero = g.first<obj_player>();
    const std::string& kind = self.effect;
    if (kind == "none") {
        hit_hero(g, self.caption);
    } else if (kind == "creature") {
        creature_fight(g, self, hero);
    } else if (kind == "mimic") {
        creature_fight(g, self, hero);
        g.audio().play("s_warrior_skill3", false, 1, 1);
        self.color = eng::c_red;
        self.mimicimg = 1;
    } else if (kind == "boss") {
        boss_blow(g, self, hero);
    } else if (kind == "heal") {
        heal(g, hero, self.caption);
    } else if (kind == "mistery") {
        mystery(g, feedback_card(g, self), hero);
    } else if (kind == "sword" || kind == "axe") {
        weapon_strike(g, self, kind == "axe");
    } else if (kind == "shield") {
        g.gs.shield += self.caption;
        if (hero) {
            hero->flash(eng::c_silver);
            cue_shield(g, hero->x, hero->y);
        } else {
            g.audio().play("s_shield", false, 1, 1);
        }
    } else if (kind == "coin") {
        obj_card& fb = feedback_card(g, self);
        fb.flash(eng::c_yellow);
        drop_coins(g, fb.x, fb.y, int(std::max(0.0, self.caption)));
    } else if (kind == "bonus") {
        obj_card& fb = feedback_card(g, self);
        fb.flash(eng::c_yellow);
        drop_item(g, fb.x, fb.y, int(self.card));
    } else if (kind == "mana") {
        obj_card& fb = feedback_card(g, self);
        fb.flash(eng::c_yellow);
        g.audio().play("s_manajar", false, 1, 1);
        drop_manaorbs(g, fb.x, fb.y, int(std::floor(std::max(0.0, self.caption) / 5)));
    } else if (kind == "poison") {
        set_status(g, "poison", self.caption, 3);
    } else if (kind == "campfire") {
        if (self.caption > 0) {
            set_status(g, "burn", 1.3, 5);
            const double d = floor_whole(10 * self.caption * 1.3);
            hit_hero(g, d);
            if (hero) sfx_number(g, *hero, -1, d);
        }
    } else if (kind == "bomb") {
        bomb_blast(g, self.x, self.y);
        self.flash(eng::c_red);
    }
    // "tree", "" and anything else do nothing of their own.

    // The card's status, by its chance: 0 never, 100 always.
    if (!self.typeeffect.empty()) {
        const long long r = g.random().irandom_range(0, 99);
        if (double(r) < self.effectchance) {
            g.gs.effect = self.typeeffect;
            g.gs.effectdmg = self.effectdmg;
            g.gs.effectcount = self.effectcount;
        }
    }
    if (kind != "tree") status_upkeep(g, self);
}

void scr_killcheck(Game& g, obj_card& self) {
    obj_player* hero = g.first<obj_player>();
    if (!hero) return;
    const double dist = std::hypot(self.x - hero->x, self.y - hero->y);
    const bool column = std::abs(self.x - hero->x) < 0.5 && dist <= 258;
    const bool row = std::abs(self.y - hero->y) < 0.5 && dist <= 226;
    if (!column && !row) return; // dies in place on its own and is replaced
    const bool boss = self.effect == "boss";
    if (boss) {
        g.gs.gamestarted = 1;
        card_effect(g, self);
        return;
    }
    if (self.die > 0.5) return;
    if (column)
        hero->ygo = self.y;
    else
        hero->xgo = self.x;
    g.gs.gamestarted = 1;
    move_cards(g, *hero, column ? 0 : 1);
    card_effect(g, self);
    g.gs.canclick = 0;
    self.die = 1;
}
