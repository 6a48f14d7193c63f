// The start button, the way in at later starts, and the music controller.
#include <gtest/gtest.h>

#include "engine/ini.h"
#include "screens/obj_control_music.h"
#include "screens/obj_play.h"
#include "services/services.h"
#include "test_game.h"

namespace {

// keep: the folder of an earlier game of the test, as that game left it.
std::unique_ptr<ScriptRunner> game_in(const std::string& name, bool keep = false) {
    std::string folder = "start_" + name;
    return game_in_folder(keep ? test_folder_path(folder) : test_folder(folder), 9);
}

int count_of(const std::vector<std::string>& log, const std::string& part) {
    int n = 0;
    for (auto& e : log) n += e.find(part) != std::string::npos;
    return n;
}

} // namespace

TEST(StartButton, FadesToBlackThenOpensTheStory) {
    auto r = game_in("button");
    Game& g = r->game();
    r->audio().take_plays();
    g.analytics_log.clear();
    g.input().pointer_move(480, 900);
    r->frames(1);
    obj_play* p = g.first<obj_play>();
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->xscale, 1.1);
    r->tap(480, 900);
    EXPECT_EQ(g.first<obj_achievements>()->x, 1200);
    EXPECT_EQ(count_of(g.analytics_log, R"("status":"complete","names":["Menus","Menus","Logo"])"),
              1);
    auto plays = r->audio().take_plays();
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays[0].name, "s_start");
    int frames = 0;
    while (g.screen() == "rm_logo" && frames < 100) r->frames(1), ++frames;
    EXPECT_EQ(frames, 20); // 20 steps of 0.05 after the release
    EXPECT_EQ(g.screen(), "rm_cinematic");
}

TEST(StartButton, IgnoredWhileAHelpMessageHoldsTheInput) {
    auto r = game_in("held");
    Game& g = r->game();
    g.gs.msj = 1;
    r->tap(480, 900);
    EXPECT_EQ(g.first<obj_play>()->go, 0);
}

TEST(StartButton, FirstStartGoesThroughStoryQuestionAndHeroes) {
    auto r = game_in("first_flow");
    Game& g = r->game();
    r->tap(480, 900);
    r->frames(25);
    EXPECT_EQ(g.screen(), "rm_cinematic");
    // The opening story: the title and its zoom, then five pages turned by taps.
    r->frames(200);
    for (int page = 0; page < 5; ++page) {
        r->tap(480, 640);
        r->frames(20);
    }
    r->frames(25);
    EXPECT_EQ(g.screen(), "rm_questions");
    r->tap(290, 900); // Yes to the tutorial offer
    r->frames(25);
    EXPECT_EQ(g.screen(), "rm_heroes");
}

TEST(StartButton, LaterStartGoesStraightToTheMap) {
    {
        auto r = game_in("later");
        GameState& s = r->game().gs;
        s.tutorial = 35;
        s.cinema = 1;
        s.levelcomplete[1] = 1;
        r->game().goto_screen_now("rm_levels"); // the map saves the profile
    }
    auto r = game_in("later", true);
    Game& g = r->game();
    EXPECT_EQ(g.gs.load, 1);
    r->tap(480, 900);
    r->frames(30);
    EXPECT_EQ(g.screen(), "rm_levels");
    EXPECT_EQ(g.gs.load, 0);
}

