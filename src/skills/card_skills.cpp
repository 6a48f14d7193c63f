// The eighteen skills: what each hero's three skills mark, and what they do
// when used.
#include "skills/card_skills.h"

#include <cmath>
#include <vector>

#include "cards/deck.h"
#include "game/game.h"
#include "level/card_effect.h"
#include "level/obj_card.h"
#include "level/obj_player.h"
#include "skills/skill_costs.h"
#include "skills/skill_links.h"

namespace {

// Next to the hero: the four orthogonal neighbours and no diagonal.
constexpr double reach = 258;

// Null when no hero is on the board, so the entry points test the result before handing the hero
// on by reference.
obj_player* hero_of(Game& g) {
    return g.first<obj_player>();
}

double dist(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

bool next_to(const obj_card& c, const obj_player& h) {
    return dist(c.x, c.y, h.x, h.y) <= reach;
}

bool is_foe(const obj_card& c) {
    return c.effect == "creature" || c.effect == "boss";
}
bool is_weapon(const obj_card& c) {
    return c.effect == "sword" || c.effect == "axe";
}

// Direction from one point to another in degrees, counter-clockwise with y down.
double direction(double x1, double y1, double x2, double y2) {
    // The y difference is negated because y grows downward: a target straight above, say from (0,
    // 0) to (0, -256), gives atan2(256, 0), which is 90 degrees.
    return std::atan2(-(y2 - y1), x2 - x1) * 180 / M_PI;
}

eng::Colour current_tint(double col1, double col2, double amount) {
    return eng::merge_colour(eng::to_colour(col1), eng::to_colour(col2), amount);
}

// Sets only the start colour and the progress of the fade. The colour faded to, col2, is kept, and
// since skill_marked reads col2 alone, a flash does not remove a mark.
template <class E> void flash(E& e, eng::Colour c) {
    e.col1 = c;
    e.colamount = 0;
}

// Cards still on the board (not leaving it), in creation order.
std::vector<obj_card*> board(Game& g) {
    std::vector<obj_card*> out;
    for (auto* c : g.all<obj_card>())
        if (c->die < 0.5) out.push_back(c);
    return out;
}

// Damage from a skill: the card loses `amount`, or all of its value when it
// has no more (capped), flashes red and shows `shown`.
void hurt(Game& g, obj_card& c, double amount, bool capped, double shown) {
    // Capping stops the value at 0: a card of 3 hit for 5 ends at 0, while without the cap a card
    // of 8 hit for 15 ends at -7. No kill is resolved here; the skills that do so call
    // scr_killcheck afterwards.
    if (capped && amount >= c.caption)
        c.caption = 0;
    else
        c.caption -= amount;
    flash(c, eng::c_red);
    show_number(g, c, -1, shown);
}
void hurt(Game& g, obj_card& c, double amount, bool capped) {
    hurt(g, c, amount, capped, amount);
}

void heal_hero(Game& g, obj_player& h, double amount) {
    g.gs.life += amount;
    show_number(g, h, +1, amount);
}

void spend(Game& g, double n) {
    if (n > 0) manabar_add(g, -n);
}

void effect_on(Game& g, const char* kind, double x, double y, double angle = 0) {
    if (auto* e = spawn_effect(g, kind, x, y)) e->angle = angle;
}

// The first skill of every hero moves the tutorial on from "use the skill".
void tutorial_first_skill(Game& g) {
    // Reads the armed position from `skill`, so it has to run before the caller resets that to 0;
    // otherwise the tutorial would stay at 23.
    if (g.gs.skill == 1 && g.gs.tutorial == 23) g.gs.tutorial = 24;
}

// Re-deals a card in place as a card of another group, without touching the
// level's deck. With every group of the deck empty there is nothing to deal
// from, and the card stays as it is.
bool deck_has_cards(Game& g) {
    return g.gs.bads > 0 || g.gs.items > 0 || g.gs.puse > 0;
}
void exchange(Game& g, obj_card& c, eng::Colour flash_colour) {
    effect_on(g, "obj_vfx_change", c.x, c.y);
    // The flag is up only while card_spawner runs. captionfull and picture are copied after the
    // deal, or they would still describe the old card. Callers check deck_has_cards first.
    c.skiller = 1;
    card_spawner(g, c);
    c.skiller = 0;
    c.captionfull = c.caption;
    c.mimicimg = 0;
    c.picture = int(c.card);
    flash(c, flash_colour);
}

// ---- immediate skills

void ranger_burst(Game& g, obj_player& h) {
    for (auto* c : board(g))
        if (is_foe(*c) && next_to(*c, h)) {
            hurt(g, *c, 5, true);
            effect_on(g, "obj_vfx_arrowrain", c->x, c->y);
        }
    g.audio().play("s_ranger_skill1", false, 1, 1);
}

void ranger_rain(Game& g, obj_player& h) {
    effect_on(g, "obj_vfx_arrowbig", h.x, h.y);
    for (auto* c : board(g))
        if (is_foe(*c)) {
            // Rolled anew for each foe. The repeated entries weight the draw: with equal chances
            // per entry, 5 comes up half the time, 10 a third and 15 a sixth, about 8.3 on
            // average.
            double d = g.random().choose({5.0, 5.0, 5.0, 10.0, 10.0, 15.0});
            hurt(g, *c, d, true);
            effect_on(g, "obj_vfx_arrowrain", c->x, c->y);
        }
    g.audio().play("s_ranger_skill1", false, 1, 1);
}

void wizard_fire_ring(Game& g, obj_player& h) {
    spell_circle(g, h.x, h.y, "spr_spell", eng::c_green);
    g.audio().play("s_spell", false, 1, 1);
    for (auto* c : board(g))
        if (is_foe(*c) && next_to(*c, h)) {
            effect_on(g, "obj_vfx_greenhit", c->x, c->y);
            hurt(g, *c, double(g.random().irandom_range(10, 30)), true);
        }
}

void heavy_forge(Game& g, obj_player& h) {
    g.gs.shield += 10;
    flash(h, eng::c_silver);
    // The hammer's spark on the anvil.
    effect_on(g, "obj_vfx_sword", h.x, h.y - 40, 30);
    g.audio().play("s_shield", false, 1, 1);
}

// Returns the mana converted.
double heavy_mana_shield(Game& g, obj_player& h) {
    // The mana bursts from the hero and settles as a shield.
    effect_on(g, "obj_vfx_manaexp", h.x, h.y);
    effect_on(g, "obj_vfx_shield", h.x, h.y);
    flash(h, eng::c_silver);
    // At most 50 mana is converted, one for one: 30 mana gives 30 shield, 80 gives 50 and leaves
    // 30 unspent. The returned gain replaces the button's cost in card_skills_direct, so shield
    // gained and mana charged stay equal.
    double gain = g.gs.mana < 50 ? g.gs.mana : 50;
    g.gs.shield += gain;
    return gain;
}

void heavy_last_stand(Game& g, obj_player& h) {
    effect_on(g, "obj_vfx_shield", h.x, h.y);
    flash(h, eng::c_red);
    if (g.gs.maxshield < 100)
        g.gs.shield = g.gs.maxshield;
    else
        g.gs.shield += 100;
    double half = std::floor(g.gs.life / 2);
    g.gs.life = half;
    show_number(g, h, -1, half);
}

// Returns the mana spent.
double master_mana_heal(Game& g, obj_player& h) {
    effect_on(g, "obj_vfx_manaexp", h.x, h.y);
    double mana = g.gs.mana, gain, spent;
    // Below 60 all the mana goes for half as much life: 45 mana heals round(22.5) = 23. From 60 up
    // it is a fixed 30 life for 60 mana; the branches meet there, as half of 60 is 30.
    if (mana < 60) {
        gain = std::round(mana / 2);
        spent = mana;
    } else {
        gain = 30;
        spent = 60;
    }
    heal_hero(g, h, gain);
    return spent;
}

// Returns false (nothing done) when the deck has no cards to exchange with.
bool master_exchange_all(Game& g, obj_player& h) {
    // Tested before any effect or sound, so a refusal changes nothing and the caller can charge no
    // mana.
    if (!deck_has_cards(g)) return false;
    spell_circle(g, h.x, h.y, "spr_spell", eng::c_purple);
    g.audio().play("s_spell", false, 1, 1);
    for (auto* c : board(g))
        if (c->effect == "creature") exchange(g, *c, eng::c_purple);
    return true;
}

// ---- targeted skills, used on a qualifying target

void warrior_halve(Game& g, obj_card& t) {
    effect_on(g, "obj_vfx_sword1", t.x, t.y);
    // 40 is where halving reaches 20 damage, the most this blow deals. A card of 25 drops to
    // floor(12.5) = 12, one of 50 loses a flat 20 and keeps 30. Above 40 the blow cannot reach
    // zero, so it needs no cap.
    if (t.caption <= 40) {
        double left = std::floor(t.caption / 2);
        t.caption = left;
        flash(t, eng::c_red);
        show_number(g, t, -1, left);
    } else {
        hurt(g, t, 20, false);
    }
}

void warrior_heavy_blow(Game& g, obj_card& t) {
    // Half the hero's life rounded down, at most 35: life 41 deals 20, life 70 or more deals 35.
    double d = std::min(std::floor(g.gs.life / 2), 35.0);
    effect_on(g, "obj_vfx_sword2", t.x, t.y);
    hurt(g, t, d, true);
    if (t.caption <= 0) scr_killcheck(g, t);
}

void warrior_lunge(Game& g, obj_player& h, obj_card& t) {
    double ang = direction(h.x, h.y, t.x, t.y);
    effect_on(g, "obj_vfx_lunge", h.x, h.y, ang);
    effect_on(g, "obj_vfx_sword3", t.x, t.y);
    // The lunge runs along the target's row or column, 1280 px from the hero.
    double dx = t.x - h.x, dy = t.y - h.y;
    // Exactly one of sx and sy is non-zero, a tie going sideways, so the path stays straight even
    // if the target is a little off the hero's row. With the hero at (480, 600) and the target at
    // (224, 600), dx is -256, x2 is -800, and the sorted span runs from -800 to 480 at y 600.
    bool sideways = std::abs(dx) >= std::abs(dy);
    double sx = sideways ? (dx >= 0 ? 1 : -1) : 0, sy = sideways ? 0 : (dy >= 0 ? 1 : -1);
    double x1 = h.x, y1 = h.y, x2 = h.x + sx * 1280, y2 = h.y + sy * 1280;
    double lx = std::min(x1, x2), rx = std::max(x1, x2), ty = std::min(y1, y2),
           by = std::max(y1, y2);
    for (auto* c : board(g)) {
        if (!is_foe(*c)) continue;
        double l, tp, r, b;
        c->bbox(l, tp, r, b);
        // Skips a card whose box lies wholly to one side of the path; a box that just touches it
        // is still hit.
        if (r < lx || l > rx || b < ty || tp > by) continue;
        hurt(g, *c, 15, false);
    }
}

void assassin_execute(Game& g, obj_player& h, obj_card& t) {
    effect_on(g, "obj_vfx_sword", t.x, t.y);
    g.audio().play("s_sword", false, 1, 1);
    // A boss is not executed: one roll is taken from hero and boss alike, and the return skips the
    // kill below.
    if (t.effect == "boss") {
        double d = double(g.random().irandom_range(5, 20));
        g.gs.life -= d;
        show_number(g, h, -1, d);
        flash(h, eng::c_red);
        hurt(g, t, d, false);
        return;
    }
    // Half the creature's blow, straight to health: the shield is not asked.
    double taken = std::floor(t.caption / 2);
    g.gs.life -= taken;
    show_number(g, h, -1, taken);
    flash(h, eng::c_red);
    // Has to follow the computation of `taken`, because it brings the caption to 0. A creature of
    // 13 costs the hero 6 life and loses all 13.
    hurt(g, t, t.caption, true);
    scr_killcheck(g, t);
}

void assassin_swap(Game& g, obj_player& h, obj_card& t) {
    bool hero_left = h.x < t.x;
    if (auto* d = spawn_effect(g, "obj_vfx_dust", h.x, h.y)) d->xscale = hero_left ? 1 : -1;
    if (auto* d = spawn_effect(g, "obj_vfx_dust", t.x, t.y)) d->xscale = hero_left ? -1 : 1;
    // Only the destinations are exchanged: each takes the other's xgoact and ygoact as its new xgo
    // and ygo, while x and y stay as they are here.
    double hx = h.xgoact, hy = h.ygoact;
    h.xgo = t.xgoact;
    h.ygo = t.ygoact;
    t.xgo = hx;
    t.ygo = hy;
}

void assassin_mana_strike(Game& g, obj_player& h, obj_card& t) {
    effect_on(g, "obj_vfx_assas", h.x, h.y, direction(h.x, h.y, t.x, t.y));
    hurt(g, t, g.gs.mana, true);
    if (t.caption <= 0) scr_killcheck(g, t);
}

void ranger_long_shot(Game& g, obj_card& t) {
    effect_on(g, "obj_vfx_arrowmid", t.x, t.y);
    hurt(g, t, 20, true);
    if (t.caption <= 0) scr_killcheck(g, t);
}

void wizard_drain(Game& g, obj_player& h, obj_card& t) {
    g.audio().play("s_potion", false, 1, 1);
    effect_on(g, "obj_vfx_hitline", t.x, t.y);
    double d = double(g.random().irandom_range(5, 20));
    // Decided before hurt lowers the caption, since the healing and the kill check both need the
    // value before the blow. Healing counts only what the card had to lose: a card of 9 against a
    // roll of 12 gives round(4.5) = 5, a card of 30 against 15 gives round(7.5) = 8.
    bool kills = !(t.caption > d);
    double gain = std::round((kills ? t.caption : d) / 2);
    hurt(g, t, d, true);
    heal_hero(g, h, gain);
    flash(h, eng::c_green);
    hero_heal_flash(g);
    if (kills) scr_killcheck(g, t);
}

void master_far_weapon(Game& g, obj_card& t) {
    double x = t.x, y = t.y;
    card_effect(g, t);
    t.die = 1;
    // The weapon leaves from where it lay, and a new card is dealt there.
    g.create<obj_card>(x, y);
}

enum class Target { none, foe_next, any_next, foe_far, weapon_far, immediate };

// Arming, the target check and the tap all ask here, so they agree on what a skill needs. pos is
// expected to be 1 to 3 and is not checked: 0 would still give foe_next for a warrior.
Target target_of(SkillHero h, int pos) {
    switch (h) {
    case SkillHero::warrior:
        return Target::foe_next;
    case SkillHero::assassin:
        return pos == 2 ? Target::any_next : Target::foe_next;
    case SkillHero::ranger:
        return pos == 2 ? Target::foe_far : Target::immediate;
    case SkillHero::wizard:
        return pos == 1 ? Target::foe_next : pos == 2 ? Target::any_next : Target::immediate;
    case SkillHero::heavy:
        return Target::immediate;
    case SkillHero::master:
        return pos == 1 ? Target::weapon_far : Target::immediate;
    case SkillHero::none:
        break;
    }
    return Target::none;
}

// Must accept the same cards that card_skills_direct marks through card_skill_target. Immediate
// skills fall to the default and give false, so skill_has_target answers for them before calling
// this.
bool qualifies(Target t, const obj_card& c, const obj_player& h) {
    switch (t) {
    case Target::foe_next:
        return is_foe(c) && next_to(c, h);
    case Target::any_next:
        return next_to(c, h);
    case Target::foe_far:
        return is_foe(c);
    case Target::weapon_far:
        return is_weapon(c);
    default:
        return false;
    }
}

SkillHero hero_skill_set(Game& g) {
    auto* h = hero_of(g);
    return h ? skill_hero_of_card(h->card) : SkillHero::none;
}

} // namespace

// Looks at the colour the card is fading to, so a card counts as marked from the moment skill_mark
// runs, before any green shows.
bool skill_marked(const obj_card& c) {
    return eng::to_colour(c.col2) == skill_mark_colour;
}

void skill_mark(obj_card& c) {
    // The tint on show is frozen into col1 before col2 and colamount change; in another order the
    // fade would start from a different colour and the card would jump.
    c.col1 = current_tint(c.col1, c.col2, c.colamount);
    c.col2 = skill_mark_colour;
    c.colamount = 0;
}

void skill_unmark(obj_card& c) {
    c.col1 = current_tint(c.col1, c.col2, c.colamount);
    c.col2 = eng::c_white;
    c.colamount = 0;
}

void skill_unmark_all(Game& g) {
    for (auto* c : g.all<obj_card>())
        if (skill_marked(*c)) skill_unmark(*c);
}

void card_skill_target(Game& g, int adjacent, int kind) {
    auto* h = hero_of(g);
    if (!h) return;
    for (auto* c : board(g)) {
        if (kind == 1 && !is_foe(*c)) continue;
        if (kind == 2 && !is_weapon(*c)) continue;
        if (adjacent == 1 && !next_to(*c, *h)) continue;
        skill_mark(*c);
    }
}

bool skill_takes_weapon(Game& g, int pos) {
    return target_of(hero_skill_set(g), pos) == Target::weapon_far;
}

// Says only that some card fits. Mana and the deck are not looked at, so the wizard's exchange can
// pass here and still be refused by card_skills_click when the deck is empty.
bool skill_has_target(Game& g, int pos) {
    auto* h = hero_of(g);
    if (!h) return false;
    Target t = target_of(skill_hero_of_card(h->card), pos);
    if (t == Target::immediate) return true;
    for (auto* c : board(g))
        if (qualifies(t, *c, *h)) return true;
    return false;
}

void card_skills_direct(Game& g, double cost) {
    auto* h = hero_of(g);
    SkillHero hero = hero_skill_set(g);
    int pos = int(g.gs.skill);
    Target t = target_of(hero, pos);
    if (!h || t == Target::none) {
        g.gs.skill = 0;
        return;
    }
    switch (t) {
    case Target::foe_next:
        card_skill_target(g, 1, 1);
        return;
    case Target::any_next:
        card_skill_target(g, 1, 0);
        return;
    case Target::foe_far:
        card_skill_target(g, 0, 1);
        return;
    case Target::weapon_far:
        card_skill_target(g, 0, 2);
        return;
    default:
        break;
    }
    // The button's cost is only the starting value: heavy_mana_shield and master_mana_heal return
    // the mana they really used, which can be less.
    double spent = cost;
    bool used = true;
    switch (hero) {
    case SkillHero::ranger:
        if (pos == 1)
            ranger_burst(g, *h);
        else
            ranger_rain(g, *h);
        break;
    case SkillHero::wizard:
        wizard_fire_ring(g, *h);
        break;
    case SkillHero::heavy:
        if (pos == 1)
            heavy_forge(g, *h);
        else if (pos == 2)
            spent = heavy_mana_shield(g, *h);
        else
            heavy_last_stand(g, *h);
        break;
    case SkillHero::master:
        if (pos == 2)
            spent = master_mana_heal(g, *h);
        else
            used = master_exchange_all(g, *h);
        break;
    default:
        used = false;
        break;
    }
    // A refused skill costs nothing and does not advance the tutorial, but it is disarmed below
    // like a used one.
    if (used) {
        spend(g, spent);
        tutorial_first_skill(g);
    } else {
        g.audio().play("s_error", false, 1, 1);
    }
    g.gs.skill = 0;
    // Marks left by a skill armed before this one would otherwise stay green
    // with nothing armed.
    skill_unmark_all(g);
}

void card_skills_click(Game& g, obj_card& self, double cost) {
    // Tests the tint on show and not the mark, so cards in the middle of a red or purple flash are
    // sent back to white too.
    for (auto* c : g.all<obj_card>())
        if (current_tint(c->col1, c->col2, c->colamount) != eng::c_white) skill_unmark(*c);
    auto* h = hero_of(g);
    SkillHero hero = hero_skill_set(g);
    int pos = int(g.gs.skill);
    Target t = target_of(hero, pos);
    // A target the armed skill cannot take leaves it armed, nothing spent.
    if (!h || !qualifies(t, self, *h)) return;

    // The exchange is refused for a boss or an empty deck before any mana is spent, and the skill
    // is disarmed, so the player has to arm it again.
    if (hero == SkillHero::wizard && pos == 2) {
        if (self.effect == "boss" || !deck_has_cards(g)) {
            g.audio().play("s_error", false, 1, 1);
            g.gs.skill = 0;
            return;
        }
    }
    double spent = cost;
    if (hero == SkillHero::assassin && pos == 3) spent = g.gs.mana;
    tutorial_first_skill(g);
    g.gs.skill = 0;
    spend(g, spent);
    switch (hero) {
    case SkillHero::warrior:
        if (pos == 1)
            warrior_halve(g, self);
        else if (pos == 2)
            warrior_heavy_blow(g, self);
        else
            warrior_lunge(g, *h, self);
        break;
    case SkillHero::assassin:
        if (pos == 1)
            assassin_execute(g, *h, self);
        else if (pos == 2)
            assassin_swap(g, *h, self);
        else
            assassin_mana_strike(g, *h, self);
        break;
    // The ranger's positions 1 and 3 are immediate and fail qualifies, so only 2 gets here. For
    // the same reason the wizard's else means 2 and the master's case means 1.
    case SkillHero::ranger:
        ranger_long_shot(g, self);
        break;
    case SkillHero::wizard:
        if (pos == 1)
            wizard_drain(g, *h, self);
        else
            exchange(g, self, eng::c_magenta);
        break;
    case SkillHero::master:
        master_far_weapon(g, self);
        break;
    default:
        break;
    }
}
