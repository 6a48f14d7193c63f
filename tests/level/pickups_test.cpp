// Flying pickups and the blast: credited exactly once, on arrival or when
// the screen ends; mana orbs lost with the screen; the blast's one hit.
#include "fx/obj_vfx_bonusitem.h"
#include "fx/obj_vfx_coin.h"
#include "fx/obj_vfx_damheal.h"
#include "fx/obj_vfx_explosion.h"
#include "fx/obj_vfx_manaorb.h"
#include "fx/pickups.h"
#include "moves_fixture.h"

using namespace moves_test;

namespace {

int analytics_coin_events(Game& g) {
    int n = 0;
    // Both fragments must be in the same log entry. The amount is matched as a prefix, so 1, 10
    // and 150 would all count.
    for (const std::string& e : g.analytics_log)
        if (e.find("\"Coins\"") != std::string::npos && e.find("\"amount\":1") != std::string::npos)
            ++n;
    return n;
}

TEST(Coins, FifteenWorthTenCreditOneHundredFifty) {
    Level lv("coins_15x10");
    lv.s().coins = 0;
    // Drops what setting up the level logged, so the count below belongs to this drop.
    lv.g().analytics_log.clear();
    drop_coins(lv.g(), 480, 608, 15, 10);
    // Checked before any frame runs: the events are logged by the drop itself, one per coin, not
    // on arrival.
    EXPECT_EQ(analytics_coin_events(lv.g()), 15);
    // Stepping one frame at a time exposes every intermediate total; a coin that paid its 10 in
    // parts would leave a remainder. The frame limit keeps a stuck coin from hanging the test.
    for (int i = 0; i < 400 && lv.g().exists<obj_vfx_coin>(); ++i) {
        lv.frames(1);
        EXPECT_EQ(int(lv.s().coins) % 10, 0);
    }
    EXPECT_FALSE(lv.g().exists<obj_vfx_coin>());
    EXPECT_EQ(lv.s().coins, 150);
}

TEST(Coins, BonusLevelWinPaysFifteenTimesTen) {
    LevelSetup su;
    su.bonus = true;
    Level lv("bonus_win", su);
    lv.s().coins = 0;
    // Meets the quota, which the fixture had put at 500 to keep the level from being won.
    lv.s().cardscore = lv.s().cardsleft;
    for (int i = 0; i < 600 && lv.s().coins < 150; ++i) lv.frames(1);
    EXPECT_EQ(lv.s().coins, 150);
}

TEST(Coins, PressHurriesThemOntoTheCounter) {
    Level lv("coins_hurry");
    lv.s().coins = 0;
    drop_coins(lv.g(), 480, 1000, 5);
    lv.r->tap(900, 1250); // a press anywhere
    lv.frames(5);
    // Five coins dropped without a stated worth add 5, so each counts for one.
    EXPECT_EQ(lv.s().coins, 5);
}

// Leaving the screen mid-flight: coins and items still count, orbs are lost.
TEST(Pickups, LeavingTheScreenCreditsCoinsAndItemsButNotMana) {
    Level lv("leave_mid_flight");
    lv.s().coins = 1;
    lv.s().mana = 0;
    double keys = lv.s().item[4];
    drop_coins(lv.g(), 480, 608, 4, 2);
    drop_manaorbs(lv.g(), 480, 608, 3);
    drop_item(lv.g(), 480, 608, lv.g().pictures().number("spr_bonuskey"));
    // Two frames leave everything still in flight when the screen ends.
    lv.frames(2);
    lv.g().goto_screen_now("rm_levels");
    // The 1 held before plus 4 coins worth 2 each.
    EXPECT_EQ(lv.s().coins, 9);
    EXPECT_EQ(lv.s().item[4], keys + 1);
    EXPECT_EQ(lv.s().mana, 0);
    // Credited once: nothing more arrives later.
    lv.frames(100);
    EXPECT_EQ(lv.s().coins, 9);
    EXPECT_EQ(lv.s().item[4], keys + 1);
}

TEST(Pickups, ItemFliesToItsSlotAndCountsOnce) {
    struct Case {
        const char* picture;
        int item, page;
    } cases[] = {{"spr_bonuspotion", 1, 0}, {"spr_bonusshield", 2, 0}, {"spr_bonusmana", 3, 0},
                 {"spr_bonuskey", 4, 1},    {"spr_bonussword", 5, 1},  {"spr_bonusaxe", 6, 1}};
    Level lv("items");
    for (const Case& k : cases) {
        // Read anew for each case, because all six share one level and its counts carry over.
        double before = lv.s().item[k.item];
        drop_item(lv.g(), 700, 400, lv.g().pictures().number(k.picture));
        EXPECT_EQ(lv.s().heros, 1);
        for (int i = 0; i < 300 && lv.g().exists<obj_vfx_bonusitem>(); ++i) lv.frames(1);
        EXPECT_FALSE(lv.g().exists<obj_vfx_bonusitem>()) << k.picture;
        EXPECT_EQ(lv.s().item[k.item], before + 1) << k.picture;
        // Arrival also turns the item bar to the page with the slot: items 1 to 3 are on page 0, 4
        // to 6 on page 1.
        EXPECT_EQ(lv.s().itempage, k.page) << k.picture;
    }
}

TEST(ManaOrbs, CreditOnlyBelowTheBaseMaximum) {
    Level lv("orbs_full");
    lv.s().mana = lv.s().maxmana;
    drop_manaorbs(lv.g(), 480, 608, 3);
    lv.frames(150);
    EXPECT_EQ(lv.s().mana, lv.s().maxmana);
}

TEST(ManaOrbs, FiveArrivingTogetherGiveTwentyFiveOverTime) {
    Level lv("orbs_five");
    // Orbs credit only below the maximum, so it is raised well clear of the expected 5 x 5 = 25.
    lv.s().maxmana = 60;
    lv.s().mana = 0;
    drop_manaorbs(lv.g(), 480, 608, 5, 0);
    lv.frames(200);
    EXPECT_EQ(lv.s().mana, 25);
}

TEST(ManaOrbs, BurstCreditsAtOnceAndNeverTwice) {
    Level lv("orbs_burst");
    lv.s().maxmana = 60;
    lv.s().mana = 0;
    drop_manaorbs(lv.g(), 480, 608, 2);
    lv.frames(3);
    mana_orbs_burst(lv.g());
    lv.frames(1);
    // Calling the burst again in each frame must add nothing: two orbs give 10 in total, however
    // long the pointer stays.
    for (int i = 0; i < 5; ++i) {
        mana_orbs_burst(lv.g()); // the pointer stays on the skill button
        lv.frames(1);
    }
    lv.frames(100);
    EXPECT_FALSE(lv.g().exists<obj_vfx_manaorb>());
    EXPECT_EQ(lv.s().mana, 10);
}

TEST(Blast, HurtsCreaturesAndBossesInReachOnly) {
    Level lv("blast_cards");
    obj_card& near = lv.put(704, 608, 45, "creature", 100);
    obj_card& boss = lv.put(704, 352, 85, "boss", 100);
    // As far below the blast as the boss is above it, so its untouched value shows that the kind
    // of card spares it, not the distance.
    obj_card& potion = lv.put(704, 864, 69, "heal", 100);
    obj_card& far = lv.put(256, 352, 45, "creature", 100);
    bomb_blast(lv.g(), 704, 608);
    // No frame has run yet: cards are hit inside the call, while the hero is hit in a later frame.
    // Starting from 100, the creature loses 10 to 40 and the boss 5 to 25.
    EXPECT_GE(near.caption, 60);
    EXPECT_LE(near.caption, 90);
    EXPECT_GE(boss.caption, 75);
    EXPECT_LE(boss.caption, 95);
    EXPECT_EQ(potion.caption, 100);
    EXPECT_EQ(far.caption, 100);
    EXPECT_EQ(near.col1, 255);
}

TEST(Blast, HitsAHeroStandingStillOnce) {
    Level lv("blast_still");
    bomb_blast(lv.g(), 704, 608);
    lv.frames(1);
    // Life started at 100, so the difference is the whole hit; the 60 frames that follow would
    // reveal a second one.
    const double after = lv.s().life;
    EXPECT_GE(100 - after, 10);
    EXPECT_LE(100 - after, 30);
    lv.frames(60);
    EXPECT_EQ(lv.s().life, after);
}

TEST(Blast, SparesAMovingHeroUntilItStops) {
    // Stepping onto a bomb: the blast starts while the hero is still on its way.
    Level lv("blast_moving");
    obj_player& h = lv.hero();
    // Moving only the destination makes the hero count as on its way, since its position and goal
    // now differ.
    h.xgo = 704;
    bomb_blast(lv.g(), 704, 608);
    int frames = 0;
    // Life is checked before each frame, up to the one that brings the hero to its goal; the cap
    // ends the loop if it never gets there.
    while (h.x != h.xgo && frames < 20) {
        EXPECT_EQ(lv.s().life, 100) << "hit while moving, frame " << frames;
        lv.frames(1);
        ++frames;
    }
    lv.frames(1);
    EXPECT_LT(lv.s().life, 100); // once at rest within reach
    const double after = lv.s().life;
    lv.frames(30);
    EXPECT_EQ(lv.s().life, after);
}

TEST(Blast, OnePointOfShieldTakesTheHitAndSpills) {
    Level lv("blast_shield");
    lv.s().shield = 1;
    bomb_blast(lv.g(), 704, 608);
    lv.frames(1);
    // The hit went to the shield; the hero's next frame moves the excess.
    lv.frames(1);
    EXPECT_EQ(lv.s().shield, 0);
    // One point is absorbed and the rest comes off life: a hit of 12 would leave 89. The bounds
    // allow a spill of 4 to 19, so a hit of 5 to 20.
    EXPECT_GE(lv.s().life, 100 - 19);
    EXPECT_LE(lv.s().life, 100 - 4);
}

TEST(Numbers, ZeroNeverShowsAndOthersFade) {
    Level lv("numbers");
    sfx_number(lv.g(), lv.hero(), -1, 0);
    EXPECT_FALSE(lv.g().exists<obj_vfx_damheal>());
    sfx_number(lv.g(), lv.hero(), -1, 7);
    // Empties the list of played sounds, so that what is found below was started by the number's
    // own first frame.
    lv.r->audio().take_plays();
    lv.frames(1);
    bool damage_sound = false;
    for (auto& p : lv.r->audio().take_plays()) damage_sound |= p.name == "s_damage";
    EXPECT_TRUE(damage_sound);
    lv.frames(30);
    EXPECT_FALSE(lv.g().exists<obj_vfx_damheal>());
    EXPECT_EQ(number_text(-7), "-7");
    // A fraction is kept, while a whole value is written without a decimal point.
    EXPECT_EQ(number_text(1.5), "1.5");
    EXPECT_EQ(number_text(2), "2");
}

} // namespace
