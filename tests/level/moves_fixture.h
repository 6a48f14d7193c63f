#pragma once
// A level played in process through the headless driver: the map's level
// setup, waiting for the board to accept taps, and putting chosen cards on
// chosen places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include "cards/deck.h"
#include "level/obj_card.h"
#include "level/obj_player.h"
#include "screens/obj_checkmsj.h"
#include "test_game.h"

namespace moves_test {

// A level as a map node sets it up.
struct LevelSetup {
    int mode = 2;  // 0..4: board size, quota multiplier, creature strength
    int level = 1; // level index of a normal node
    bool bonus = false;
    int boss = 0; // 1: the act's first boss, 2: its second
    int world = 0, ng = 0;
    bool big() const { return mode == 1 || mode == 4 || bonus; }
};

// A game of its own for this test and name.
inline ScriptRunner::Options options(const std::string& name, std::uint64_t seed) {
    std::string folder = std::string("moves_") +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                         name;
    std::replace(folder.begin(), folder.end(), '/', '_');
    return game_options(test_folder(folder), seed);
}

// What the map screen resets and a node's tap and confirmation set.
inline void enter_level(Game& g, const LevelSetup& su) {
    GameState& s = g.gs;
    s.tutorial = 35; // past the tutorial
    s.bonus = s.bossp = s.numblv = 0;
    s.bossdie = 1;
    s.dorep = 1;
    s.cardscore = 0;
    s.gamestarted = 0;
    s.boss = 1;
    s.effect = "";
    s.effectdmg = s.effectcount = 0;
    s.firstcard = s.burny = s.cardsx = s.movecards = s.convo = s.creatdie = 0;
    for (int i = 1; i <= 3; ++i) s.lastcard[i] = 1;
    static const double cleft[] = {1.2, 1.4, 1, 1.2, 1.4}, epow[] = {1, 0.8, 1.2, 1, 0.8};
    s.biggame = su.big() ? 1 : 0;
    s.cleft = cleft[su.mode];
    s.epow = epow[su.mode];
    s.world = su.world;
    s.ng = su.ng;
    s.level = su.level;
    if (su.bonus) {
        s.level = 0;
        s.bonus = 1;
    }
    if (su.boss) {
        s.bossp = su.boss + 2 * su.world + 8 * su.ng;
        s.level = (su.boss == 1 ? 7 : 14) + 14 * su.world + 56 * su.ng;
    }
    s.nextcard = double(g.random().irandom_range(0, 12));
    cards_deck(g);
    scr_deckmaker(g);
    g.goto_screen_now("rm_play");
}

// A player reads a help message and closes it; a bot does the same, by its
// close button, so that a dark message never holds the board for good.
inline bool close_help_message(ScriptRunner& r) {
    for (obj_checkmsj* b : r.game().all<obj_checkmsj>())
        if (b->active) {
            r.tap(b->x, b->y);
            return true;
        }
    return false;
}

inline obj_player* hero(Game& g) {
    return g.first<obj_player>();
}

inline bool hero_at_rest(Game& g) {
    obj_player* h = hero(g);
    return h && h->mov == -1 && h->x == h->xgo && h->y == h->ygo && h->x == h->xgoact &&
           h->y == h->ygoact;
}

// Every card in place and at rest, none dying, the hero at rest, taps accepted.
inline bool board_settled(Game& g) {
    if (g.screen() != "rm_play" || g.gs.canclick != 1 || g.gs.gamestarted != 1) return false;
    if (!hero_at_rest(g) || g.gs.burny != 0) return false;
    // The wide board's pan has come to its end.
    const GameState& s = g.gs;
    const double hx = hero(g)->x;
    if (s.movecards == 1 ? (hx > 500 && s.cardsx > -96) || (hx < 480 && s.cardsx < 96)
                         : s.cardsx != 0)
        return false;
    for (obj_card* c : g.all<obj_card>()) {
        if (c->die > 0.5 || c->mov != 2) return false;
        if (c->x != c->xgo || c->y != c->ygo || c->x != c->xgoact || c->y != c->ygoact)
            return false;
    }
    return true;
}

// Runs frames until the board has settled; false after `limit` frames.
inline bool settle(ScriptRunner& r, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
        if (board_settled(r.game())) return true;
        r.frames(1);
    }
    return board_settled(r.game());
}

// The live card at (or on its way to) a board place.
inline obj_card* card_at(Game& g, double x, double y) {
    obj_card* best = nullptr;
    double bd = 1e18;
    for (obj_card* c : g.all<obj_card>()) {
        if (c->die > 0.5) continue;
        double d = std::hypot(c->xgo - x, c->ygo - y);
        if (d < bd) best = c, bd = d;
    }
    return bd < 40 ? best : nullptr;
}

inline void run(ScriptRunner& r, const std::string& line) {
    std::ostringstream out;
    std::string err;
    ASSERT_TRUE(r.run_line(line, out, err)) << line << ": " << err;
}