TEST(Music, CrossFadesByScreenAndStopsSilentTracks) {
    auto r = game_in("music");
    Game& g = r->game();
    auto* m = g.first<obj_control_music>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->persistent);
    r->frames(11);
    EXPECT_NEAR(m->volume[0], 0.55, 1e-9);
    r->frames(1);
    EXPECT_NEAR(m->volume[0], 0.6, 1e-9); // 12 frames from silence
    r->frames(5);
    EXPECT_NEAR(m->volume[0], 0.6, 1e-9);
    EXPECT_NEAR(r->audio().gain("m_logo"), 0.6, 1e-9);

    g.goto_screen_now("rm_levels");
    EXPECT_TRUE(r->audio().playing("m_menu"));
    r->frames(6);
    EXPECT_NEAR(m->volume[0], 0.3, 1e-9);
    EXPECT_NEAR(m->volume[1], 0.3, 1e-9);
    EXPECT_NEAR(r->audio().gain("m_menu"), 0.3, 1e-9);
    r->frames(6);
    EXPECT_EQ(m->volume[0], 0);
    EXPECT_FALSE(r->audio().playing("m_logo"));
    EXPECT_TRUE(r->audio().playing("m_menu"));
    // A track shared by both screens plays on: the questions keep the menu music.
    g.goto_screen_now("rm_questions");
    r->frames(20);
    EXPECT_NEAR(m->volume[1], 0.6, 1e-9);
    EXPECT_TRUE(r->audio().playing("m_menu"));
    // Only one controller, whatever screens come and go.
    g.goto_screen_now("rm_logo");
    r->frames(1);
    EXPECT_EQ(g.count<obj_control_music>(), 1);
}

TEST(Music, DucksOnTheInformationScreenAndComesBack) {
    auto r = game_in("duck");
    Game& g = r->game();
    auto* m = g.first<obj_control_music>();
    g.gs.master = 0.8;
    r->frames(5);
    EXPECT_NEAR(m->gain, 0.8, 1e-9);
    g.goto_screen_now("rm_info");
    EXPECT_NEAR(m->gain, 0.8, 1e-9); // set to the volume when it opens
    r->frames(12);
    EXPECT_NEAR(m->gain, 0.2, 1e-9);
    r->frames(5);
    EXPECT_NEAR(m->gain, 0.2, 1e-9);
    EXPECT_NEAR(r->audio().master, 0.2, 1e-9);
    g.goto_screen_now("rm_levels");
    r->frames(6);
    EXPECT_NEAR(m->gain, 0.5, 1e-9);
    r->frames(6);
    EXPECT_NEAR(m->gain, 0.8, 1e-9);
    g.gs.master = 0.3; // lowered in the options: follows at once
    r->frames(1);
    EXPECT_NEAR(m->gain, 0.3, 1e-9);
}

TEST(Music, MinutesPlayed) {
    struct Case {
        eng::ClockTime start, now;
        double minutes;
    } cases[] = {
        {{10, 5, 3}, {10, 45, 3}, 40},
        {{10, 50, 3}, {12, 10, 3}, 80},
        {{23, 50, 3}, {0, 10, 4}, 20},
        {{23, 50, 3}, {1, 10, 6}, 80}, // several days count as the next one
        {{12, 30, 3}, {12, 10, 3}, 0}, // a clock set back takes nothing away
    };
    for (auto& c : cases) EXPECT_EQ(minutes_played(c.start, c.now), c.minutes);
}

TEST(Music, GameEndCountsPlayTimeAndReportsTheScreen) {
    auto r = game_in("end");
    Game& g = r->game();
    r->device().time = {23, 50, 3};
    g.goto_screen_now("rm_logo");
    // The controller recorded the clock when it was made (at 12:00 day 1 here).
    EXPECT_EQ(g.gs.hour, 12);
    g.gs.hour = 23, g.gs.minutes = 50, g.gs.day = 3;
    r->device().time = {0, 10, 4};
    g.goto_screen_now("rm_levels");
    g.achievement_log.clear();
    g.analytics_log.clear();
    g.end_game();
    EXPECT_EQ(count_of(g.achievement_log, R"("call":"increment","id":43,"by":20)"), 1);
    EXPECT_EQ(
        count_of(
            g.analytics_log,
            R"("flow":"sink","currency":"Engagement","amount":1,"type":"CEngagement","item":"Levelchoose")"),
        1);
    EXPECT_EQ(g.services().steps(43), 20);
}
