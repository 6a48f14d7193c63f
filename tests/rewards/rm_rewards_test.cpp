// The rewards screen as a player meets it: the level-up choice, the chests,
// picking and confirming a reward, the key purchase and the way on.
#include <gtest/gtest.h>

#include "engine/ini.h"
#include "rewards/reward_rules.h"
#include "rewards_fixture.h"
#include "screens/help_msj.h"
#include "screens/obj_back.h"
#include "screens/obj_golev.h"

using rewards_test::Screen;

TEST(LevelUp, ChoicesRaiseTheirAttributeAndLeave) {
    struct Case {
        int choice;
        std::function<double(const GameState&)> field;
        double after;
    } cases[] = {
        {1, [](auto& s) { return s.maxlife; }, 40}, {2, [](auto& s) { return s.maxshield; }, 20},
        {3, [](auto& s) { return s.maxmana; }, 20}, {4, [](auto& s) { return s.maxsword; }, 1},
        {5, [](auto& s) { return s.maxaxe; }, 1},
    };
    for (auto& c : cases) {
        Screen t("choice");
        t.open([](GameState& s) { s.lastupgrade = 0; });
        t.choose(c.choice);
        EXPECT_EQ(c.field(t.s()), c.after) << c.choice;
        EXPECT_EQ(t.s().lastupgrade, c.choice);
        EXPECT_EQ(t.s().upclick, 1);
        EXPECT_EQ(t.plays("s_reward"), 1);
        EXPECT_EQ(t.icon(c.choice)->stars, 1);
        // A second choice on the same visit does nothing.
        t.choose(c.choice == 1 ? 2 : 1);
        EXPECT_EQ(t.s().lastupgrade, c.choice);
        t.r->frames(60);
        EXPECT_EQ(t.g().screen(), "rm_levels") << c.choice;
    }
}

TEST(LevelUp, RepeatedAttributeIsRefusedWithTheWarning) {
    Screen t("repeat");
    t.open([](GameState& s) { s.lastupgrade = 1; });
    t.choose(1);
    EXPECT_EQ(t.s().maxlife, 30);
    EXPECT_EQ(t.s().mssj, 1);
    EXPECT_EQ(t.plays("s_error"), 1);
    t.r->frames(26);
    EXPECT_EQ(t.s().mssj, 0);
    // Another attribute is still free, and the next visit may take health again.
    t.choose(2);
    EXPECT_EQ(t.s().lastupgrade, 2);
    t.r->frames(60);
    t.open();
    t.choose(1);
    EXPECT_EQ(t.s().maxlife, 40);
}

TEST(LevelUp, CappedChoicesAreRefusedSilently) {
    struct Case {
        int choice;
        std::function<void(GameState&)> cap;
    } cases[] = {
        {1, [](GameState& s) { s.maxlife = s.maxmaxlife; }},
        {2, [](GameState& s) { s.maxshield = s.maxmaxshield; }},
        {3, [](GameState& s) { s.maxmana = s.maxmaxmana + 3; }},
        {4, [](GameState& s) { s.maxsword = 4; }},
        {5, [](GameState& s) { s.maxaxe = 4; }},
    };
    for (auto& c : cases) {
        Screen t("capped");
        t.open(c.cap);
        t.choose(c.choice);
        EXPECT_EQ(t.s().upclick, 0) << c.choice;
        EXPECT_EQ(t.s().mssj, 0) << c.choice;
        EXPECT_EQ(t.plays("s_error"), 0) << c.choice;
    }
}

TEST(LevelUp, RaiseMayPassTheCeilingByLessThanAStep) {
    Screen t("pass");
    t.open([](GameState& s) { s.maxlife = 115; });
    t.choose(1);
    EXPECT_EQ(t.s().maxlife, 125);
}

TEST(LevelUp, WeaponUpgradesWaitForTheThirdLevel) {
    Screen t("weapons");
    t.open([](GameState& s) { s.levelreward[3] = 0; });
    EXPECT_EQ(t.icon(4), nullptr);
    EXPECT_EQ(t.icon(5), nullptr);
    EXPECT_NE(t.icon(1), nullptr);
    t.open([](GameState& s) { s.levelreward[3] = 1; });
    EXPECT_NE(t.icon(4), nullptr);
}