// Puts card `number` on the place with the driver's `card`, then gives it
// exactly the behaviour a test needs, whatever the catalogue says of it.
inline obj_card& put(ScriptRunner& r, double x, double y, int number, const std::string& effect,
                     double value) {
    run(r, "card " + std::to_string(int(x)) + " " + std::to_string(int(y)) + " " +
               std::to_string(number) + " " + std::to_string(value));
    obj_card* c = card_at(r.game(), x, y);
    EXPECT_NE(c, nullptr);
    c->effect = effect;
    c->caption = c->captionfull = value;
    c->typeeffect = "";
    c->effectchance = c->effectdmg = c->effectcount = 0;
    c->effectindex = -1;
    return *c;
}

// A level on a settled board, the hero in the centre, never won by accident.
struct Level {
    std::unique_ptr<ScriptRunner> r;
    std::string folder;
    explicit Level(const std::string& name, LevelSetup su = {}, std::uint64_t seed = 7) {
        ScriptRunner::Options o = options(name, seed);
        folder = o.game.save_dir;
        r = std::make_unique<ScriptRunner>(o);
        r->frames(1);
        Game& g = r->game();
        g.gs.critical = -1; // no critical hits unless a test asks for them
        g.gs.maxlife = 200;
        enter_level(g, su);
        g.gs.cardsleft = 500;
        EXPECT_TRUE(moves_test::settle(*r)) << "the board never settled";
        g.gs.life = 100;
    }
    ~Level() {
        r.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    Game& g() { return r->game(); }
    GameState& s() { return r->game().gs; }
    obj_player& hero() { return *moves_test::hero(g()); }
    obj_card& put(double x, double y, int number, const std::string& effect, double value) {
        return moves_test::put(*r, x, y, number, effect, value);
    }
    // A plain card that inflicts `status` when opened, by its chance.
    obj_card& put_status(double x, double y, const std::string& status, double chance,
                         double strength, double moves) {
        obj_card& c = put(x, y, 73, "", 1);
        c.typeeffect = status;
        c.effectchance = chance;
        c.effectdmg = strength;
        c.effectcount = moves;
        return c;
    }
    // Taps a place and lets the move play out.
    void tap(double x, double y) { r->tap(x, y); }
    bool settle() { return moves_test::settle(*r); }
    void frames(int n) { r->frames(n); }
};

// For the bots. The raised maximum is worked out here on its own, so the
// game's rule is checked rather than repeated.
inline double raised(double base, double pct) {
    return std::floor(base + base / 100 * pct + 0.5 + 1e-9);
}

inline bool boss_dying(Game& g) {
    for (obj_card* c : g.all<obj_card>())
        if (c->die > 0.5 && c->effect == "boss") return true;
    return false;
}

// What is wrong with the board's places, or "" when nothing is: every place
// of the grid but the one the hero is bound for holds exactly one card that
// is bound for it (a dying boss keeps its place until its replacement comes).
// Cards in flight or sliding count at their destination, so this holds in
// every frame, not only on a settled board.
inline std::string board_places_fault(Game& g) {
    const GameState& s = g.gs;
    obj_player* h = hero(g);
    if (!h || h->mov != -1) return "";
    const bool big = s.biggame > 0.5;
    const int cols = big ? 5 : 3;
    const double first_x = big ? 32 : 256;
    int held[5][3] = {};
    auto place_of = [&](double x, double y, int& col, int& row) {
        col = int(std::lround((x - s.cardsx - first_x) / 224));
        row = int(std::lround((y - 352) / 256));
        return col >= 0 && col < cols && row >= 0 && row < 3 &&
               std::fabs(x - s.cardsx - first_x - 224 * col) < 1 &&
               std::fabs(y - 352 - 256 * row) < 1;
    };
    std::ostringstream out;
    int hc = 0, hr = 0;
    if (!place_of(h->xgo, h->ygo, hc, hr)) {
        out << "hero bound off the grid for " << h->xgo << "," << h->ygo;
        return out.str();
    }
    held[hc][hr] += 1;
    for (obj_card* c : g.all<obj_card>()) {
        if (c->die > 0.5 && !c->is_boss()) continue;
        int col = 0, row = 0;
        if (!place_of(c->xgo, c->ygo, col, row)) {
            out << "card " << c->card << " bound off the grid for " << c->xgo << "," << c->ygo;
            return out.str();
        }
        held[col][row] += 1;
    }
    for (int col = 0; col < cols; ++col)
        for (int row = 0; row < 3; ++row)
            if (held[col][row] != 1)
                out << "place " << first_x + 224 * col << "," << 352 + 256 * row << " holds "
                    << held[col][row] << "; ";
    return out.str();
}

// The board would accept a tap on a card now.
inline bool accepts_tap(Game& g) {
    const GameState& s = g.gs;
    obj_player* h = hero(g);
    return g.screen() == "rm_play" && h && h->die < 0.5 && s.life > 0 && s.canclick == 1 &&
           s.gamestarted == 1 && s.burny == 0 && !boss_dying(g) && hero_at_rest(g);
}

} // namespace moves_test
