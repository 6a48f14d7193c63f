// Placeholder until board shifting lands: the board does not close up yet.
#include "level/move_cards.h"

void move_cards(Game&, obj_player&, int) {}
void move_cardsold(Game&, obj_player&, int) {}
