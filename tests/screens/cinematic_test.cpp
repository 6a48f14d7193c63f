// The cinematic screen: which story is told, its pages, where it leads, and
// that taps do nothing until a page's text shows.
#include <gtest/gtest.h>

#include "screens/cinematic_figures.h"
#include "screens/obj_cinematics.h"
#include "screens/obj_golev.h"
#include "test_game.h"

namespace {

// Null when the screen has no controller, which the tests check before relying on it.
obj_cinematics* controller(Game& g) {
    return g.first<obj_cinematics>();
}

// Runs frames until the page's text shows (or a generous limit passes).
void until_text(ScriptRunner& r) {
    // Reaching the limit is not reported, so a caller that needs the text must check for it
    // afterwards. A missing controller also ends the wait, since no text can show any more.
    for (int i = 0; i < 600; ++i) {
        obj_cinematics* c = controller(r.game());
        if (!c || c->textshown > 0.5) return;
        r.frames(1);
    }
}

} // namespace

TEST(Cinematic, StoryFollowsTheCinemaFlagAndTheActJustFinished) {
    struct Case {
        double cinema, world;
        const char* story;
        int pages, act;
    };
    // With cinema 0 the world is ignored. With cinema 2, world n tells the story of act n + 1, and
    // values out of range are held to the ends: 9 gives act4 and -4 gives act1. The fourth story
    // has one page fewer and still reports act 3.
    const Case cases[] = {
        {0, 0, "opening", 5, 0}, {0, 2, "opening", 5, 0}, {2, 0, "act1", 5, 1},
        {2, 1, "act2", 5, 2},    {2, 2, "act3", 5, 3},    {2, 3, "act4", 4, 3},
        {2, 9, "act4", 4, 3},    {2, -4, "act1", 5, 1},
    };
    for (const Case& c : cases) {
        GameState s;
        s.cinema = c.cinema;
        s.world = c.world;
        std::string story = cinematic_story(s);
        EXPECT_EQ(story, c.story) << c.cinema << " " << c.world;
        EXPECT_EQ(cinematic_pages(story), c.pages) << story;
        EXPECT_EQ(cinematic_act(story), c.act) << story;
    }
}

TEST(Cinematic, EveryPageHasItsTextInBothLanguages) {
    auto r = fresh_game("cinematic_texts", 3);
    const eng::IniFile& ini = r->game().data_ini("story.ini");
    // Pages count from 0, so the first key is "page0_en". The empty default makes a missing key
    // fail just like a blank text.
    for (const char* story : {"opening", "act1", "act2", "act3", "act4"})
        for (int p = 0; p < cinematic_pages(story); ++p)
            for (const char* lang : {"_en", "_es"})
                EXPECT_FALSE(ini.read_string(story, "page" + std::to_string(p) + lang, "").empty())
                    << story << " page " << p << lang;
}

TEST(Cinematic, OpeningIgnoresTapsDuringTheZoomAndEndsOnTheQuestion) {
    auto r = fresh_game("cinematic_opening", 3);
    Game& g = r->game();
    g.gs.cinema = 0;
    g.goto_screen("rm_cinematic");
    r->frames(1);
    ASSERT_NE(controller(g), nullptr);
    // The title and the zoom: a tap does nothing.
    for (int i = 0; i < 8; ++i) {
        r->tap(480, 640);
        r->frames(8);
    }
    EXPECT_EQ(controller(g)->page, 0);
    until_text(*r);
    ASSERT_EQ(controller(g)->phase, 2);
    EXPECT_TRUE(g.exists<obj_herobig>() == false);
    // Four taps go from page 0 to page 4, the last of five, with no wait for text between them.
    // Each page's figures are checked before the next tap changes them.
    r->tap(480, 640); // page 1: the hero glides in
    EXPECT_TRUE(g.exists<obj_herobig>());
    r->tap(480, 640); // page 2: a forest creature
    ASSERT_TRUE(g.exists<obj_monsbig>());
    EXPECT_EQ(g.first<obj_monsbig>()->frame, 0);
    r->tap(480, 640); // page 3: the master's shadow
    ASSERT_TRUE(g.exists<obj_bossbig>());
    EXPECT_EQ(g.first<obj_bossbig>()->shadow, 1);
    r->tap(480, 640); // page 4: the shadow goes, the two face each other
    EXPECT_FALSE(g.exists<obj_bossbig>());
    // The two targets lie 106 to either side of x = 480: 480 - 106 = 374 and 480 + 106 = 586.
    EXPECT_EQ(g.first<obj_herobig>()->xgo, 374);
    EXPECT_EQ(g.first<obj_monsbig>()->xgo, 586);
    // Repeated taps on the last page start one transition.
    r->tap(480, 640);
    r->tap(480, 640);
    r->tap(480, 640);
    EXPECT_EQ(g.count<obj_golev>(), 1);
    for (int i = 0; i < 120 && g.screen() == "rm_cinematic"; ++i) r->frames(1);
    EXPECT_EQ(g.screen(), "rm_questions");
}

