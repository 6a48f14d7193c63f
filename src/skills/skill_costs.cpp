/*
 * Converts between a hero's card number, picture name and SkillHero value through the profile's
 * hero_kinds list, and works out mana costs from skillreq.ini less the run's skilldec percentage.
 */
#include "skills/skill_costs.h"

#include <cmath>

#include <iterator>

#include "game/game.h"
#include "state/profile.h"

namespace {
// The profile's hero list is in the order of SkillHero, from the warrior on.
constexpr int hero_count = int(std::size(hero_kinds));
// hero_at and kind_of convert by a shift of one, so index 0 is the warrior and the last index the
// master; a hero added to just one side stops the build.
static_assert(hero_count == int(SkillHero::master));
static_assert(hero_kinds[0].card == 36 && hero_kinds[hero_count - 1].card == 43);

SkillHero hero_at(int i) {
    return SkillHero(i + 1);
}
// Null for none and for values outside the list, which the two lookups by SkillHero turn into an
// empty name and 0.
const HeroKind* kind_of(SkillHero hero) {
    int i = int(hero) - 1;
    return i >= 0 && i < hero_count ? &hero_kinds[i] : nullptr;
}
} // namespace

SkillHero skill_hero_of_card(double card) {
    for (int i = 0; i < hero_count; ++i)
        if (hero_kinds[i].card == card) return hero_at(i);
    return SkillHero::none;
}

SkillHero skill_hero_of_name(std::string_view picture_name) {
    for (int i = 0; i < hero_count; ++i)
        if (picture_name == hero_kinds[i].picture) return hero_at(i);
    return SkillHero::none;
}

const char* skill_hero_name(SkillHero hero) {
    const HeroKind* k = kind_of(hero);
    return k ? k->picture : "";
}

double skill_hero_card(SkillHero hero) {
    const HeroKind* k = kind_of(hero);
    return k ? k->card : 0;
}

double skill_base_cost(Game& g, std::string_view hero_picture, int pos) {
    return g.data_ini("skillreq.ini").read_real(hero_picture, std::to_string(pos), 15);
}

// For example, base 15 with skilldec 10 gives 13.5, which becomes 13.
double skill_effective_cost(double base, double skilldec) {
    // The tolerance keeps whole results whole: 20 less 5 % is 19, not 18.999...
    return std::floor(base - base / 100 * skilldec + 1e-9);
}

double skill_cost(Game& g, std::string_view hero_picture, int pos) {
    return skill_effective_cost(skill_base_cost(g, hero_picture, pos), g.gs.skilldec);
}
