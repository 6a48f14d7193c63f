#pragma once
// A game on the headless platform with a level open and the opening deal
// landed, for scenarios on the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "app/script_runner.h"
#include "level/obj_card.h"
#include "level/obj_player.h"

namespace level_test {

inline ScriptRunner::Options options(const std::string& name, bool developer = false) {
    ScriptRunner::Options o;
    // One folder per test and process: tests run side by side, also from
    // other checkouts.
    auto dir = std::filesystem::temp_directory_path() /
               ("deckwood_level_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    o.game.save_dir = dir.string();
    o.game.seed = 11;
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
    // Runs frames until the hero is on the board and every card has landed.
    void wait_for_play() {
        for (int i = 0; i < 600; ++i) {
            auto cards = g().all<obj_card>();
            bool landed = std::all_of(cards.begin(), cards.end(), [](obj_card* c) { return c->mov == 2; });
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
    obj_card& set_card(double x, double y, const std::string& effect, double value, double number = 45) {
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
