#pragma once
// Level decks: the quota and colour counts of a level, its three colour
// pools, dealing one card and announcing the colour of the next one.
class Game;
class obj_card;

// Colours of dealt cards.
constexpr double colour_red_card = 255, colour_yellow_card = 65535, colour_silver_card = 12632256;

// Sets cardsleft, bads, items and puse for the level in `level` and `bossp`.
void cards_deck(Game& g);
// Rebuilds badsmap, itemsmap and pusemap for `level`.
void scr_deckmaker(Game& g);
// Chooses self's card and colour and fills its catalogue data (a re-draw
// when self.skiller is 1).
void card_spawner(Game& g, obj_card& self);
// Announces the colour of the next card into `nextcard`.
void announce_next_card(Game& g);
