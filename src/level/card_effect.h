#pragma once
// Resolving an opened card, and the kill check skills use.
class Game;
class obj_card;
class obj_player;

// Resolves self (the card the hero opened, a boss attacked, ...).
void card_effect(Game& g, obj_card& self);
// Kills self when a skill has brought its value to 0.
void scr_killcheck(Game& g, obj_card& self);

// Damage rule: a hit of d comes off the shield while it is above 0, else off
// health. A shield driven below 0 spills into health on the hero's next frame.
void hit_hero(Game& g, double d);
// Critical roll: the multiplier (1.1 to 2) of a critical hit, else 1. A
// critical hit shows its caption over the hero. Bosses roll on the base chance.
double critical_roll(Game& g, bool boss);
// Shows and upkeeps the hero's status after a card was resolved (tint,
// overlay index, theft); clears confusion on a boss level.
void status_upkeep(Game& g, obj_card& resolved);
// Gives the hero a status (one at a time: it replaces the current one).
void set_status(Game& g, const char* status, double strength, double duration);
