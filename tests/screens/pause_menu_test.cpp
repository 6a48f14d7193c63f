// The level's pause menu: the items slide out and back, hold the board, and
// each acts only when fully shown; the retry, the map with its tutorial
// rollback, the hero's sheet, the mute toggle and the volume bar.
#include <gtest/gtest.h>

#include "../level/level_fixture.h"
#include "screens/obj_golev.h"
#include "screens/obj_info.h"
#include "screens/obj_menu.h"
#include "screens/obj_pause.h"
#include "screens/obj_retry.h"
#include "screens/obj_sound.h"
#include "screens/obj_volumebar.h"

namespace {

using level_test::Level;

class PauseMenu : public Level {
  protected:
    // The 60 frames let the items finish their slide; before that they refuse taps, so tests that
    // use an item call this first.
    void open_menu() {
        r->tap(pause_menu::button_x, pause_menu::button_y);
        r->frames(60);
    }
    // There is no null check, so call it only after play() has built the level. The items exist
    // while the menu is closed too, and a reference taken then stays good as the menu opens and
    // closes.
    template <class T> T& item() { return *g().first<T>(); }
    void key_escape() { run("key escape"); }
};

} // namespace

TEST_F(PauseMenu, ItemsSlideOutAndBackAndHoldTheBoard) {
    play("slide");
    EXPECT_EQ(s().pause, 0);
    auto& info = item<obj_info>();
    auto& sound = item<obj_sound>();
    // Closed, the items wait invisibly on the pause button itself, which is where each slide
    // starts and ends.
    EXPECT_EQ(info.alpha, 0);
    EXPECT_EQ(info.x, pause_menu::button_x);
    EXPECT_EQ(info.y, pause_menu::button_y);
    r->tap(pause_menu::button_x, pause_menu::button_y);
    EXPECT_EQ(s().pause, 1);
    r->frames(4);
    // Checked in mid-slide: almost opaque is still not shown, and an item may act only once it is.
    EXPECT_NEAR(info.alpha, 0.8, 1e-9);
    EXPECT_FALSE(info.shown());
    EXPECT_EQ(info.x, pause_menu::button_x) << "hero info slides down";
    EXPECT_GT(info.y, pause_menu::button_y);
    EXPECT_EQ(sound.y, pause_menu::button_y) << "the mute toggle slides sideways";
    EXPECT_LT(sound.x, pause_menu::button_x);
    r->frames(60);
    EXPECT_EQ(info.alpha, 1);
    EXPECT_EQ(info.y, pause_menu::info_y);
    EXPECT_EQ(sound.x, pause_menu::sound_x);
    // The board takes no tap under the open menu.
    double hx = hero().x, hy = hero().y;
    // With the menu closed, a tap on the board could move the hero; the unchanged position after
    // 20 frames shows that the pause swallowed it.
    r->tap(hx, hy - 256);
    r->frames(20);
    EXPECT_EQ(hero().x, hx);
    EXPECT_EQ(hero().y, hy);
    // Escape closes it: the items fade at 0.5 a frame and go home.
    key_escape();
    EXPECT_EQ(s().pause, 0);
    r->frames(1);
    EXPECT_EQ(info.alpha, 0);
    // Fading and sliding home are separate, so alpha is checked at once but the position only
    // after ample time.
    r->frames(80);
    EXPECT_EQ(info.y, pause_menu::button_y);
    // Escape works both ways: the same key that closed the menu opens it again.
    key_escape();
    EXPECT_EQ(s().pause, 1);
}

TEST_F(PauseMenu, AnItemActsOnlyWhenFullyShown) {
    play("half");
    r->tap(pause_menu::button_x, pause_menu::button_y);
    r->frames(2); // alpha 0.6, still on its way
    auto& menu = item<obj_menu>();
    // Aims at where the item is now, not at its final place, so the tap does land on it and only
    // the unfinished fade can refuse it.
    r->tap(menu.x, menu.y);
    EXPECT_FALSE(cover_exists(g()));
}

TEST_F(PauseMenu, RetryAsksWhenItCanBePaidElseTheHeroDies) {
    {
        // The next try costs attempt + 15, here 30, so 40 coins are enough and the question is
        // asked.
        play("retry_paid", [](GameState& st) { st.coins = 40, st.attempt = 15; });
        open_menu();
        r->tap(pause_menu::retry_x, pause_menu::button_y);
        EXPECT_EQ(s().suicide, 1);
        // The level has to be persistent before the question covers it, or answering No would have
        // nothing to return to.
        EXPECT_TRUE(g().screen_persistent("rm_play"));
        ASSERT_TRUE(cover_exists(g()));
        EXPECT_EQ(cover(g())->level, "rm_questions");
    }
    // One coin short of the price of 30: no question is asked and the hero dies at once.
    play("retry_poor", [](GameState& st) { st.coins = 29, st.attempt = 15; });
    open_menu();
    r->tap(pause_menu::retry_x, pause_menu::button_y);
    EXPECT_EQ(s().suicide, 0);
    EXPECT_EQ(s().life, 0);
    // The pause has to end as well, since a held board could not play out the death that leads to
    // rm_runend.
    EXPECT_EQ(s().pause, 0);
    for (int i = 0; i < 300 && g().screen() == "rm_play"; ++i) r->frames(1);
    EXPECT_EQ(g().screen(), "rm_runend");
}

