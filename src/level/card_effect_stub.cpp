// Placeholder until card resolution lands: opening a card does nothing yet.
#include "level/card_effect.h"

void card_effect(Game&, obj_card&) {}
void scr_killcheck(Game&, obj_card&) {}
