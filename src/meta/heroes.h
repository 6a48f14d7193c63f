#pragma once
// The rules of the hero screen: which heroes exist, what they cost, buying
// one and choosing the current one. The hero screen's entities call these,
// so the rules read in one place and are tested without the row.
#include <string>

#include "engine/colour.h"

class Game;

// A hero of the row, in row order.
struct HeroEntry {
    int card;            // card number
    const char* picture; // picture name, also its section in the data and save files
    int achievement;     // incremented when it is bought; 0 for the warrior (always owned)
    const char* item;    // analytics item id
};
inline constexpr HeroEntry hero_row[6] = {
    {36, "spr_warrior", 0, "Warrior"}, {38, "spr_assasin", 38, "Assasin"},
    {39, "spr_ranger", 39, "Ranger"},  {40, "spr_wizard", 40, "Wizard"},
    {42, "spr_heavy", 41, "Heavy"},    {43, "spr_master", 42, "Master"}};
// Unlocked by the purchase that completes the stable.
inline constexpr int all_heroes_achievement = 29;

// The row entry of a card number or picture name; the warrior's for anything else.
const HeroEntry& hero_entry(int card);
const HeroEntry& hero_entry(const std::string& picture);

// Price in coins from the card data (stats.ini, key `price`); missing is free.
double hero_price(Game& g, int card);
// The warrior is always owned; the others once bought.
bool hero_owned(const Game& g, int card);
bool all_heroes_owned(const Game& g);
// The current hero's card number (`hero` entry 0).
int current_hero_card(const Game& g);

enum class HeroBuy { bought, too_poor, owned };
// A tap on a hero not owned: with enough coins it is bought (achievement,
// price taken, analytics sink, `s_reward`, achievement 29 with the sixth hero)
// and the profile is saved; with too few coins `s_error`. Buying never chooses.
HeroBuy hero_buy(Game& g, int card);

// A tap on an owned hero: when it is not the current one, the current rings
// are stored under the current hero, the new hero's rings and attributes are
// loaded and the profile is saved (`s_reward`, true). The current hero plays
// `s_error` and changes nothing (false).
bool hero_choose(Game& g, int card);

// Each hero's own colour: the glow behind its card in the row, its closed
// card's back and the panel's accent (warrior gold, assassin violet, ranger
// green, wizard blue, heavy steel, master crimson).
eng::Colour hero_colour(int card);
