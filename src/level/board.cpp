#include "level/board.h"

#include <cmath>

#include "level/obj_card.h"
#include "level/obj_player.h"
#include "screens/obj_golev.h"

namespace board {

bool within(double ax, double ay, double bx, double by, double range) {
    double dx = ax - bx, dy = ay - by;
    return dx * dx + dy * dy <= range * range;
}

} // namespace board

bool is_bonus_level(const GameState& s) {
    return s.level == 0;
}

namespace {

// The node of the act (7 or 14 for bosses) and the act, from the level index.
bool boss_node(const GameState& s, int& node, int& act) {
    double l = s.level - 56 * s.ng;
    if (l != std::floor(l)) return false;
    for (int w = 0; w < 4; ++w)
        for (int n : {7, 14})
            if (l == n + 14 * w) {
                node = n;
                act = w;
                return true;
            }
    return false;
}

constexpr int first_bosses[4] = {85, 251, 265, 184};
constexpr int second_bosses[4] = {168, 166, 169, 170};

} // namespace

bool is_boss_level_index(const GameState& s) {
    int n, w;
    return boss_node(s, n, w);
}

int boss_card_of_level(const GameState& s) {
    int n, w;
    if (!boss_node(s, n, w)) return 0;
    return n == 7 ? first_bosses[w] : second_bosses[w];
}

int boss_slot(const GameState& s) {
    int n, w;
    int k = 1;
    if (boss_node(s, n, w)) k = n == 7 ? 1 : 2;
    return k + 2 * int(s.world) + 8 * int(s.ng);
}

bool is_boss_card(double card) {
    for (int i = 0; i < 4; ++i)
        if (card == first_bosses[i] || card == second_bosses[i]) return true;
    return false;
}

obj_player* level_hero(Game& g) {
    return g.first<obj_player>();
}

bool board_at_rest(Game& g) {
    obj_player* h = level_hero(g);
    if (!h || h->mov != -1 || !h->at_rest()) return false;
    for (obj_card* c : g.all<obj_card>())
        if (c->die < 0.5 && (c->mov != 2 || !c->at_rest())) return false;
    return true;
}

bool boss_burning(Game& g) {
    // A boss that died this frame starts burning on its next step; a click
    // in between waits as well, or the board would close up over its place.
    // Asked by every card on every press: looks without making a list.
    return g.any<obj_card>(
        [](const obj_card& c) { return c.burn > 0.5 || (c.die > 0.5 && c.is_boss()); });
}

bool hero_alive(Game& g) {
    return g.gs.life > 0;
}

bool hero_playing(Game& g) {
    obj_player* h = level_hero(g);
    return g.gs.life > 0 && (!h || h->die < 0.5);
}

bool screen_change_under_way(Game& g) {
    return g.screen_change_pending() || cover_exists(g);
}

void level_goto(Game& g, const std::string& screen, double colour) {
    go_to_screen(g, screen, eng::to_colour(colour));
}