TEST(LevelUp, WayOnFollowsTheLevelWon) {
    struct Case {
        double level, world, ng, bossp;
        const char* to;
    } cases[] = {
        {14, 0, 0, 2, "rm_cinematic"},                                  // the act's last boss
        {28 + 56, 1, 1, 12, "rm_cinematic"}, {7, 0, 0, 1, "rm_levels"}, // the first boss of the act
        {14, 0, 0, 0, "rm_levels"},                                     // node 14 as a normal level
        {5, 0, 0, 0, "rm_levels"},
    };
    for (auto& c : cases) {
        Screen t("wayon");
        t.open([&](GameState& s) {
            s.level = c.level, s.world = c.world, s.ng = c.ng, s.bossp = c.bossp;
            s.cinema = 1;
        });
        t.choose(2);
        for (int i = 0; i < 60 && t.g().screen() == "rm_rewards"; ++i) t.r->frames(1);
        EXPECT_EQ(t.g().screen(), c.to) << c.level << " " << c.bossp;
        if (std::string(c.to) == "rm_cinematic") {
            EXPECT_EQ(t.s().cinema, 2);
        }
    }
}

TEST(Chests, FirstScreenOfARunSellsOneKeyChests) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Screen t("first", seed);
        t.open([](GameState& s) { s.level = 1; });
        for (auto* c : t.chests()) EXPECT_EQ(c->price, 1) << seed;
    }
    // Later screens sell a gold chest now and then, never any other price.
    int gold = 0, all = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Screen t("later", seed);
        t.open();
        for (auto* c : t.chests()) {
            EXPECT_TRUE(c->price == 1 || c->price == 2);
            gold += c->price == 2;
            ++all;
            if (c->price == 2) {
                EXPECT_EQ(c->tint, eng::c_yellow);
            }
        }
    }
    EXPECT_GT(gold, 0);
    EXPECT_LT(gold, all);
}

TEST(Chests, ChestsExplainThemselvesOnce) {
    const char* first = "Each chest will cost you 1 key#and contain 4 rewards of#which you can "
                        "only choose 1";
    const char* gold = "Gold chests cost 2 keys#but guarantee you rare rewards";
    Screen t("explain");
    t.open([](GameState& s) { s.level = 1; });
    EXPECT_TRUE(help_msj_seen(t.g(), first));
    // A gold chest explains itself the first time one is offered.
    bool offered = false;
    for (std::uint64_t seed = 1; seed <= 20 && !offered; ++seed) {
        Screen u("explaingold", seed);
        u.open();
        bool has_gold = false;
        for (auto* c : u.chests()) has_gold |= c->price == 2;
        EXPECT_EQ(help_msj_seen(u.g(), gold), has_gold) << seed;
        EXPECT_FALSE(help_msj_seen(u.g(), first)) << seed;
        offered = has_gold;
    }
    EXPECT_TRUE(offered);
}

TEST(Chests, BackLeavesOnlyWhileNoChestIsOpen) {
    Screen t("back");
    t.open([](GameState& s) { s.item[4] = 1; });
    t.open_chest();
    t.tap(*t.g().first<obj_back>());
    EXPECT_EQ(t.plays("s_error"), 1);
    t.r->frames(30);
    EXPECT_EQ(t.g().screen(), "rm_rewards");
    t.pick(1);
    t.confirm();
    t.r->frames(30);
    EXPECT_EQ(t.s().upclick, 0); // no level-up choice taken
    t.tap(*t.g().first<obj_back>());
    for (int i = 0; i < 60 && t.g().screen() == "rm_rewards"; ++i) t.r->frames(1);
    EXPECT_EQ(t.g().screen(), "rm_levels");

    // After the act's last boss the back button leads to its closing story.
    Screen u("backboss");
    u.open([](GameState& s) {
        s.level = 14;
        s.bossp = 2;
    });
    u.tap(*u.g().first<obj_back>());
    for (int i = 0; i < 60 && u.g().screen() == "rm_rewards"; ++i) u.r->frames(1);
    EXPECT_EQ(u.g().screen(), "rm_cinematic");
}

TEST(Chests, TooFewKeysRefuseTheChest) {
    Screen t("fewkeys");
    t.open([](GameState& s) { s.item[4] = 1; });
    auto* c = t.chests().front();
    c->price = 2;
    t.tap(*c);
    EXPECT_EQ(t.s().item[4], 1);
    EXPECT_EQ(c->click, 0);
    EXPECT_EQ(t.plays("s_error"), 1);
    EXPECT_FALSE(t.g().exists<obj_reganim>());
}

TEST(Chests, GoldChestOffersOnlyRareCardsAndRerollsAudibly) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Screen t("gold", seed);
        t.open([](GameState& s) { s.item[4] = 2; });
        auto* c = t.chests().front();
        c->price = 2;
        t.tap(*c);
        // Watch each flying card's first roll before its gold timer fires.
        std::map<double, double> first;
        int rerolls = 0;
        for (int f = 0; f < 200 && first.size() < 4; ++f) {
            for (auto* a : t.g().all<obj_reganim>())
                if (!first.count(a->pos)) first[a->pos] = a->rare;
            for (auto& p : t.r->audio().take_plays()) rerolls += p.name == "s_reward";
            t.r->frames(1);
        }
        t.wait_landed();
        for (auto& p : t.r->audio().take_plays()) rerolls += p.name == "s_reward";
        int low = 0;
        for (auto& [pos, roll] : first) low += roll < 75;
        EXPECT_EQ(rerolls, low) << seed; // no sound when no roll needed another go
        EXPECT_EQ(t.s().item[4], 0);
        for (auto* card : t.cards()) EXPECT_GE(card->type, 3) << seed;
    }
}

