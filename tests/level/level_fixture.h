#pragma once
// A game on the headless platform with a level open and the opening deal
// landed, for scenarios on the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "level/obj_card.h"
#include "level/obj_player.h"
#include "test_game.h"

namespace level_test {

// A game of its own for this test and name, seed 11.
inline ScriptRunner::Options options(const std::string& name, bool developer = false) {
    ScriptRunner::Options o = game_options(
        test_folder(std::string("level_") +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name),
        11);
    o.game.developer = developer;
    return o;
}

class Level : public ::testing::Test {
  protected:
    std::unique_ptr<ScriptRunner> r;
    Game& g() { return r->game(); }
    GameState& s() { return r->game().gs; }
    obj_player& hero() { return *g().first<obj_player>(); }

    void make(const std::string& name, bool developer = false) {
        r.reset();
        auto o = options(name, developer);
        dirs.push_back(o.game.save_dir);
        r = std::make_unique<ScriptRunner>(o);
    }
    void TearDown() override {
        r.reset();
        for (auto& d : dirs) std::filesystem::remove_all(d);
    }
    std::vector<std::string> dirs;
    // Opens the level screen; `setup` runs on the Game state first.
    template <class F> void open(F&& setup) {
        s().cardsleft = 30;
        s().bads = 20;
        s().items = 6;
        s().puse = 4;
        s().tutorial = 35; // scenarios outside the tutorial unless they say so
        setup(s());
        r->game().goto_screen_now("rm_play");
    }
    void open(bool big = false) {
        open([big](GameState& st) { st.biggame = big ? 1 : 0; });
    }
    // A fresh game with the level open and the opening deal landed.
    void play(const std::string& name, bool big = false) {
        make(name);
        open(big);
        wait_for_play();
    }
    template <class F> void play(const std::string& name, F&& setup) {
        make(name);
        open(std::forward<F>(setup));
        wait_for_play();
    }
    // Runs one driver command line; it must be accepted.
    void run(const std::string& line) {
        std::ostringstream out;
        std::string err;
        ASSERT_TRUE(r->run_line(line, out, err)) << line << ": " << err;
    }
    // Runs frames until the hero is on the board and every card has landed.
    void wait_for_play() {
        for (int i = 0; i < 600; ++i) {
            auto cards = g().all<obj_card>();
            bool landed =
                std::all_of(cards.begin(), cards.end(), [](obj_card* c) { return c->mov == 2; });
            if (s().gamestarted == 1 && landed && hero().mov == -1 && hero().xscale <= -1) return;
            r->frames(1);
        }
        FAIL() << "the opening deal never finished";
    }
    // Runs frames until the screen changes (or the limit).
    std::string wait_for_screen_change(int limit = 200) {
        std::string start = g().screen();
        for (int i = 0; i < limit && g().screen() == start; ++i) r->frames(1);
        return g().screen();
    }
    obj_card* card_at(double x, double y) {
        for (obj_card* c : g().all<obj_card>())
            if (c->die == 0 && std::abs(c->x - x) < 1 && std::abs(c->y - y) < 1) return c;
        return nullptr;
    }
    // A card of a plain kind with the given effect and value.
    obj_card& set_card(double x, double y, const std::string& effect, double value,
                       double number = 45) {
        obj_card* c = card_at(x, y);
        EXPECT_NE(c, nullptr) << "no card at " << x << "," << y;
        c->card = number;
        c->effect = effect;
        c->caption = c->captionfull = value;
        c->typeeffect = "";
        return *c;
    }
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (auto& p : r->audio().take_plays()) out.push_back(p.name);
        return out;
    }
    static bool has(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
};

} // namespace level_test
