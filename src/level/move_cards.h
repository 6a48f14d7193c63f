#pragma once
// Closing up the board behind the hero after a move.
class Game;
class obj_player;

// dir 0: the hero moves up or down; dir 1: sideways.
void move_cards(Game& g, obj_player& hero, int dir);
void move_cardsold(Game& g, obj_player& hero, int dir);
