#pragma once
// Closing up the board behind the hero after a move.
class Game;
class obj_player;

// dir 0: the hero moves up or down; dir 1: sideways. Called after the hero's
// target has been set to the opened card and before that card is resolved.
void move_cards(Game& g, obj_player& hero, int dir);
// The closing-up rules of the 9-card board alone (move_cards picks them).
void move_cardsold(Game& g, obj_player& hero, int dir);