TEST(Chests, CardsAreDealtFromThePoolsOfTheirRarity) {
    Screen t("pools");
    t.open([](GameState& s) {
        s.item[4] = 1;
        s.maxlife = s.maxmaxlife, s.maxshield = s.maxmaxshield, s.maxmana = s.maxmaxmana;
    });
    for (int i = 1; i <= 4; ++i) t.s().rare[i] = 10; // every card Common
    t.tap(*t.chests().front());
    // Common cards of a hero at every ceiling are item rewards.
    t.wait_landed();
    for (auto* c : t.cards()) {
        GameState probe = t.s();
        int code = int(c->img);
        EXPECT_EQ(c->type, rarity_of_roll(t.s().rare[int(c->pos)]));
        auto pool = reward_pool(probe, int(c->type) - 1);
        EXPECT_NE(std::find(pool.begin(), pool.end(), code), pool.end());
        EXPECT_EQ(c->p, double(pool.size()) - 1);
        if (c->type == 1) {
            EXPECT_TRUE(code == 0 || code == 2 || code == 4 || code == 6 || code == 7);
        }
        EXPECT_EQ(c->cap, reward_text(int(c->type), code).en);
    }
}

TEST(Chests, PickBackAndConfirmGrantOneRewardPerChest) {
    Screen t("pick");
    t.open([](GameState& s) { s.item[4] = 2; });
    auto chests = t.chests();
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_EQ(chests[0]->price, 1);
    chests[0]->price = chests[1]->price = 1;
    t.open_chest(chests[0]);
    EXPECT_EQ(t.s().item[4], 1);
    auto cards = t.cards();
    t.pick(2);
    EXPECT_EQ(cards[1]->clicked, 1);
    EXPECT_EQ(cards[0]->clicked, -1);
    auto* yes = t.g().first<obj_regyes>();
    EXPECT_EQ(yes->mode, cards[1]->type);
    EXPECT_EQ(yes->mode2, cards[1]->img);
    // Another card cannot be picked while one is.
    t.tap(cards[3]->tx, cards[3]->ty);
    EXPECT_EQ(cards[3]->clicked, -1);

    // Back: the cards return to their places, face up, to be picked again.
    t.tap(*t.g().first<obj_regno>());
    t.r->frames(40);
    for (auto* c : cards) {
        EXPECT_EQ(c->clicked, 0);
        EXPECT_EQ(c->x, c->tx);
        EXPECT_LT(c->xscale, 0);
    }
    t.pick(4);
    int rarity = int(cards[3]->type), code = int(cards[3]->img);
    t.confirm();
    EXPECT_EQ(reward_count(t.g(), rarity, code), 1);
    t.r->frames(60);
    // The opened chest is gone, the other is back; no card is left out.
    EXPECT_EQ(t.chests().size(), 1u);
    EXPECT_EQ(t.chests().front()->die, 0);
    for (auto* c : t.cards()) EXPECT_EQ(c->go, 0);
    EXPECT_EQ(t.g().first<obj_items>()->sel, 0);
    EXPECT_EQ(t.s().item[4], 1);
    // The saved profile holds the keys left and the reward.
    eng::IniFile save(t.g().save_path("save.ini"));
    EXPECT_EQ(save.read_real("items", "keys", -1), 1);
}

TEST(Chests, ConfirmingBeforeEveryCardIsDealtEndsTheChest) {
    // A card still waiting for its deal must not come out after the
    // confirmation and offer a second reward from the same chest.
    Screen t("early");
    t.open([](GameState& s) { s.item[4] = 1; });
    t.tap(*t.chests().front());
    auto cards = t.cards();
    for (int f = 0; f < 300 && cards[0]->alpha < 0.6; ++f) t.r->frames(1);
    ASSERT_EQ(cards[0]->snd, 0);
    t.tap(*cards[0]);           // picked on its way in: the buttons offer it all the same
    cards[3]->set_timer(0, 40); // a deal still to come when the player confirms
    t.r->frames(22);
    ASSERT_EQ(cards[3]->go, 0);
    t.confirm();
    EXPECT_EQ(t.s().item[4], 0);
    t.r->frames(120);
    for (auto* c : t.cards()) EXPECT_EQ(c->go, 0);
}

