// The run-end screen: the counted summary, the kill counter and its bonus,
// the way on to the hero screen, and the run settled when the game closes.
#include <gtest/gtest.h>

#include <set>

#include "fx/obj_vfx_coin.h"
#include "level/level_fixture.h"
#include "meta/obj_cardcuant.h"
#include "meta/obj_cardsopened.h"
#include "meta/obj_runend.h"
#include "meta/run_end.h"
#include "screens/obj_back.h"
#include "screens/obj_golev.h"
#include "state/profile.h"

namespace {

class RunEnd : public level_test::Level {
  protected:
    // A run that ended by a death in act 2 with `kills` creatures killed
    // (their cards numbered 50, 51, ... in kill order), on the run-end screen.
    void end_run(double kills, double coins = 10) {
        make("run");
        GameState& st = s();
        st.load = 0, st.tutorial = 35, st.world = 1, st.level = 20, st.life = 0, st.coins = coins;
        st.maxlife = 55, st.maxshield = 20, st.maxmana = 25;
        st.levelcomplete[19] = 1, st.lvboss[2] = 1;
        st.creatkill = kills;
        st.creatmap = KvMap();
        for (int i = 0; i < kills; ++i) st.creatmap[std::to_string(i)] = 50 + i % 8;
        g().goto_screen_now("rm_runend");
    }
    obj_runend* panel() { return g().first<obj_runend>(); }
    obj_cardsopened* counter() { return g().first<obj_cardsopened>(); }
    // Frames until the kill counter exists.
    void wait_for_counter() {
        for (int i = 0; i < 200 && !counter(); ++i) r->frames(1);
        ASSERT_NE(counter(), nullptr);
    }
    // Frames until every coin has landed on the counter.
    void wait_for_coins() {
        for (int i = 0; i < 400 && g().exists<obj_vfx_coin>(); ++i) r->frames(1);
        ASSERT_FALSE(g().exists<obj_vfx_coin>());
    }
    void press_anywhere() {
        run("press 480 1000");
        r->frames(1);
        run("release 480 1000");
    }
};

// One coin for every eight kills, halves rounded up.
TEST_F(RunEnd, KillBonusPaysAnEighthOfTheKillsRounded) {
    struct Case {
        double kills, coins;
    } cases[] = {{0, 0}, {3, 0}, {4, 1}, {12, 2}, {20, 3}, {40, 5}, {50, 6}};
    for (const Case& c : cases) {
        end_run(c.kills);
        wait_for_counter();
        for (int i = 0; i < 600 && counter()->remaining > 0; ++i) r->frames(1);
        r->frames(2);
        EXPECT_TRUE(counter()->paid) << c.kills;
        EXPECT_EQ(counter()->counted, c.kills);
        EXPECT_EQ(g().count<obj_vfx_coin>(), c.coins) << c.kills;
        wait_for_coins();
        EXPECT_EQ(s().coins, 10 + c.coins) << c.kills;
    }
}

TEST_F(RunEnd, NoKillsShowTheBonusAtOnce) {
    end_run(0);
    wait_for_counter();
    r->frames(1);
    EXPECT_TRUE(counter()->paid);
    EXPECT_FALSE(g().exists<obj_vfx_coin>());
    EXPECT_FALSE(g().exists<obj_cardcuant>());
}

// The last kill leaves the stack first; above ten kills a card every second
// frame, fewer kills slower.
TEST_F(RunEnd, TheKillsAreDealtLastFirstAtTheirPace) {
    end_run(30);
    wait_for_counter();
    std::vector<long long> dealt_at;
    std::vector<int> creatures;
    std::set<int> seen;
    for (int i = 0; i < 400 && counter()->remaining > 0; ++i) {
        r->frames(1);
        for (auto* c : g().all<obj_cardcuant>())
            if (seen.insert(c->id()).second) {
                dealt_at.push_back(g().frame_number());
                creatures.push_back(c->creature);
            }
    }
    ASSERT_EQ(creatures.size(), 30u);
    for (int k = 0; k < 30; ++k) EXPECT_EQ(creatures[k], 50 + (29 - k) % 8) << k;
    for (std::size_t k = 1; k < 20; ++k) EXPECT_EQ(dealt_at[k] - dealt_at[k - 1], 2) << k;
    // The last ten slow down as the pile gets small.
    EXPECT_GT(dealt_at[29] - dealt_at[28], dealt_at[20] - dealt_at[19]);
}

TEST_F(RunEnd, APressAnywhereCompletesTheCount) {
    end_run(40);
    wait_for_counter();
    r->frames(3);
    ASSERT_GT(counter()->remaining, 0);
    press_anywhere();
    EXPECT_EQ(counter()->remaining, 0);
    EXPECT_EQ(counter()->counted, 40);
    EXPECT_EQ(counter()->xscale, 1);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(panel()->shown[i], panel()->target[i]) << i;
    EXPECT_EQ(panel()->target[0], 20);
    EXPECT_EQ(panel()->target[1], 55);
    // The bonus coins come on the next frame.
    r->frames(1);
    EXPECT_EQ(g().count<obj_vfx_coin>(), 5);
}

TEST_F(RunEnd, TheNumbersCountUpToTheirTargets) {
    end_run(0);
    wait_for_counter();
    r->frames(1);
    EXPECT_LT(panel()->shown[1], 55);
    r->frames(120);
    EXPECT_EQ(panel()->shown[0], 20);
    EXPECT_EQ(panel()->shown[1], 55);
    EXPECT_EQ(panel()->shown[2], 20);
    EXPECT_EQ(panel()->shown[3], 25);
}

// The way on waits for the kill counter; a tap then completes the count, and
// the bonus is credited before the hero screen resets the run.
TEST_F(RunEnd, BackWaitsForTheCounterAndPaysTheBonus) {
    end_run(16);
    r->frames(1);
    sounds();
    r->tap(obj_back::back_x, obj_back::back_y); // the panel is still sliding in
    EXPECT_TRUE(has(sounds(), "s_error"));
    EXPECT_FALSE(cover_exists(g()));
    EXPECT_FALSE(runend_back(g()));
    wait_for_counter();
    r->frames(2);
    ASSERT_GT(counter()->remaining, 0);
    r->tap(obj_back::back_x, obj_back::back_y);
    EXPECT_TRUE(cover_exists(g()));
    EXPECT_EQ(counter()->counted, 16);
    for (int i = 0; i < 300 && g().screen() == "rm_runend"; ++i) r->frames(1);
    EXPECT_EQ(g().screen(), "rm_heroes");
    EXPECT_EQ(s().coins, 12);
    // The hero screen has reset the run and saved it.
    EXPECT_EQ(s().levelcomplete[19], 0);
    EXPECT_EQ(s().creatkill, 0);
    eng::IniFile f(g().save_path("save.ini"));
    EXPECT_EQ(f.read_real("data", "coins", -1), 12);
    EXPECT_EQ(f.read_real("levels", "19", -1), 0);
}

// Closing the game on the run-end screen, even mid-count, leaves a saved
// profile with the bonus paid and no run in progress.
TEST_F(RunEnd, ClosingTheGameHereSavesTheEndedRun) {
    for (int wait : {0, 60, 400}) {
        end_run(24, 10);
        std::string dir = g().save_dir();
        for (auto& f : new_run_files()) eng::write_file_atomic(dir + "/" + f, "[x]\ny=1\n");
        r->frames(wait);
        g().end_game();
        r.reset();
        r = std::make_unique<ScriptRunner>(game_options(dir, 3));
        SCOPED_TRACE(wait);
        EXPECT_EQ(s().coins, 13);
        EXPECT_EQ(s().world, 0);
        EXPECT_EQ(s().levelcomplete[19], 0);
        EXPECT_EQ(s().lvboss[2], 0);
        EXPECT_EQ(s().creatkill, 0);
        EXPECT_EQ(s().tutorial, 35);
        for (auto& f : new_run_files()) EXPECT_FALSE(eng::file_exists(dir + "/" + f)) << f;
    }
}

// A death in a level without the coins to continue ends the run here.
TEST_F(RunEnd, ADeathWithoutTheCoinsEndsTheRun) {
    play("death", [](GameState& st) { st.level = 5, st.coins = 3, st.load = 0; });
    s().creatkill = 2;
    s().creatmap = {{"0", 50}};
    s().life = 0;
    EXPECT_EQ(wait_for_screen_change(), "rm_runend");
    // The short kill record is padded so that every kill has a picture.
    EXPECT_EQ(s().creatmap.at("1"), missing_kill_card);
    EXPECT_EQ(s().lastupgrade, 0);
}

} // namespace