TEST_F(PauseMenu, MapItemLeavesTheLevelAndRollsTheTutorialBack) {
    // Phases start at 1, 17, 32 and 35, and a step falls back to the nearest start at or below it.
    // The pairs sit on the edges: 16 still goes to 1 while 17 stays, and 31 goes to 17 while 32
    // stays.
    struct Case {
        double from, to;
    } cases[] = {{1, 1},   {5, 1},   {16, 1},  {17, 17}, {25, 17},
                 {31, 17}, {32, 32}, {34, 32}, {35, 35}};
    for (auto& c : cases) EXPECT_EQ(tutorial_phase_start(c.from), c.to) << c.from;

    play("map", [](GameState& st) { st.tutorial = 35; });
    // Raised beforehand so that the check below proves the map item clears it; a persistent level
    // would stay suspended behind the map.
    g().set_screen_persistent("rm_play", true);
    open_menu();
    // Lowered only once the menu is open, so the level starts with 35 and the tap alone takes 25
    // back to 17.
    s().tutorial = 25;
    r->tap(pause_menu::button_x, pause_menu::map_y);
    EXPECT_EQ(s().tutorial, 17);
    EXPECT_FALSE(g().screen_persistent("rm_play"));
    ASSERT_TRUE(cover_exists(g()));
    EXPECT_EQ(cover(g())->level, "rm_levels");
}

TEST_F(PauseMenu, HeroInfoOpensTheHeroSheetAndTheLevelWaits) {
    play("info");
    open_menu();
    r->tap(pause_menu::button_x, pause_menu::info_y);
    for (int i = 0; i < 40 && g().screen() == "rm_play"; ++i) r->frames(1);
    EXPECT_EQ(g().screen(), "rm_info");
    EXPECT_EQ(s().skillsinfo, 1);
    // roomgo names the screen the hero sheet returns to, and the suspended level is what it finds
    // there.
    EXPECT_EQ(s().roomgo, "rm_play");
    EXPECT_TRUE(g().screen_suspended("rm_play"));
}

TEST_F(PauseMenu, MuteToggleAndVolumeBar) {
    play("sound", [](GameState& st) { st.master = 0.7; });
    open_menu();
    auto& sound = item<obj_sound>();
    auto& bar = item<obj_volumebar>();
    r->tap(sound.x, sound.y);
    EXPECT_EQ(s().master, 0);
    EXPECT_EQ(sound.frame, 1);
    r->tap(sound.x, sound.y);
    EXPECT_NEAR(s().master, 0.7, 1e-9);
    EXPECT_EQ(sound.frame, 0);
    // A press that began elsewhere does not toggle.
    r->run_line("press 480 700", std::cout, *std::make_unique<std::string>());
    // This frame registers the press away from the toggle; the pointer then slides over and lets
    // go there.
    r->frames(1);
    r->run_line("move 655 60", std::cout, *std::make_unique<std::string>());
    r->run_line("release 655 60", std::cout, *std::make_unique<std::string>());
    r->frames(1);
    EXPECT_NEAR(s().master, 0.7, 1e-9);

    // Dragging: whole steps of 0.05 rounded down, exactly 0 or 1 past the ends.
    struct Drag {
        double px, volume;
    } drags[] = {{bar.x - 141 + 282 * 0.3 + 3, 0.3},
                 {bar.x - 141 + 282 / 3.0, 0.3},
                 {bar.x + 400, 1},
                 {bar.x - 400, 0},
                 {bar.x + 141, 1},
                 {bar.x - 141, 0}};
    for (auto& d : drags) {
        // The formula is checked on its own first, then the same pixel through real input, so a
        // failure shows which of the two is wrong.
        EXPECT_NEAR(volume_at(bar.x, d.px), d.volume, 1e-9) << d.px;
        std::string err;
        std::ostringstream out;
        r->run_line("press " + std::to_string(bar.x) + " " + std::to_string(bar.y), out, err);
        r->frames(1);
        // Only x matters once the bar is held: the pointer goes to y 700 whatever the bar's own
        // height.
        r->run_line("move " + std::to_string(d.px) + " 700", out, err);
        r->frames(2);
        EXPECT_NEAR(s().master, d.volume, 1e-9) << d.px;
        EXPECT_EQ(sound.frame, d.volume > 0 ? 0 : 1);
        // The volume was checked while still held; letting go now frees the bar for the next
        // press.
        r->run_line("release " + std::to_string(d.px) + " 700", out, err);
        r->frames(1);
    }
    // Unmuting after dragging to 0 restores 0.
    r->tap(sound.x, sound.y);
    // The first tap unmutes and the second mutes again, and neither may bring back a volume from
    // an earlier drag.
    r->tap(sound.x, sound.y);
    EXPECT_EQ(s().master, 0);
}

TEST_F(PauseMenu, PaidRetryReturnGoesOnToTheMap) {
    play("resuicide");
    g().set_screen_persistent("rm_play", true);
    // Stands for the return from a paid retry: the level sees the flag, clears it and goes on to
    // the map by itself.
    s().resuicide = 1;
    r->frames(2);
    EXPECT_EQ(s().resuicide, 0);
    EXPECT_EQ(g().screen(), "rm_levels");
    // It was persistent a moment ago, so this shows that the level was really left and not kept
    // waiting behind the map.
    EXPECT_FALSE(g().screen_suspended("rm_play"));
}
