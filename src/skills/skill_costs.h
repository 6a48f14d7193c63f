#pragma once
// Skill costs: the base mana cost of each hero's skills from skillreq.ini and
// the run's discount, and the six heroes the skills belong to (the profile's
// hero list, as an enumeration the skill rules switch on).
#include <string>
#include <string_view>

class Game;

// The six heroes, by their card number and by their picture name.
enum class SkillHero { none, warrior, assassin, ranger, wizard, heavy, master };
SkillHero skill_hero_of_card(double card);
SkillHero skill_hero_of_name(std::string_view picture_name);
const char* skill_hero_name(SkillHero h); // picture name, "" for none
double skill_hero_card(SkillHero h);      // card number, 0 for none

// Base cost of a skill (position 1 to 3) from skillreq.ini; 15 when missing.
double skill_base_cost(Game& g, std::string_view hero_picture, int pos);
// Effective cost: the base lowered by `skilldec` percent, rounded down.
double skill_effective_cost(double base, double skilldec);
// Effective cost of a skill of the hero for the current discount.
double skill_cost(Game& g, std::string_view hero_picture, int pos);
