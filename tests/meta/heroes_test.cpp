// The hero screen: the row, buying and choosing heroes, their rings and
// attributes, the long press to the hero sheet and the way the screen opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/ini.h"
#include "meta/heroes.h"
#include "meta/obj_herspace.h"
#include "meta_fixture.h"

namespace {

// Plays the hero screen through real taps and checks the game state, save file, logs and sounds
// that follow. Each test opens a game in a folder of its own, sets up owned heroes by writing to
// buy[] directly, then taps cards by number; tap_hero slides the row first when the card is not
// fully shown. Sounds are drained by each reading, so a check sees just those played since the
// previous one. A tap on an unowned hero buys it, and a further tap chooses it.
std::unique_ptr<ScriptRunner> heroes(const std::string& name, double coins, bool keep = false) {
    return meta_game("heroes_" + name, "rm_heroes", coins, keep);
}

} // namespace

TEST(HeroChoice, SwitchingAwayAndBackRestoresEachHerosRings) {
    auto r = heroes("rings", 0);
    Game& g = r->game();
    GameState& s = g.gs;
    // Marks both heroes as owned, so the taps below choose them; with 0 coins they could not be
    // bought.
    s.buy[38] = s.buy[40] = 1;
    s.ring[1] = 15, s.ring[2] = 5, s.ring[3] = 50;

    tap_hero(*r, 38);
    EXPECT_EQ(s.hero[0], "spr_assasin");
    EXPECT_EQ(s.ring[1] + s.ring[2] + s.ring[3], 0); // the assassin has none yet
    s.ring[2] = 25;                                  // bought for the assassin
    // Goes through a third hero before returning, so the rings must come from storage kept per
    // hero and not from a single "previous hero" slot.
    tap_hero(*r, 40);
    EXPECT_EQ(s.hero[0], "spr_wizard");
    tap_hero(*r, 36);
    EXPECT_EQ(s.hero[0], "spr_warrior");
    EXPECT_EQ(s.ring[1], 15);
    EXPECT_EQ(s.ring[2], 5);
    EXPECT_EQ(s.ring[3], 50);
    tap_hero(*r, 38);
    EXPECT_EQ(s.ring[2], 25);
    EXPECT_EQ(s.ring[1], 0);

    // Each hero's rings wait in its own section of the save file.
    eng::IniFile save(g.save_path("save.ini"));
    // The fallback of -1 tells a stored 0 from a missing key. That matters for the wizard below,
    // whose section must exist although it never had a ring.
    EXPECT_EQ(save.read_real("spr_warrior", "ring3", -1), 50);
    EXPECT_EQ(save.read_real("spr_wizard", "ring1", -1), 0);
    EXPECT_EQ(save.read_string("data", "hero", ""), "spr_assasin");
}

TEST(HeroChoice, ChoosingLoadsTheHerosAttributesAndSaves) {
    auto r = heroes("attributes", 0);
    Game& g = r->game();
    GameState& s = g.gs;
    s.buy[42] = 1;
    s.maxlife = 99; // grown in an earlier run; a new hero starts from its own
    tap_hero(*r, 42);
    // The expected numbers come from the same data file the game uses, so tuning a hero's
    // attributes does not break this test.
    const eng::IniFile& a = g.data_ini("atributes.ini");
    EXPECT_EQ(s.maxlife, a.read_real("spr_heavy", "life", 0));
    EXPECT_EQ(s.maxshield, a.read_real("spr_heavy", "shield", 0));
    EXPECT_EQ(s.maxmana, a.read_real("spr_heavy", "mana", 0));
    EXPECT_EQ(s.maxmaxlife, a.read_real("spr_heavy", "maxlife", 0));
    EXPECT_EQ(s.lifeadd, a.read_real("spr_heavy", "lifeadd", 0));
    EXPECT_EQ(s.critical, a.read_real("spr_heavy", "criticalchance", 0));
    EXPECT_EQ(s.selection, -1);
    auto played_now = sounds(*r);
    EXPECT_TRUE(played(played_now, "s_reward"));
    // A new IniFile reads the save from disk, which shows that the choice was written and not just
    // held in memory.
    EXPECT_EQ(eng::IniFile(g.save_path("save.ini")).read_string("data", "hero", ""), "spr_heavy");
}

