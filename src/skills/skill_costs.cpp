#include "skills/skill_costs.h"

#include <cmath>

#include "game/game.h"

namespace {
struct HeroRow {
    SkillHero hero;
    const char* name;
    double card;
};
constexpr HeroRow heroes[] = {
    {SkillHero::warrior, "spr_warrior", 36}, {SkillHero::assassin, "spr_assasin", 38},
    {SkillHero::ranger, "spr_ranger", 39},   {SkillHero::wizard, "spr_wizard", 40},
    {SkillHero::heavy, "spr_heavy", 42},     {SkillHero::master, "spr_master", 43},
};
} // namespace

SkillHero skill_hero_of_card(double card) {
    for (auto& h : heroes)
        if (h.card == card) return h.hero;
    return SkillHero::none;
}

SkillHero skill_hero_of_name(std::string_view picture_name) {
    for (auto& h : heroes)
        if (picture_name == h.name) return h.hero;
    return SkillHero::none;
}

const char* skill_hero_name(SkillHero hero) {
    for (auto& h : heroes)
        if (h.hero == hero) return h.name;
    return "";
}

double skill_hero_card(SkillHero hero) {
    for (auto& h : heroes)
        if (h.hero == hero) return h.card;
    return 0;
}

double skill_base_cost(Game& g, std::string_view hero_picture, int pos) {
    return g.data_ini("skillreq.ini").read_real(hero_picture, std::to_string(pos), 15);
}

double skill_effective_cost(double base, double skilldec) {
    // The tolerance keeps whole results whole: 20 less 5 % is 19, not 18.999...
    return std::floor(base - base / 100 * skilldec + 1e-9);
}

double skill_cost(Game& g, std::string_view hero_picture, int pos) {
    return skill_effective_cost(skill_base_cost(g, hero_picture, pos), g.gs.skilldec);
}
