#pragma once
// The pieces of dealing that work on any card-like thing, so that they can be
// used (and tested) without a board: the three deck colours, whether a colour
// can deal, and the dealing step itself on a card's data and colour fields.
//
// A colour "can deal" when its count of cards still to deal is above 0 and
// its pool holds at least one kind. Whenever the colour that must be dealt
// cannot deal, another colour that can is taken instead (uniformly); when no
// colour can deal at all the card becomes the plain card 73 without data, and
// a re-draw leaves the card as it was. No step of dealing loops, so dealing
// always ends.
#include "cards/card_data.h"
#include "state/game_state.h"

class Game;

// Deck colours by the numbers `nextcard` uses: 1 red, 2 yellow, 3 silver.
enum DeckColour : int { deck_none = 0, deck_red = 1, deck_yellow = 2, deck_silver = 3 };

// The card colour of a deck colour (white for deck_none).
double deck_card_colour(int c);
// The deck colour of a card colour; deck_none for white, dark grey and the rest.
int deck_colour_of(double card_colour);
// Cards still to deal in that colour (bads, items, puse) and its pool.
double& deck_count(GameState& gs, int c);
KvMap& deck_pool(GameState& gs, int c);
bool can_deal(const GameState& gs, int c);

// What the dealing step works on: a card's catalogue data and its colour
// fields (the board card's `color`, `skiller` and `lastcolor`).
struct DealTarget {
    CardData& data;
    double& color;
    double& skiller;
    double& lastcolor;
};

// Deals one card into t (the body of card_spawner). Returns true when the
// card took a kind from a pool, false when it became the plain card or, for a
// re-draw, was left as it was.
bool deal_card(Game& g, DealTarget t);

// The plain card 73 without catalogue data: value 1, no effect, white.
void make_plain_card(CardData& data, double& color);
