#pragma once
// What the information panel and the collection say about a card: the
// picture frame an upgradable card is shown with, the status texts, the
// words that explain every number of a card, the hero's statistics bars and
// critical dial, and the collection's groups and grid.
#include <string>
#include <vector>

class Game;
struct GameState;
struct CardData;

// ---- pictures

// Frame of an upgradable card as the panel and the collection show it: the
// sword, axe and potion by their upgrade level (at most 4), the shield card by
// its level (at most 3); every other card (the second potion 266 too) frame 0.
double info_picture_frame(const GameState& s, double card);

// ---- statuses

// What a status does to the hero, as the panel shows it: "No effect" /
// "Sin efecto" for no status or an unknown one. The status texts exist in
// English only and are shown in both languages; theft has an empty text.
std::string status_description(const std::string& status, double lang);
// "30% chance of poison effect" (English in both languages).
std::string status_chance_line(double chance, const std::string& status);
// How strong and how long a card's status is, in words: "Poison: 2 damage
// each move, for 3 moves". Empty when the card has no status.
std::string status_strength_line(const CardData& c, double lang);

// ---- the number on a card

// What the number on a card means, for the card's effect kind: "12: its
// health, and the damage it deals when you fight it". Empty when the card
// carries no number worth showing (value below 0, or a card without data).
std::string value_line(const CardData& c, double value, double lang);

// The number a kind shows in the collection's panel: its catalogue value at
// normal strength, raised by the run's upgrades as the board raises it for
// the sword, axe, shield card and potions; -1 for kinds whose number is only
// drawn when dealt (the timed bomb's countdown, the share of health) and for
// cards without data. `data` is the kind read at normal strength.
double collection_value(const GameState& s, const CardData& data);

// ---- the hero's statistics

// One statistics bar: base maximum B, ceiling M and the ring, upgrade and
// event percentages.
struct StatBar {
    double base = 0, ceiling = 1, ring = 0, upgrade = 0, event = 0;
    // Widths before the bar's 0.6 scale: 704 px for 2.5 x the ceiling.
    double width(double value) const;
    double with_ring() const { return base + base * ring / 100; }
    double with_upgrade() const { return base + base * (ring + upgrade) / 100; }
    double with_event() const { return base + base * (ring + upgrade + event) / 100; }
    // The bonuses in whole points, as written beside the bar.
    double ring_points() const;
    double upgrade_points() const;
    double event_points() const;
    // The raised maximum the level holds the stat to.
    double raised() const;
};
StatBar life_bar(const GameState& s);
StatBar shield_bar(const GameState& s);
StatBar mana_bar(const GameState& s);

// The critical chance C = critical + critinc + critevent, and how the dial
// shows it: the height of the dark cover over the 128 px dial and its text.
double critical_total(const GameState& s);
double critical_cover(double total); // 1.28 x (100 - C), 0 at 100 and above
std::string critical_text(double total);

// ---- the collection

// The three groups: 1 creatures and traps, 2 items, 3 player use.
const char* collection_tag(double mode); // "enemie", "items", "puse"
double collection_colour(double mode);   // red, yellow, silver
std::string collection_caption(double mode, double lang);
// The kinds a group lists, in catalogue order.
std::vector<int> collection_kinds(Game& g, double mode);
// The grid: three rows, filled column by column, 224 px apart across and 256 down.
void collection_place(int i, double gen_x, double gen_y, double& x, double& y);
