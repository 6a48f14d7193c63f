#pragma once
// The rules of a run map that do not belong to one entity: the game modes of
// the map's columns, a node's level index and bonus or boss slot, and whether
// a node's level may be entered now.
#include "engine/colour.h"

struct GameState;

// What a node's game mode (0 to 4) makes of its level.
struct GameMode {
    eng::Colour colour; // the node's shadow and number colour
    double biggame;     // 1: the 15-card board
    double cleft;       // quota multiplier
    double epow;        // creature strength
};
// The mode's row of the table; a mode outside 0..4 reads as mode 2.
const GameMode& game_mode(double mode);

// Node numbers of the special rows: 15 the two bonus levels, 16 the two bosses.
inline constexpr int bonus_number = 15, boss_number = 16;
// Rows are numbered 1 (top) to 18; these carry one bonus or boss node.
inline constexpr int map_rows = 18;
bool special_row(int row);
// The node number a generated map gives each special row's node.
int special_number(int row);

// Level index of node n (1 to 14) of the current act and cycle.
double level_index(const GameState& s, double number);
// Bonus or boss slot of the special row (4 or 9: the act's first, 13 or 18:
// its second) in the current act and cycle.
double special_slot(const GameState& s, double placen);
// Level index of the boss fought on row 9 or 18 (that of node 7 or 14).
double boss_level_index(const GameState& s, double placen);

// Whether a node of this number and special row may be entered now: a normal
// node when the level before it is won and its own is not; a bonus or boss
// node when its slot is unused and the level before it is won.
bool node_enterable(const GameState& s, double number, double placen);
// Whether the node's level counts as won (for the map's reachability).
bool node_won(const GameState& s, double number, double placen);
