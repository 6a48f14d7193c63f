#pragma once
// The decorative cues that card resolution, the blast and the pickups set
// off, in one place: each creates the matching one-shot effect when the
// level screen has it. They change nothing in the Game state.
#include "engine/colour.h"

class Game;

void cue_sword_hit(Game& g, double x, double y);  // weapon strike on a card
void cue_hit_flash(Game& g, double x, double y);  // boss-hit flash on the card or hero there
void cue_arrow_rain(Game& g, double x, double y); // marks a confused or boss blow
void cue_ring(Game& g, double x, double y, eng::Colour c); // status ring on the hero
void cue_poison(Game& g, double x, double y);              // poison cloud on the hero
void cue_stars(Game& g, double x, double y, int n);        // star particles of a blast
void cue_stolen_coin(Game& g, double x, double y);         // a stolen coin flying off
void cue_shield(Game& g, double x, double y); // shield shine on the hero (plays s_shield)
void cue_item_slot_flash(Game& g, double x, double y, eng::Colour c);
