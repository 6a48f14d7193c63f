// The options screen: each setting changes at once, is kept in
// permanent.ini at once and survives a restart; the two questions it asks.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/ini.h"
#include "screens/desktop_options.h"
#include "screens/obj_exit.h"
#include "screens/obj_helpconfig.h"
#include "screens/obj_language.h"
#include "screens/obj_retry.h"
#include "screens/obj_sound.h"
#include "screens/obj_volumebar.h"
#include "test_game.h"

namespace {

// Opening the same folder twice stands for a restart: the second game starts from whatever the
// first one saved there. Tests that need a clean profile therefore pass a folder name of their
// own.
std::unique_ptr<ScriptRunner> options_in(const std::string& dir) {
    auto r = game_in_folder(dir, 6);
    r->game().gs.cinema = 1;
    r->game().goto_screen_now("rm_config");
    r->frames(2);
    return r;
}

// Throws instead of returning null, so a missing entity fails the one test with a message rather
// than crashing the whole run. The reference points into the game and must not be used once that
// entity is gone.
template <class T> T& one(Game& g) {
    T* e = g.first<T>();
    if (!e) throw std::runtime_error("missing entity");
    return *e;
}

// Both flags are the same type, so first<> could return either one; english() tells them apart.
obj_language& flag(Game& g, bool english) {
    for (obj_language* f : g.all<obj_language>())
        if (f->english() == english) return *f;
    throw std::runtime_error("no flag");
}

} // namespace

TEST(Options, EitherFlagSwitchesTheLanguageAndShowsWhichIsCurrent) {
    auto r = options_in(test_folder("options_flags"));
    Game& g = r->game();
    g.gs.lang = 1;
    // lang was written directly, not by a tap, so a frame has to run before the flags' images are
    // compared with it.
    r->frames(1);
    EXPECT_EQ(flag(g, true).frame, 1);
    EXPECT_EQ(flag(g, false).frame, 0);
    r->tap(192, 320); // the current language's flag switches too
    r->frames(1);
    EXPECT_EQ(g.gs.lang, 0);
    EXPECT_EQ(flag(g, false).frame, 1);
    r->tap(768, 320);
    EXPECT_EQ(g.gs.lang, 1);
    // The flags answer even while a help message holds the input.
    g.gs.msj = 1;
    // Either flag toggles rather than selecting its own language, so the three taps take lang from
    // 1 to 0, back to 1, and to 0 again.
    r->tap(768, 320);
    EXPECT_EQ(g.gs.lang, 0);
}

TEST(Options, EverySettingIsKeptAtOnceAndSurvivesARestart) {
    std::string dir = test_folder("options_kept");
    {
        // The inner block destroys this game before the folder is opened again, so the second game
        // can know the settings only from the files.
        auto r = options_in(dir);
        Game& g = r->game();
        r->tap(768, 320);                      // Spanish
        r->tap(one<obj_helpconfig>(g).x, 720); // help messages off
        r->tap(one<obj_gamespeed>(g).x, 830);  // x1.5
        std::ostringstream out;
        std::string err;
        // Held on the bar a little left of its middle: a quarter, in steps of 0.05.
        ASSERT_TRUE(r->run_line("hold " + std::to_string(one<obj_volumebar>(g).x - 70) + " 550 4",
                                out, err));
        r->frames(2);
        // Read while the game is still running, which shows that nothing waits for an exit or a
        // screen change to be written. The default of -1 is no valid setting, so a key that was
        // never written fails the check.
        eng::IniFile perm(g.save_path("permanent.ini"));
        EXPECT_EQ(perm.read_real("other", "lang", -1), 0);
        EXPECT_EQ(perm.read_real("other", "hmessages", -1), 0);
        EXPECT_EQ(perm.read_real("config", "gamespeed", -1), 1.5);
        // The bar is 282 wide and starts 141 left of its x. Held at x - 70, the pointer is 71
        // along it: 71 / 282 = 0.2518, rounded down to the step 0.25.
        EXPECT_NEAR(perm.read_real("config", "master", -1), 0.25, 1e-9);
    }
    // The options screen is not opened this time, so the values must come from the start-up load
    // and not from the screen's own items.
    auto r = game_in_folder(dir, 6);
    r->frames(2);
    const GameState& s = r->game().gs;
    EXPECT_EQ(s.lang, 0);
    EXPECT_EQ(s.showmsj, 0);
    EXPECT_EQ(s.gamespeed, 1.5);
    EXPECT_NEAR(s.master, 0.25, 1e-9);
}

TEST(Options, RestartAndEraseAskOnTheQuestionScreenKeepingTheOptions) {
    // y picks the item to tap and field is the flag that tap must raise, which later decides the
    // question asked.
    struct Case {
        double y;
        double GameState::*field;
    } cases[] = {{1070, &GameState::retry}, {1180, &GameState::restart}};
    for (const Case& c : cases) {
        // A folder for each case keeps the flag raised by the first from reaching the second.
        auto r = options_in(test_folder("options_ask" + std::to_string(int(c.y))));
        Game& g = r->game();
        r->tap(200, c.y);
        EXPECT_EQ(g.gs.*c.field, 1);
        // The question screen comes after a transition of some frames. The limit of 60 turns a
        // change that never happens into a failed check instead of an endless loop.
        for (int i = 0; i < 60 && g.screen() == "rm_config"; ++i) r->frames(1);
        EXPECT_EQ(g.screen(), "rm_questions");
        // The options must stay persistent to be still there, as they were, behind the question.
        EXPECT_TRUE(g.screen_persistent("rm_config"));
    }
}

