// The shared back button: each screen's way back by a tap or by Escape, the
// input checks, a screen's own refusing action, and Escape closing help first.
#include <gtest/gtest.h>

#include "screens/help_msj.h"
#include "screens/obj_back.h"
#include "screens/obj_button.h"
#include "screens/obj_golev.h"
#include "screens/obj_helpmsj.h"
#include "test_game.h"

namespace {

bool played(ScriptRunner& r, const std::string& name) {
    for (auto& p : r.audio().take_plays())
        if (p.name == name) return true;
    return false;
}

// Opens `room` (no start-up shortcuts) with a back button at the top left.
obj_back& on_screen(ScriptRunner& r, const std::string& room) {
    Game& g = r.game();
    g.gs.load = 0;
    // The screen's own one-time hints (the rewards screen's chests) would hold
    // the taps; messages asked for later in a test are shown.
    g.gs.showmsj = 0;
    g.goto_screen_now(room);
    g.gs.showmsj = 1;
    obj_back* b = g.first<obj_back>();
    if (!b) b = &g.create<obj_back>(obj_back::back_x, obj_back::back_y);
    r.frames(1);
    r.audio().take_plays();
    return *b;
}

} // namespace

TEST(BackButton, EachScreenGoesBackByTapOrEscape) {
    struct Case {
        const char* from;
        std::function<void(GameState&)> setup;
        const char* to;
        bool direct;
        int wait = 0; // frames before the tap: the run end's back waits for its kill counter
    } cases[] = {
        {"rm_heroes", {}, "rm_levels", false},
        {"rm_cardsinfo", {}, "rm_levels", false},
        {"rm_config", {}, "rm_levels", false},
        {"rm_credits", {}, "rm_levels", false},
        {"rm_rewards", [](GameState& s) { s.level = 5, s.bossp = 0; }, "rm_levels", false},
        // After an act's final boss (act 2 of cycle 1: level 14 x 1 + 14 + 56).
        {"rm_rewards", [](GameState& s) { s.world = 1, s.ng = 1, s.level = 84, s.bossp = 2; },
         "rm_cinematic", false},
        {"rm_rewardview", {}, "rm_rewards", false},
        // The shop's two hints are off: Escape would close them first.
        {"rm_shop", [](GameState& s) { s.goshop = 0, s.showmsj = 0; }, "rm_heroes", false},
        {"rm_shop", [](GameState& s) { s.goshop = 1, s.showmsj = 0; }, "rm_play", false},
        {"rm_info", [](GameState& s) { s.roomgo = "rm_cardsinfo"; }, "rm_cardsinfo", true},
        {"rm_runend", {}, "rm_heroes", false, 60},
    };
    for (const Case& c : cases)
        for (bool by_key : {false, true}) {
            SCOPED_TRACE(std::string(c.from) + " -> " + c.to + (by_key ? " (Escape)" : " (tap)"));
            auto r = fresh_game("back_table", 3);
            Game& g = r->game();
            if (c.setup) c.setup(g.gs);
            g.set_screen_persistent(c.from, true);
            obj_back& b = on_screen(*r, c.from);
            if (c.wait) {
                r->frames(c.wait);
                r->audio().take_plays();
            }
            if (by_key) {
                std::string err;
                r->run_line("key escape", std::cout, err);
            } else
                r->tap(b.x, b.y);
            // The information panel fades out before it hands the screen back.
            if (std::string(c.from) == "rm_info") r->frames(25);
            if (c.direct) {
                EXPECT_FALSE(cover_exists(g));
                EXPECT_EQ(g.screen(), c.to);
            } else {
                ASSERT_TRUE(cover_exists(g));
                EXPECT_EQ(cover(g)->level, c.to);
            }
            EXPECT_TRUE(played(*r, "s_changelev"));
            // Left by its back button, the screen is not kept suspended.
            EXPECT_FALSE(g.screen_persistent(c.direct ? c.to : c.from));
            if (std::string(c.to) == "rm_cinematic") {
                EXPECT_EQ(g.gs.cinema, 2);
            }
        }
}

TEST(BackButton, HeldInputCoverOrNoWayBackDoNothing) {
    auto r = fresh_game("back_held", 3);
    Game& g = r->game();
    obj_back& b = on_screen(*r, "rm_config");
    g.gs.msj = 1;
    r->tap(b.x, b.y);
    EXPECT_FALSE(cover_exists(g));
    g.gs.msj = 0;
    go_to_screen(g, "rm_heroes");
    r->tap(b.x, b.y);
    EXPECT_EQ(cover(g)->level, "rm_heroes");
    // A screen without a way back refuses.
    r->frames(60);
    obj_back& b2 = on_screen(*r, "rm_logo");
    r->tap(b2.x, b2.y);
    EXPECT_FALSE(cover_exists(g));
    EXPECT_TRUE(played(*r, "s_error"));
}

TEST(BackButton, ScreenActionCanRefuse) {
    auto r = fresh_game("back_action", 3);
    Game& g = r->game();
    obj_back& b = on_screen(*r, "rm_rewards");
    bool allow = false;
    int asked = 0;
    b.action = [&](Game& gg) {
        ++asked;
        if (!allow) return false;
        go_to_screen(gg, "rm_levels");
        return true;
    };
    r->tap(b.x, b.y);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(cover_exists(g));
    auto plays = r->audio().take_plays();
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.back().name, "s_error");
    for (auto& p : plays) EXPECT_NE(p.name, "s_changelev");
    allow = true;
    r->tap(b.x, b.y);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(cover_exists(g));
    EXPECT_TRUE(played(*r, "s_changelev"));
}

TEST(BackButton, EscapeClosesAHelpMessageFirst) {
    auto r = fresh_game("back_help", 3);
    Game& g = r->game();
    on_screen(*r, "rm_config");
    help_msj(g, 480, 570, 0, 0, 0, 1, "Escape hint", "Pista");
    r->frames(30);
    std::string err;
    r->run_line("key escape", std::cout, err);
    EXPECT_FALSE(cover_exists(g));
    EXPECT_EQ(g.first<obj_helpmsj>()->closing, 1);
    r->frames(30);
    r->run_line("key escape", std::cout, err);
    ASSERT_TRUE(cover_exists(g));
    EXPECT_EQ(cover(g)->level, "rm_levels");
}

TEST(TabButtons, HeroesAndSkillsSwitchThePage) {
    auto r = fresh_game("tabs", 3);
    Game& g = r->game();
    auto& heroes = g.create<obj_button>(200, 640);
    auto& skills = g.create<obj_button>(520, 640);
    r->frames(1);
    r->tap(heroes.x, heroes.y);
    EXPECT_EQ(g.gs.heros, 1);
    r->tap(skills.x, skills.y);
    EXPECT_EQ(g.gs.heros, 0);
    EXPECT_EQ(skills.tint, eng::c_cyan) << "the pointer rests on it";
    g.gs.msj = 1;
    r->tap(heroes.x, heroes.y);
    EXPECT_EQ(g.gs.heros, 0);
}
