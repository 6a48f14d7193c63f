// The screen table as a player walks it: the first start and later starts,
// and Escape as the way back on every screen that has one.
#include <gtest/gtest.h>

#include "screens/obj_back.h"
#include "screens/obj_control.h"
#include "screens/obj_golev.h"
#include "screens/obj_no.h"
#include "screens/obj_play.h"
#include "state/profile.h"
#include "test_game.h"

namespace {

// Runs until the screen is not `room` (at most `limit` frames), tapping now
// and then as a player reading pages does.
void leave(ScriptRunner& r, const std::string& room, int limit, bool taps) {
    for (int i = 0; i < limit && r.game().screen() == room; ++i) {
        if (taps && i % 40 == 39)
            r.tap(480, 640);
        else
            r.frames(1);
    }
}

void settle(ScriptRunner& r) {
    for (int i = 0; i < 200 && cover_exists(r.game()); ++i) r.frames(1);
}

} // namespace

TEST(Transitions, FirstStartShowsTheOpeningThenTheQuestionThenTheHeroes) {
    auto r = fresh_game("flow_first", 4);
    Game& g = r->game();
    r->frames(2);
    obj_play* play = g.first<obj_play>();
    ASSERT_NE(play, nullptr);
    r->tap(play->x, play->y);
    leave(*r, "rm_logo", 60, false);
    EXPECT_EQ(g.screen(), "rm_cinematic");
    leave(*r, "rm_cinematic", 4000, true);
    settle(*r);
    ASSERT_EQ(g.screen(), "rm_questions");
    // The tutorial offer: No leads on to the heroes (the buttons fade in first).
    r->frames(60);
    obj_no* no = g.first<obj_no>();
    ASSERT_NE(no, nullptr);
    r->tap(no->x, no->y);
    leave(*r, "rm_questions", 120, false);
    EXPECT_EQ(g.screen(), "rm_heroes");
}

TEST(Transitions, LaterStartGoesFromTheStartButtonStraightToTheMap) {
    std::string dir = test_folder("flow_later");
    {
        auto r = game_in_folder(dir, 4);
        Game& g = r->game();
        r->frames(2);
        g.gs.tutorial = 35;
        g.gs.cinema = 1;
        g.gs.levelcomplete[1] = 1;
        scr_savegame(g);
    }
    auto r = game_in_folder(dir, 4);
    Game& g = r->game();
    r->frames(2);
    obj_play* play = g.first<obj_play>();
    ASSERT_NE(play, nullptr);
    r->tap(play->x, play->y);
    std::vector<std::string> seen;
    for (int i = 0; i < 120 && g.screen() != "rm_levels"; ++i) {
        r->frames(1);
        if (seen.empty() || seen.back() != g.screen()) seen.push_back(g.screen());
    }
    EXPECT_EQ(g.screen(), "rm_levels");
    EXPECT_EQ(g.gs.load, 0) << "the start-up shortcuts end on the map";
    // Passing through the cinematic, question and hero screens takes no input.
    for (const auto& s : seen)
        EXPECT_TRUE(s == "rm_logo" || s == "rm_cinematic" || s == "rm_questions" ||
                    s == "rm_heroes" || s == "rm_levels")
            << s;
}

// Every screen has one display controller: two would fit the canvas and
// scroll the backdrop twice each frame.
TEST(Transitions, EachScreenPlacesOneDisplayController) {
    for (const char* room : {"rm_logo", "rm_heroes", "rm_levels", "rm_play", "rm_rewards",
                             "rm_shop", "rm_config", "rm_cardsinfo", "rm_runend", "rm_records"}) {
        SCOPED_TRACE(room);
        auto r = fresh_game("flow_control", 4);
        Game& g = r->game();
        r->frames(2);
        g.gs.tutorial = 35;
        g.goto_screen_now(room);
        r->frames(2);
        EXPECT_EQ(g.count<obj_control>(), 1);
    }
}

TEST(Transitions, EscapeTakesEveryScreensWayBack) {
    struct Case {
        const char* from;
        const char* to;
    } cases[] = {
        {"rm_heroes", "rm_levels"},  {"rm_cardsinfo", "rm_levels"}, {"rm_config", "rm_levels"},
        {"rm_credits", "rm_levels"}, {"rm_rewards", "rm_levels"},   {"rm_rewardview", "rm_rewards"},
        {"rm_shop", "rm_heroes"},    {"rm_runend", "rm_heroes"},    {"rm_info", "rm_cardsinfo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        auto r = fresh_game("flow_escape", 4);
        Game& g = r->game();
        r->frames(2);
        g.gs.load = 0;
        g.gs.level = 5;
        g.gs.roomgo = "rm_cardsinfo";
        g.goto_screen_now(c.from);
        r->frames(40); // the screen settles (panels in, counters shown)
        // Each Escape first closes what is open (help messages), then goes back.
        for (int k = 0; k < 4 && g.screen() == c.from; ++k) {
            std::string err;
            std::ostringstream out;
            ASSERT_TRUE(r->run_line("key escape", out, err));
            for (int i = 0; i < 60 && g.screen() == c.from; ++i) r->frames(1);
        }
        EXPECT_EQ(g.screen(), c.to);
    }
}