TEST(Cinematic, ClosingStoriesLeadOnAndTheLastUnlocksTheHerosAchievement) {
    struct Case {
        double world;
        const char* hero;
        const char* next;
        int achievement; // -1: none
    };
    const Case cases[] = {
        {0, "spr_warrior", "rm_levels", -1}, {2, "spr_ranger", "rm_levels", -1},
        {3, "spr_warrior", "rm_credits", 5}, {3, "spr_heavy", "rm_credits", 9},
        {3, "spr_master", "rm_credits", 10},
    };
    for (const Case& c : cases) {
        // The warrior appears in two cases, so the world is part of the folder name to keep their
        // saves apart.
        auto r = fresh_game(
            std::string("cinematic_closing_") + c.hero + std::to_string(int(c.world)), 4);
        Game& g = r->game();
        g.gs.cinema = 2;
        g.gs.world = c.world;
        g.gs.hero[0] = c.hero;
        g.goto_screen("rm_cinematic");
        r->frames(1);
        ASSERT_NE(controller(g), nullptr);
        EXPECT_EQ(controller(g)->phase, 2) << "closing stories start at once";
        // Read before the taps, because the loop needs the page count even if the controller goes
        // away after the last page.
        int pages = controller(g)->pages;
        r->dump(); // clears the service log
        for (int p = 0; p < pages; ++p) {
            until_text(*r);
            r->tap(480, 640);
        }
        // Taken before the frames that change the screen, so the achievement has to be reported by
        // the taps through the story and not by the screen that follows.
        std::string d = r->dump();
        for (int i = 0; i < 120 && g.screen() == "rm_cinematic"; ++i) r->frames(1);
        EXPECT_EQ(g.screen(), c.next) << c.hero;
        // The comma after the number makes the match exact: a search for 5 cannot be satisfied by
        // an id such as 50. Cases with -1 must show no progress call of any kind.
        if (c.achievement >= 0)
            EXPECT_NE(d.find("\"id\":" + std::to_string(c.achievement) + ","), std::string::npos)
                << d.substr(d.find("achievements"));
        else
            EXPECT_EQ(d.find("\"call\":\"progress\""), std::string::npos) << c.hero;
    }
}

// With cinema at 1 the screen moves on within two frames and without a tap, unlike 0 and 2, which
// tell a story.
TEST(Cinematic, SeenOpeningPassesStraightToTheQuestion) {
    auto r = fresh_game("cinematic_seen", 3);
    Game& g = r->game();
    g.gs.cinema = 1;
    g.goto_screen("rm_cinematic");
    r->frames(2);
    EXPECT_EQ(g.screen(), "rm_questions");
}

TEST(Cinematic, LeavingRestoresThePlainScenery) {
    auto r = fresh_game("cinematic_scenery", 3);
    Game& g = r->game();
    g.gs.cinema = 0;
    g.goto_screen("rm_cinematic");
    r->frames(300);
    g.goto_screen("rm_logo");
    r->frames(1);
    // Layers from 5 up must be emptied, with -1 as no picture. The first five only have to be
    // opaque and visible again; which picture they hold is not checked.
    for (int i = 5; i < eng::Backdrop::layer_count; ++i)
        EXPECT_EQ(g.backdrop.layers[std::size_t(i)].picture, -1) << i;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g.backdrop.layers[std::size_t(i)].alpha, 1) << i;
        EXPECT_TRUE(g.backdrop.layers[std::size_t(i)].visible) << i;
    }
}
