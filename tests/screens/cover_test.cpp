// The screen transition cover: fade out, screen change, act banner, fade in.
#include <gtest/gtest.h>

#include "screens/obj_golev.h"
#include "screens/obj_helpmsj.h"
#include "test_game.h"

namespace {

std::unique_ptr<ScriptRunner> game_in(const std::string& name, const std::string& lang = "en") {
    return fresh_game("cover_" + name, 5, lang);
}

// A stand-in for the flying coin, found by its kind name.
class fake_coin : public GameEntity {
  public:
    const char* kind() const override { return flying_coin_kind; }
};

} // namespace

TEST(Cover, FirstMapVisitShowsTheActBannerFor30Frames) {
    auto r = game_in("banner");
    Game& g = r->game();
    double canmv = -1;
    int holds = 0;
    map_canmv_hook() = [&](Game&, double v) {
        canmv = v;
        if (v == 0) ++holds;
    };
    obj_golev& c = go_to_screen(g, "rm_levels");
    EXPECT_EQ(&go_to_screen(g, "rm_heroes", 255), &c); // a second cover has no effect
    EXPECT_EQ(c.level, "rm_levels");
    EXPECT_EQ(c.worldname, "#Forest entrance");
    // Fading out: ten steps of 0.1, then the change.
    int frames = 0;
    while (g.screen() != "rm_levels" && frames < 100) r->frames(1), ++frames;
    EXPECT_EQ(frames, 11);
    ASSERT_EQ(g.count<obj_golev>(), 1);
    obj_golev* cv = cover(g);
    EXPECT_EQ(cv->golev, 0);
    EXPECT_GE(cv->aph, 1 - 1e-9);
    // The banner, on a fully opaque cover.
    EXPECT_EQ(cv->banner(), "Act 1#Forest entrance");
    int banner_frames = 0;
    while (cv->worldcap > 0) {
        r->frames(1);
        ++banner_frames;
        EXPECT_GE(cv->aph, 1 - 1e-9);
        EXPECT_EQ(canmv, banner_frames < 30 ? 0 : 1);
    }
    EXPECT_EQ(banner_frames, 30);
    EXPECT_EQ(g.gs.worldvisited[0], 1);
    // Then the help message on level colours, dark, at the middle of the map.
    obj_helpmsj* help = nullptr;
    for (auto* m : g.all<obj_helpmsj>())
        if (m->en == "Each level color have# a diferent gamemode") help = m;
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->dark, 1);
    EXPECT_EQ(help->tail, 0);
    EXPECT_EQ(help->xstart, 480);
    EXPECT_EQ(help->ystart, 570);
    // Then the fade in: ten steps and the cover is gone.
    int fade = 0;
    while (g.exists<obj_golev>() && fade < 100) r->frames(1), ++fade;
    EXPECT_EQ(fade, 10);
    EXPECT_EQ(canmv, 1);

    // Later visits of the same act show no banner.
    go_to_screen(g, "rm_heroes");
    r->frames(40);
    ASSERT_FALSE(g.exists<obj_golev>());
    go_to_screen(g, "rm_levels");
    int total = 0;
    bool banner = false;
    while (g.exists<obj_golev>() && total < 200) {
        r->frames(1);
        ++total;
        if (auto* c2 = cover(g)) banner |= c2->worldcap < 45;
    }
    EXPECT_FALSE(banner);
    EXPECT_EQ(total, 21);
    map_canmv_hook() = nullptr;
}

TEST(Cover, BannerNamesByActCycleAndLanguage) {
    struct Case {
        int world, ng, lang;
        const char* banner;
    } cases[] = {
        {0, 0, 1, "Act 1#Forest entrance"},       {1, 1, 1, "Act 2#The obscure passage#NG+1"},
        {0, 1, 1, "Act 1#Forest entrance#NG+1"},  {2, 0, 0, "Acto 3#Campos de la magia"},
        {3, 3, 0, "Acto 4#La zona perdida#NJ+3"}, {3, 2, 1, "Act 4#The doom zone#NG+2"}};
    for (auto& c : cases) {
        auto r = game_in("names");
        Game& g = r->game();
        g.gs.world = c.world;
        g.gs.ng = c.ng;
        g.gs.lang = c.lang;
        EXPECT_EQ(fade_in_cover(g).banner(), c.banner);
    }
}

TEST(Cover, AfterTheLastBossTheNewCycleBannerHasThreeLines) {
    auto r = game_in("ng");
    Game& g = r->game();
    g.goto_screen_now("rm_levels");
    r->frames(60); // the first banner comes and goes
    ASSERT_FALSE(g.exists<obj_golev>());
    // The next cycle begins: act 0 again, the banners due again.
    g.gs.world = 0;
    g.gs.ng = 1;
    for (int i = 0; i < 4; ++i) g.gs.worldvisited[i] = 0;
    obj_golev& c = fade_in_cover(g);
    EXPECT_EQ(c.aph, 1);
    EXPECT_EQ(c.golev, 0);
    r->frames(1);
    EXPECT_LT(c.worldcap, 45);
    EXPECT_EQ(c.banner(), "Act 1#Forest entrance#NG+1");
}

TEST(Cover, WaitsWhileCoinsFly) {
    auto r = game_in("coins");
    Game& g = r->game();
    auto& coin = g.create<fake_coin>(100, 100);
    r->frames(1);
    go_to_screen(g, "rm_heroes");
    r->frames(3);
    EXPECT_EQ(cover(g)->aph, 0);
    coin.destroy();
    r->frames(3);
    EXPECT_NEAR(cover(g)->aph, 0.3, 1e-9);
    auto& coin2 = g.create<fake_coin>(100, 100);
    r->frames(30);
    EXPECT_NEAR(cover(g)->aph, 0.3, 1e-9); // partly faded, waiting
    EXPECT_EQ(g.screen(), "rm_logo");
    coin2.destroy();
    r->frames(20);
    EXPECT_EQ(g.screen(), "rm_heroes");
}

TEST(Cover, RemovesItselfOnTheInformationScreen) {
    auto r = game_in("info");
    Game& g = r->game();
    go_to_screen(g, "rm_info");
    r->frames(11);
    EXPECT_EQ(g.screen(), "rm_info");
    r->frames(1);
    EXPECT_FALSE(g.exists<obj_golev>());
}

TEST(Cover, DataEraseRestartsTheGame) {
    auto r = game_in("restart");
    Game& g = r->game();
    g.gs.coins = 500; // not saved: lost by the restart
    g.gs.restart = 2;
    go_to_screen(g, "rm_logo");
    r->frames(12);
    EXPECT_EQ(g.screen(), "rm_logo");
    EXPECT_EQ(g.gs.coins, 0);
    EXPECT_EQ(g.gs.restart, 0);
    EXPECT_FALSE(g.exists<obj_golev>());
    EXPECT_FALSE(g.restart_requested());
}
