// The ways out of the hero screen and the shop, and the shop's hints.
#include <gtest/gtest.h>

#include "engine/ini.h"
#include "meta_fixture.h"
#include "screens/help_msj.h"
#include "screens/obj_back.h"
#include "screens/obj_golev.h"

TEST(HeroScreenWays, BackGoesToTheMapAndCountsTheHeroUsed) {
    auto r = meta_game("ways_back", "rm_heroes", 0);
    Game& g = r->game();
    g.gs.buy[42] = 1;
    tap_hero(*r, 42);
    // Cleared after the hero is chosen, so the one entry expected below has to be logged on the
    // way out through the back button.
    g.analytics_log.clear();
    obj_back* b = g.first<obj_back>();
    ASSERT_NE(b, nullptr);
    r->tap(b->x, b->y);
    r->frames(30);
    EXPECT_EQ(g.screen(), "rm_levels");
    EXPECT_EQ(
        log_count(
            g.analytics_log,
            R"("flow":"source","currency":"Herouses","amount":1,"type":"CHeroes","item":"Heavy")"),
        1);
}

// Two ways of leaving are compared: the hero sheet lets the hero screen resume, while the shop
// drops it, so that coming back builds it anew and resets the run.
TEST(HeroScreenWays, TheShopAndBackStartAFreshHeroScreen) {
    auto r = meta_game("ways_shop", "rm_heroes", 0);
    Game& g = r->game();
    g.gs.buy[39] = 1;
    // Back from the hero sheet, the screen resumes; the shop leaves it for good.
    std::string err;
    r->run_line("hold 704 430 31", std::cout, err);
    r->frames(30);
    // The long press has to open the hero sheet; stopping here also catches a script line that
    // failed, as err is not looked at.
    ASSERT_EQ(g.screen(), "rm_info");
    g.goto_screen_now("rm_heroes");
    EXPECT_TRUE(g.first<obj_herochoose>() != nullptr);
    r->tap(480, 1168);
    r->frames(30);
    ASSERT_EQ(g.screen(), "rm_shop");
    // Once the screen is no longer suspended, the next visit cannot resume it. The world going
    // from 2 back to 0 below confirms the fresh start.
    EXPECT_FALSE(g.screen_suspended("rm_heroes"));
    g.gs.world = 2; // a run begun meanwhile is reset when the hero screen opens again
    obj_back* b = g.first<obj_back>();
    r->tap(b->x, b->y);
    r->frames(30);
    EXPECT_EQ(g.screen(), "rm_heroes");
    EXPECT_EQ(g.gs.world, 0);
}

TEST(ShopWays, BackLeadsIntoTheLevelAfterTheMerchant) {
    struct Case {
        double goshop;
        const char* to;
    } cases[] = {{0, "rm_heroes"}, {1, "rm_play"}};
    for (const Case& c : cases) {
        auto r = meta_game("ways_shop_back", "rm_shop", 0);
        Game& g = r->game();
        // Set while the shop is already open, so the back button has to go by the value at the
        // time of the tap.
        g.gs.goshop = c.goshop;
        obj_back* b = g.first<obj_back>();
        ASSERT_NE(b, nullptr);
        // A first visit opens hints, as the next test shows, so they are closed and given a few
        // frames to go before the button is tapped.
        help_msj_close_all(g);
        r->frames(10);
        r->tap(b->x, b->y);
        r->frames(30);
        EXPECT_EQ(g.screen(), c.to);
    }
}

TEST(ShopWays, ItsTwoHintsShowOnceAtTheItemsAndTheRings) {
    auto r = meta_game("ways_hints", "rm_shop", 0);
    Game& g = r->game();
    // Hints are looked up by their text, so these strings must match the shop's exactly, down to
    // the trailing space.
    const char* items = "Items can be used at any time game";
    const char* rings = "Rings generate permanent effects for all games#(only on selected hero) ";
    // Both already count as seen while a hint is still open, so being seen does not depend on the
    // player closing it.
    EXPECT_TRUE(help_msj_seen(g, items));
    EXPECT_TRUE(help_msj_seen(g, rings));
    EXPECT_TRUE(help_msj_open(g));
    help_msj_close_all(g);
    r->frames(30);
    // Leaving and entering again gives the shop a second chance to open its hints; none may be
    // open a few frames later.
    g.goto_screen_now("rm_heroes");
    g.goto_screen_now("rm_shop");
    r->frames(5);
    EXPECT_FALSE(help_msj_open(g));
}