TEST(HeroChoice, TheCurrentHeroRefusesButRestartsTheBars) {
    auto r = heroes("current", 0);
    Game& g = r->game();
    // Gives the bars time to grow past 100, so that a restart from 0 can be told from a bar that
    // never grew.
    r->frames(60);
    auto* panel = g.first<obj_herspace>();
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->bar1, 100);
    // A full copy, not a reference; otherwise the comparisons below would check the state against
    // itself.
    GameState before = g.gs;
    tap_hero(*r, 36);
    EXPECT_TRUE(played(sounds(*r), "s_error"));
    EXPECT_LT(panel->bar1, 15); // grown again from 0 for a frame
    EXPECT_EQ(g.gs.hero[0], before.hero[0]);
    EXPECT_EQ(g.gs.maxlife, before.maxlife);
    EXPECT_EQ(g.gs.coins, before.coins);
}

TEST(HeroPurchase, BuysWithEnoughCoinsAndNeverChooses) {
    auto r = heroes("buy", 200);
    Game& g = r->game();
    GameState& s = g.gs;
    // Clears what opening the screen may have logged, so the counts of 1 below belong to this
    // purchase.
    g.achievement_log.clear();
    g.analytics_log.clear();
    tap_hero(*r, 38); // 150
    EXPECT_EQ(s.buy[38], 1);
    // 200 - 150 = 50, which is then too little for the next hero at 250.
    EXPECT_EQ(s.coins, 50);
    EXPECT_EQ(s.hero[0], "spr_warrior");
    EXPECT_TRUE(played(sounds(*r), "s_reward"));
    EXPECT_EQ(log_count(g.achievement_log, R"("call":"increment","id":38,"by":1)"), 1);
    EXPECT_EQ(log_count(g.analytics_log, R"("flow":"sink","currency":"Coins","amount":150)"), 1);

    tap_hero(*r, 39); // 250: too dear now
    EXPECT_EQ(s.buy[39], 0);
    EXPECT_EQ(s.coins, 50);
    EXPECT_TRUE(played(sounds(*r), "s_error"));
}

TEST(HeroPurchase, TheSixthHeroUnlocksTheWholeStableInTheSameTap) {
    auto r = heroes("sixth", 900);
    Game& g = r->game();
    GameState& s = g.gs;
    // With the warrior owned from the start these make five, so the tap on 43 buys the sixth.
    for (int c : {38, 39, 40, 42}) s.buy[c] = 1;
    // hero_card only finds a card and does not move the row, so the card must be slid into view
    // before the direct tap below.
    bring_into_view(*r, 43);
    g.achievement_log.clear();
    obj_herochoose* master = hero_card(g, 43);
    r->tap(master->x, master->y);
    EXPECT_EQ(s.buy[43], 1);
    EXPECT_EQ(s.coins, 0);
    EXPECT_EQ(log_count(g.achievement_log, R"("id":29)"), 1);
    EXPECT_EQ(s.hero[0], "spr_warrior");
}

TEST(HeroPurchase, IsKeptWhenTheGameIsClosedRightAfter) {
    {
        auto r = heroes("kept", 400);
        tap_hero(*r, 40);
        ASSERT_EQ(r->game().gs.buy[40], 1);
        // The game ends and the scope then destroys the runner, so the second game opens the
        // folder with nothing of the first still in memory.
        r->game().end_game();
    }
    // keep = true reuses the folder without emptying it, and negative coins tell meta_game to
    // leave the loaded amount alone. The 0 coins below are thus the saved rest of 400 - 400.
    auto r = heroes("kept", -1, true);
    EXPECT_EQ(r->game().gs.buy[40], 1);
    EXPECT_EQ(r->game().gs.coins, 0);
}

