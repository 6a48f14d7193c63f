#pragma once
// The two records of the collection, kept in the save area beside the
// profile: cardsview.ini ("Views": kinds dealt on a board at least once) and
// cardsopen.ini ("cards": kinds the collection has already turned face up).
// Both only grow, until the data erase deletes them. Every look at them from
// the collection goes through here.
class Game;

// Whether a kind has been dealt on a board (cardsview.ini says 1).
bool kind_seen(Game& g, double card);
// Whether the collection has already shown the kind face up (cardsopen.ini).
bool kind_revealed(Game& g, double card);
// Records that the collection has shown the kind face up.
void reveal_kind(Game& g, double card);