TEST(Options, FullScreenIsOfferedOnlyWhereAWindowCanFillTheScreen) {
    {
        auto r = options_in(test_folder("options_nofull"));
        EXPECT_FALSE(r->game().exists<obj_fullscreen>());
    }
    auto r = game_in_folder(test_folder("options_full"), 6);
    // Set before the screen opens, which is why options_in is not used here: it would enter
    // rm_config before the device could be changed.
    r->device().windowed = true;
    r->game().goto_screen_now("rm_config");
    r->frames(2);
    ASSERT_TRUE(r->game().exists<obj_fullscreen>());
    r->tap(200, 940);
    EXPECT_TRUE(r->device().is_fullscreen);
    r->tap(200, 940);
    EXPECT_FALSE(r->device().is_fullscreen);
}

TEST(Options, TheMapAfterTheOptionsShowsNoAdsThatTime) {
    auto r = options_in(test_folder("options_ads"));
    // Entering the options raises this mark and entering the map clears it, so it covers a single
    // visit to the map.
    EXPECT_EQ(r->game().gs.options, 1);
    r->game().goto_screen_now("rm_levels");
    EXPECT_EQ(r->game().gs.options, 0);
}

TEST(Options, TheStartScreenOffersTheLanguageOnlyAtTheFirstStart) {
    std::string dir = test_folder("options_first");
    {
        auto r = game_in_folder(dir, 6);
        r->frames(1);
        EXPECT_EQ(r->game().count<obj_language>(), 2);
        r->game().goto_screen_now("rm_levels"); // saves the profile
    }
    auto r = game_in_folder(dir, 6);
    r->frames(1);
    EXPECT_EQ(r->game().count<obj_language>(), 0);
}

TEST(Options, AQuickDragCountsWhereItIsLetGo) {
    // The last move and the release reach the game in the same frame.
    auto r = options_in(test_folder("options_quickdrag"));
    Game& g = r->game();
    const obj_volumebar& bar = one<obj_volumebar>(g);
    // Each px lies 2 beyond a step's exact place, so rounding down cannot slip to the step below:
    // 282 * 0.6 + 2 = 171.2, and 171.2 / 282 = 0.607, which gives 0.6. The two points 300 from the
    // middle lie past the ends, at 141, and give exactly 1 and 0.
    struct Case {
        double px, volume;
        const char* kept;
    } cases[] = {
        {bar.x - 141 + 282 * 0.6 + 2, 0.6, "master=0.6\n"},
        {bar.x - 141 + 282 * 0.25 + 2, 0.25, "master=0.25\n"},
        {bar.x + 300, 1, "master=1\n"},
        {bar.x - 300, 0, "master=0\n"},
        {bar.x - 141 + 282 * 0.35 + 2, 0.35, "master=0.35\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        std::string err;
        ASSERT_TRUE(r->run_line("press " + std::to_string(bar.x) + " 550", out, err)) << err;
        // The bar needs a frame to take hold of the press. No frame runs between the move and the
        // release below, so a bar that followed the pointer only while it is down would miss the
        // last position.
        r->frames(1);
        ASSERT_TRUE(r->run_line("move " + std::to_string(c.px) + " 560", out, err)) << err;
        ASSERT_TRUE(r->run_line("release " + std::to_string(c.px) + " 560", out, err)) << err;
        r->frames(2);
        // Whole steps, exactly: permanent.ini shows the step itself.
        EXPECT_EQ(g.gs.master, c.volume) << c.px;
        EXPECT_EQ(one<obj_sound>(g).frame, c.volume > 0 ? 0 : 1) << c.px;
        // The raw text is searched because parsing it would hide surplus digits. The line break at
        // the end of kept makes the value end right after the step.
        std::ifstream in(g.save_path("permanent.ini"));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find(c.kept), std::string::npos) << text;
    }
}

TEST(Options, UnmutingOnALaterScreenOrAfterARestartBringsTheVolumeBack) {
    std::string dir = test_folder("options_unmute");
    {
        auto r = options_in(dir);
        Game& g = r->game();
        // Set directly, without the bar, so muting itself has to remember the 0.6.
        g.gs.master = 0.6;
        r->tap(200, 550); // muted
        EXPECT_EQ(g.gs.master, 0);
        // Leaving and coming back shows that the remembered volume outlasts the visit on which it
        // was muted.
        g.goto_screen_now("rm_levels");
        g.goto_screen_now("rm_config");
        r->frames(2);
        EXPECT_EQ(one<obj_sound>(g).frame, 1);
        r->tap(200, 550);
        EXPECT_EQ(g.gs.master, 0.6) << "unmuted on the screen opened again";
        r->tap(200, 550); // muted again, then the game closes
        r->frames(2);
        EXPECT_EQ(g.gs.master, 0);
    }
    // The game closed while muted, so the saved volume is 0. Getting 0.6 back needs the earlier
    // volume to be kept in the folder as well.
    auto r = options_in(dir);
    Game& g = r->game();
    EXPECT_EQ(g.gs.master, 0);
    EXPECT_EQ(one<obj_sound>(g).frame, 1);
    r->tap(200, 550);
    EXPECT_EQ(g.gs.master, 0.6) << "unmuted after a restart";
}
