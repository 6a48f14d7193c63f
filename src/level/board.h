#pragma once
// The level board's geometry and the small rules the board, the hero and the
// counters share.
#include <string>

#include "game/rounding.h"

class Game;
struct GameState;
class obj_card;
class obj_player;

namespace board {

constexpr double col_gap = 224, row_gap = 256;
constexpr double top_row = 352, middle_row = 608, bottom_row = 864;
constexpr double centre_x = 480, centre_y = 608;
// Cards whose centres are this close are neighbours: the four orthogonal
// places (224 sideways, 256 up or down) but never a diagonal (about 340).
constexpr double adjacent_range = 258;
// The hero waits above the screen until the opening deal has landed.
constexpr double entry_x = 200, entry_y = -200;
// The deck pile sits within reach of the entry point, so that a card forced
// by the tutorial during the opening deal counts as next to the waiting hero.
constexpr double pile_x = 200, pile_y = 58;

// Card faces: 192 wide, 224 high, origin at the centre.
constexpr double card_w = 192, card_h = 224;

bool within(double ax, double ay, double bx, double by, double range);

} // namespace board

// Colours of the board.
constexpr double hero_resting_tint = 8421376;
constexpr double boss_colour = 4210752;

// The level's kind, from the level index and the Game state.
bool is_bonus_level(const GameState& s); // level index 0
// A level index that holds a boss (nodes 7 and 14 of each act, every cycle).
bool is_boss_level_index(const GameState& s);
// The boss card of this level index, 0 when it holds none.
int boss_card_of_level(const GameState& s);
// Boss slot of the current boss level: k + 2 * world + 8 * ng, k 1 or 2.
int boss_slot(const GameState& s);
// One of the eight boss cards.
bool is_boss_card(double card);

// The hero of the level screen, or null.
obj_player* level_hero(Game& g);
// The hero on the board and every live card on its place, none flying in or
// sliding: the only state in which a tap may move the board, since closing up
// works from the places where the hero and the cards stand.
bool board_at_rest(Game& g);
// Whether a boss is burning away, or has died and is about to (taps and
// presses wait for it).
bool boss_burning(Game& g);
// Health above 0: dying cards still pay and count.
bool hero_alive(Game& g);
// The hero can still act: alive and the level not ended (won or lost).
bool hero_playing(Game& g);

// Leaves the level screen for another one behind a cover of the given colour.
// Every change of screen of the level goes through here.
void level_goto(Game& g, const std::string& screen, double colour);
// A change of screen has been asked for and not yet made.
bool screen_change_under_way(Game& g);

// Rounds to the nearest whole number by the game's one rule for halves.
inline double level_round(double v) {
    return round_nearest(v);
}
