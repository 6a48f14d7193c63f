#pragma once
// Flying pickups and hazard effects: what the board, the hero, skills, items
// and rewards create when they pay coins, mana or items, explode a bomb, or
// report a number. Coins and items are credited exactly once, when they reach
// their counter or when the screen ends; mana orbs only when they arrive.
#include <string>

class Game;
namespace eng {
class Entity;
}

// n coins, each worth `plus`, within `spread` px of (x, y).
void drop_coins(Game& g, double x, double y, int n, double plus = 1, double spread = 64);
// n mana orbs (5 mana each on arrival while mana is below maxmana).
void drop_manaorbs(Game& g, double x, double y, int n, double spread = 64);
// One item pickup showing `picture` (spr_bonuspotion ... spr_bonusaxe), flying
// to its slot; a picture of no slot gives nothing.
void drop_item(Game& g, double x, double y, int picture);
// A bomb's blast at (x, y): hurts creatures and bosses within 258 at once and
// the hero once, when it stands still within 258.
void bomb_blast(Game& g, double x, double y);
// A floating number over target: sign +1 heal (green), -1 damage (red).
void sfx_number(Game& g, eng::Entity& target, double sign, double amount);
// "Critical x1.5" rising over the hero.
void show_critical(Game& g, double multiplier);
// The combo payout caption "x5" rising from the hero.
void show_combo(Game& g, double count);
// Healing flash on the hero.
void heal_flash(Game& g);
// Every mana orb in flight bursts and credits at once (pointer on a skill button).
void mana_orbs_burst(Game& g);
// Number of coins still in flight (the cover waits for none).
int coins_in_flight(Game& g);
// Number text as the numbers show it: whole numbers without decimals.
std::string number_text(double v);