TEST(Chests, LevelUpChoiceWaitsWhileACardIsToBeConfirmed) {
    // The choice ends the screen; taken with a chest's cards out it would
    // throw away the keys just paid for them.
    Screen t("wait");
    t.open([](GameState& s) {
        s.item[4] = 1;
        s.lastupgrade = 0;
    });
    t.open_chest();
    t.choose(2);
    EXPECT_EQ(t.s().upclick, 0);
    EXPECT_EQ(t.s().maxshield, 15);
    t.pick(1);
    t.confirm();
    t.r->frames(40);
    t.choose(2);
    EXPECT_EQ(t.s().upclick, 1);
    // Once chosen, the screen is leaving: a chest is refused.
    auto* left = t.chests().empty() ? nullptr : t.chests().front();
    if (left) {
        t.s().item[4] = 1;
        t.tap(*left);
        EXPECT_EQ(left->click, 0);
        EXPECT_EQ(t.s().item[4], 1);
    }
}

TEST(Chests, KeyPurchaseCostsFiftyCoins) {
    Screen t("buykey");
    t.open([](GameState& s) {
        s.coins = 99;
        s.item[4] = 0;
    });
    auto* buy = t.g().first<obj_keybuy>();
    t.tap(*buy);
    EXPECT_EQ(t.s().item[4], 1);
    EXPECT_EQ(t.s().coins, 49);
    EXPECT_EQ(t.plays("s_reward"), 1);
    t.tap(*buy);
    EXPECT_EQ(t.s().item[4], 1);
    EXPECT_EQ(t.s().coins, 49);
    EXPECT_EQ(t.plays("s_error"), 1);
}

TEST(Chests, RecordButtonKeepsTheScreenAsItWas) {
    Screen t("record");
    t.open([](GameState& s) { s.item[4] = 1; });
    t.open_chest();
    auto cards = t.cards();
    int id = cards[0]->id();
    double img = cards[0]->img;
    t.tap(*t.g().first<obj_reginfo>());
    t.r->frames(40);
    EXPECT_EQ(t.g().screen(), "rm_rewardview");
    t.tap(*t.g().first<obj_back>()); // the view's back button
    t.r->frames(40);
    EXPECT_EQ(t.g().screen(), "rm_rewards");
    auto* again = t.g().find_as<obj_regcard>(id);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->img, img);
    EXPECT_EQ(again->snd, 1);
}

TEST(Chests, RecordButtonIsRefusedOnceTheScreenIsLeaving) {
    // Opened during the choice's last frames, the view would come back to a
    // fresh rewards screen and a second level-up choice.
    Screen t("recordlate");
    t.open([](GameState& s) { s.lastupgrade = 0; });
    t.choose(1);
    t.tap(*t.g().first<obj_reginfo>());
    EXPECT_EQ(t.plays("s_error"), 1);
    for (int i = 0; i < 80 && t.g().screen() == "rm_rewards"; ++i) t.r->frames(1);
    EXPECT_EQ(t.g().screen(), "rm_levels");
    EXPECT_FALSE(t.g().screen_persistent("rm_rewards"));
    EXPECT_EQ(t.s().maxlife, 40);
}

TEST(Chests, QuittingOnTheScreenKeepsConfirmedRewardsOnly) {
    Screen t("quit");
    t.open([](GameState& s) { s.item[4] = 2; });
    for (auto* c : t.chests()) c->price = 1;
    // First chest: confirmed. Second chest: opened, its reward still to be picked.
    t.open_chest(t.chests()[0]);
    t.pick(1);
    int rarity = int(t.cards()[0]->type), code = int(t.cards()[0]->img);
    t.confirm();
    t.r->frames(60);
    GameState kept = t.s();
    t.open_chest(t.chests()[0]);
    EXPECT_EQ(t.s().item[4], 0);
    t.g().end_game(); // the window closes here
    t.r.reset();

    auto again = game_in_folder(t.dir, 5);
    GameState& s = again->game().gs;
    EXPECT_EQ(s.item[4], 1); // the unconfirmed chest's key is not lost
    for (int i : {1, 2, 3, 5, 6}) EXPECT_EQ(s.item[i], kept.item[i]) << i;
    EXPECT_EQ(s.maxlife, kept.maxlife);
    EXPECT_EQ(s.maxsword + s.maxaxe + s.maxpotion + s.maxcshield,
              kept.maxsword + kept.maxaxe + kept.maxpotion + kept.maxcshield);
    EXPECT_EQ(s.skilldec + s.critinc + s.lifeinc + s.manainc + s.shieldinc,
              kept.skilldec + kept.critinc + kept.lifeinc + kept.manainc + kept.shieldinc);
    EXPECT_EQ(reward_count(again->game(), rarity, code), 1);
}
