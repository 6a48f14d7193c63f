// Every screen of the game exists, and the ones not built yet lead on.
#include <gtest/gtest.h>

#include "engine/screen.h"
#include "test_game.h"

namespace {

std::unique_ptr<ScriptRunner> game_in(const std::string& name) {
    return fresh_game("pages_" + name, 2);
}

} // namespace

TEST(Screens, EveryScreenOfTheGameIsRegistered) {
    for (const char* s : {"rm_logo", "rm_cinematic", "rm_questions", "rm_heroes", "rm_levels",
                          "rm_events", "rm_rewards", "rm_rewardview", "rm_shop", "rm_info",
                          "rm_cardsinfo", "rm_config", "rm_runend", "rm_credits"})
        EXPECT_NE(eng::find_screen(s), nullptr) << s;
}

TEST(Screens, PagesNotBuiltYetLeadOn) {
    struct Case {
        const char* from;
        const char* to; // where the first button of the page leads
    } cases[] = {{"rm_rewards", "rm_levels"}, {"rm_rewardview", "rm_rewards"},
                 {"rm_shop", "rm_heroes"},    {"rm_cardsinfo", "rm_levels"},
                 {"rm_config", "rm_levels"},  {"rm_credits", "rm_levels"}};
    for (auto& c : cases) {
        auto r = game_in("lead");
        Game& g = r->game();
        g.gs.load = 0;
        g.goto_screen_now(c.from);
        if (g.screen() != c.from) continue; // built for real meanwhile and moved on
        bool page = false;
        for (auto* e : g.entities()) page |= std::string(e->kind()) == "obj_placeholder_button";
        if (!page) continue; // the real screen replaced the page
        r->tap(480, 800);
        r->frames(30);
        EXPECT_EQ(g.screen(), c.to) << c.from;
    }
}

TEST(Screens, InformationPageReturnsWhereItCameFrom) {
    auto r = game_in("info");
    Game& g = r->game();
    g.gs.roomgo = "rm_heroes";
    g.gs.load = 0;
    g.goto_screen_now("rm_info");
    bool page = false;
    for (auto* e : g.entities()) page |= std::string(e->kind()) == "obj_placeholder_button";
    if (!page) GTEST_SKIP() << "the information screen is built";
    r->tap(480, 800);
    r->frames(2);
    EXPECT_EQ(g.screen(), "rm_heroes");
}