TEST(HeroPurchase, CoinsNeverGoBelowZeroHoweverFastTheTaps) {
    auto r = heroes("fast", 160);
    Game& g = r->game();
    obj_herochoose* c = hero_card(g, 38);
    for (int i = 0; i < 6; ++i) {
        // Press and release in the same frame, again and again.
        g.input().pointer_move(c->x, c->y);
        g.input().button_down(eng::Button::primary);
        g.input().button_up(eng::Button::primary);
        r->frames(1);
    }
    // 160 - 150 = 10; a second charge would have taken the coins to -140.
    EXPECT_EQ(g.gs.coins, 10); // bought once; the later taps choose it
    EXPECT_EQ(g.gs.buy[38], 1);
}

TEST(HeroPurchase, AHeroWithoutAPriceIsFree) {
    // A data folder whose card data have no price for the ranger.
    namespace fs = std::filesystem;
    std::string data = test_folder("meta_heroes_free_data");
    // This game is opened only to learn where the data folder is. The price is deleted from a
    // copy, so the other tests keep the real data.
    auto r0 = heroes("free_probe", 0);
    for (auto& e : fs::directory_iterator(r0->game().data_dir()))
        fs::copy(e.path(), data + "/" + e.path().filename().string(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    r0.reset();
    eng::IniFile stats(data + "/stats.ini");
    stats.key_delete("spr_ranger", "price");
    ASSERT_TRUE(stats.save());

    auto o = game_options(test_folder("meta_heroes_free"), 14);
    // The folder must be set before the runner is built. meta_game takes no options, so its
    // opening steps are repeated by hand here.
    o.game.data_dir = data;
    ScriptRunner r(o);
    Game& g = r.game();
    r.frames(1);
    g.gs.load = 0;
    g.gs.coins = 0;
    g.goto_screen_now("rm_heroes");
    r.frames(2);
    EXPECT_EQ(hero_price(g, 39), 0);
    tap_hero(r, 39);
    EXPECT_EQ(g.gs.buy[39], 1);
    EXPECT_EQ(g.gs.coins, 0);
}

TEST(HeroRow, ArrowsStepThroughFourPositionsAndStopAtTheEnds) {
    auto r = heroes("row", 0);
    Game& g = r->game();
    // Lists the fully shown cards as text, with a space after each number; the expected strings
    // end in a space for that reason.
    auto visible = [&] {
        std::string v;
        for (auto* c : g.all<obj_herochoose>())
            if (c->fully_visible()) v += std::to_string(int(c->card)) + " ";
        return v;
    };
    EXPECT_EQ(visible(), "36 38 39 ");
    // The last two entries are equal: the fourth tap finds the row at its end and must not move
    // it.
    const char* forward[] = {"38 39 40 ", "39 40 42 ", "40 42 43 ", "40 42 43 "};
    for (const char* want : forward) {
        r->tap(890, 430);
        r->frames(40);
        EXPECT_EQ(visible(), want);
    }
    EXPECT_EQ(g.gs.canmov, 4);
    r->tap(70, 430);
    r->frames(40);
    EXPECT_EQ(visible(), "39 40 42 ");
    // A second tap while the row still slides is ignored.
    r->tap(70, 430);
    r->tap(70, 430);
    r->frames(40);
    // The row stood at 4, the first tap back made it 3, and the quick pair counts once, giving 2.
    // Had both counted, it would be 1.
    EXPECT_EQ(g.gs.canmov, 2);
}

TEST(HeroRow, OnlyAFullyShownCardTakesATap) {
    auto r = heroes("edge", 500);
    Game& g = r->game();
    obj_herochoose* wizard = hero_card(g, 40); // at x 928, faded at the edge
    ASSERT_FALSE(wizard->fully_visible());
    EXPECT_LT(wizard->alpha, 0.2);
    // Lands at x 888, inside the screen but on the faded card. The 500 coins would cover its price
    // of 400, so lack of money cannot be what stops the purchase.
    r->tap(wizard->x - 40, wizard->y);
    EXPECT_EQ(g.gs.buy[40], 0);
    EXPECT_EQ(g.gs.coins, 500);
}

TEST(HeroLongPress, ChoosesTheHeroAndOpensItsSheet) {
    auto r = heroes("long", 0);
    Game& g = r->game();
    g.gs.buy[39] = 1;
    obj_herochoose* ranger = hero_card(g, 39);
    std::string name = ranger->name;
    std::string err;
    // Holds at 704, 430, where the third card of the opening row stands, for 31 frames: just past
    // the thirty that separate a tap from a long press.
    r->run_line("hold 704 430 31", std::cout, err);
    EXPECT_EQ(g.gs.hero[0], "spr_ranger");
    r->frames(30);
    EXPECT_EQ(g.screen(), "rm_info");
    EXPECT_EQ(g.gs.info, 39);
    EXPECT_EQ(g.gs.iname, name);
    EXPECT_EQ(g.gs.skillsinfo, 1);
    EXPECT_EQ(g.gs.effectcaptype, "");
    EXPECT_EQ(g.gs.roomgo, "rm_heroes");
    EXPECT_TRUE(g.screen_suspended("rm_heroes"));
}

TEST(HeroLongPress, AReleaseBeforeThirtyFramesIsATap) {
    auto r = heroes("short", 0);
    Game& g = r->game();
    g.gs.buy[39] = 1;
    std::string err;
    // 20 frames stay under the limit, so the release counts as a tap; the 40 frames after it would
    // give a wrongly opened sheet time to appear.
    r->run_line("hold 704 430 20", std::cout, err);
    r->frames(40);
    EXPECT_EQ(g.screen(), "rm_heroes");
    EXPECT_EQ(g.gs.hero[0], "spr_ranger"); // chosen by the tap
}

TEST(HeroScreenOpening, AfterADeathTheRunIsClearedBeforeAnythingIsDrawn) {
    auto r = meta_game("heroes_death", "rm_shop", 70);
    Game& g = r->game();
    GameState& s = g.gs;
    s.life = 0;
    s.world = 2;
    s.levelcomplete[5] = 1;
    s.creatkill = 4;
    s.maxsword = 3;
    // No frame is run after this call, so the checks below see what the opening itself did. The
    // values set above all differ from those of a fresh run.
    g.goto_screen_now("rm_heroes");
    EXPECT_EQ(s.world, 0);
    EXPECT_EQ(s.levelcomplete[5], 0);
    EXPECT_EQ(s.levelcomplete[0], 1);
    EXPECT_EQ(s.creatkill, 0);
    EXPECT_EQ(s.maxsword, 0);
    EXPECT_EQ(s.life, 50);
    EXPECT_EQ(s.coins, 70);
    EXPECT_EQ(s.selection, -1);
}

TEST(HeroScreenOpening, AtStartUpWithALevelWonItPassesOnWithoutTakingInput) {
    auto r = meta_game("heroes_pass", "rm_shop", 500);
    Game& g = r->game();
    GameState& s = g.gs;
    s.load = 1;
    s.levelcomplete[1] = 1;
    s.world = 1;
    g.goto_screen_now("rm_heroes");
    EXPECT_EQ(s.world, 1); // the run goes on: no reset
    // Pressed and released on the assassin within the one frame shown.
    g.input().pointer_move(480, 430);
    g.input().button_down(eng::Button::primary);
    g.input().button_up(eng::Button::primary);
    // The press and release are already queued when these frames start. With 500 coins the
    // assassin could be bought for 150, so unchanged coins mean that the input was not taken.
    r->frames(2);
    EXPECT_EQ(g.screen(), "rm_levels");
    EXPECT_EQ(s.buy[38], 0);
    EXPECT_EQ(s.coins, 500);
}

TEST(HeroScreenOpening, ARestartConfirmedFromLevelZeroStartsTheGameAgain) {
    auto r = meta_game("heroes_retry", "rm_shop", 30);
    Game& g = r->game();
    g.gs.retry = 1;
    g.gs.world = 3;
    // The screen changes to rm_logo within this one call, so the checks need no frames in between.
    g.goto_screen_now("rm_heroes");
    EXPECT_EQ(g.screen(), "rm_logo");
    EXPECT_EQ(g.gs.retry, 0);
    EXPECT_EQ(g.gs.world, 0);
    EXPECT_EQ(g.gs.coins, 30); // saved by the reset, loaded again
}
