#pragma once
// The rules of chest rewards: rarities and their rolls, the reward of each
// rarity and code with its texts and effect, the pools a reward card draws
// from (`checkrew`), the reward record rewards.ini and the confirmation that
// grants a reward and saves it.
#include <string>
#include <vector>

#include "engine/colour.h"

class Game;
struct GameState;

// ---- rarities (type 1 Common, 2 Uncommon, 3 Rare, 4 Very rare)

// The rarity of a roll 0..100: 0-49 Common, 50-74 Uncommon, 75-89 Rare, 90-100 Very rare.
int rarity_of_roll(double roll);
eng::Colour rarity_colour(int rarity);
// The label on a reward card ("Common" / "Común").
const char* rarity_label(int rarity, bool english);
// The title of a rarity's page in the reward view ("Rares" / "Raras").
const char* rarity_title(int rarity, bool english);
// Reward codes of a rarity: 8 for Common, 9 for the others.
int reward_codes(int rarity);

// ---- rewards

struct RewardText {
    const char* en;
    const char* es;
};
// The text of reward (rarity, code); an unknown pair gives an empty text.
RewardText reward_text(int rarity, int code);

// What a reward raises, so a confirmed card can fly to it.
enum class RewardKind { none, items, life, shield, mana, card, percent };
RewardKind reward_kind(int rarity, int code);

// Grants reward (rarity, code) to the run (items, base maxima with their
// ceilings, card upgrade levels, percents). An unknown pair changes nothing.
void apply_reward(GameState& s, int rarity, int code);

// The pool of rarity r + 1 (r 0..3) under the current state: the five fixed
// codes first, then each code whose condition holds, in the listed order.
std::vector<int> reward_pool(const GameState& s, int r);

// ---- the reward record rewards.ini (section rarity "1".."4", key code "0".."8")

// How many times reward (rarity, code) was confirmed in this run; a missing
// file or key, or anything that is not a sensible count, reads as 0.
int reward_count(Game& g, int rarity, int code);

// Confirms reward (rarity, code): grants it, counts it in rewards.ini and
// saves the profile, the count and the profile as one unit (a kill at any
// moment leaves both files as they were or both with the reward).
void confirm_reward(Game& g, int rarity, int code);
