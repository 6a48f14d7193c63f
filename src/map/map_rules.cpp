/*
 * Turns a node's number and row into positions in the saved level, bonus and boss tables, and
 * answers from those tables whether it is open or won. Nothing here changes the state.
 */
#include "map/map_rules.h"

#include <cmath>

#include "state/game_state.h"

namespace {

const GameMode modes[5] = {
    {eng::c_white, 0, 1.2, 1},   {eng::c_cyan, 1, 1.4, 0.8},  {eng::c_green, 0, 1, 1.2},
    {eng::c_magenta, 0, 1.2, 1}, {eng::c_white, 1, 1.4, 0.8},
};

// Fourteen levels make an act and 56, four acts, a cycle: world 2 with ng 1 gives 28 + 56 = 84, so
// node 3 is level 87. World has to stay within 0 to 3, or indices would run into the next cycle.
double act_base(const GameState& s) {
    return 14 * std::floor(s.world) + 56 * std::floor(s.ng);
}

} // namespace

const GameMode& game_mode(double mode) {
    // Written as a negated range so that a NaN also falls back to mode 2.
    if (!(mode >= 0 && mode <= 4)) return modes[2];
    return modes[int(mode)];
}

bool special_row(int row) {
    return row == 4 || row == 9 || row == 13 || row == 18;
}

int special_number(int row) {
    return row == 4 || row == 13 ? bonus_number : boss_number;
}

double level_index(const GameState& s, double number) {
    return number + act_base(s);
}

double special_slot(const GameState& s, double placen) {
    double k = (placen == 4 || placen == 9) ? 1 : 2;
    // Slots start at 1: row 13 in world 1 with ng 0 gives 2 + 2 + 0 = 4.
    return k + 2 * std::floor(s.world) + 8 * std::floor(s.ng);
}

double boss_level_index(const GameState& s, double placen) {
    return (placen == 9 ? 7 : 14) + act_base(s);
}

bool node_enterable(const GameState& s, double number, double placen) {
    if (number >= 1 && number <= 14) {
        double i = level_index(s, number);
        // Node 1 looks at the last level of the act before; in the very first act that is entry 0,
        // which must be marked for the map to open.
        return s.levelcomplete[i - 1] > 0.5 && !(s.levelcomplete[i] > 0.5);
    }
    // The level before a special row: 3 before the first bonus, 10 before the
    // second, 7 before the first boss, 14 before the second.
    double before = placen == 4 ? 3 : placen == 13 ? 10 : placen == 9 ? 7 : 14;
    bool before_won = s.levelcomplete[level_index(s, before)] > 0.5;
    double slot = special_slot(s, placen);
    if (number == bonus_number) return s.lvbonus[slot] < 0.5 && before_won;
    if (number == boss_number) return s.lvboss[slot] < 0.5 && before_won;
    return false;
}

bool node_won(const GameState& s, double number, double placen) {
    if (number >= 1 && number <= 14) return s.levelcomplete[level_index(s, number)] > 0.5;
    double slot = special_slot(s, placen);
    if (number == bonus_number) return s.lvbonus[slot] > 0.5;
    if (number == boss_number) return s.lvboss[slot] > 0.5;
    return false;
}
