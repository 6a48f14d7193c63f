#pragma once
// Resolving an opened card, and the kill check skills use.
class Game;
class obj_card;

// Resolves self (the card the hero opened, a boss attacked, ...).
void card_effect(Game& g, obj_card& self);
// Kills self when a skill has brought its value to 0.
void scr_killcheck(Game& g, obj_card& self);
