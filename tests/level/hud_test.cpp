// The counters around the board, and the developer keys.
#include "level_fixture.h"

#include "level/obj_cardsleft.h"
#include "level/obj_convcap.h"
#include "level/obj_manabar.h"

using level_test::Level;

// The bar works off the requested amount in add one point at a time, so 20 - 15 takes 15 frames
// and leaves add at 0. Logging on each of those frames would give far more than three entries.
TEST_F(Level, ManaBarSpendsOnePointPerFrameAndCountsASpendOnce) {
    play("mana", [](GameState& st) { st.maxmana = 60; });
    s().mana = 20;
    g().achievement_log.clear();
    mana_add(g(), -15);
    r->frames(15);
    EXPECT_EQ(s().mana, 5);
    EXPECT_EQ(g().first<obj_manabar>()->add, 0);
    EXPECT_EQ(g().achievement_log.size(), 3u) << "achievements 30, 31 and 32 once each";
    mana_add(g(), 3);
    r->frames(3);
    EXPECT_EQ(s().mana, 8);
}

TEST_F(Level, ManaAboveTheRaisedMaximumIsLost) {
    play("manacap", [](GameState& st) { st.maxmana = 15; });
    mana_add(g(), 40);
    // 45 frames outlast the 40 points asked for, so the surplus is gone and not just waiting to be
    // added.
    r->frames(45);
    EXPECT_EQ(s().mana, 15);
}

// The counter takes up the combo while it runs and pays when convo falls back to 0, then clears
// itself for the next one. The sounds are emptied first so that only the payment is heard.
TEST_F(Level, ComboIsPaidWhenItEnds) {
    play("combo");
    auto* cap = g().first<obj_convcap>();
    s().convo = 5;
    r->frames(3);
    EXPECT_EQ(cap->doreg, 1);
    EXPECT_EQ(cap->scorer, 5);
    sounds();
    s().convo = 0;
    r->frames(1);
    EXPECT_TRUE(has(sounds(), "s_bonus"));
    EXPECT_EQ(cap->doreg, 0);
    EXPECT_EQ(cap->scorer, 0);
    // A single kill pays nothing.
    s().convo = 1;
    r->frames(2);
    s().convo = 0;
    r->frames(1);
    EXPECT_FALSE(has(sounds(), "s_bonus"));
}

// 0 leaves the pile as it is; 3 and 7 share one colour.
TEST_F(Level, DeckPileTakesTheAnnouncedColour) {
    make("pile");
    open(false);
    auto* pile = g().first<obj_cardsleft>();
    s().nextcard = 0;
    pile->color = 16777215;
    r->frames(1);
    EXPECT_EQ(pile->color, 16777215) << "no colour announced yet";
    for (auto [n, c] :
         {std::pair{1.0, 255.0}, {2.0, 65535.0}, {3.0, 12632256.0}, {7.0, 12632256.0}}) {
        s().nextcard = n;
        r->frames(1);
        EXPECT_EQ(pile->color, c) << n;
    }
}

// The key that ends the hero's life comes last, since the other checks need a running level.
TEST_F(Level, DeveloperKeysWorkOnlyInDeveloperMode) {
    for (bool dev : {false, true}) {
        make("devkeys", dev);
        open([](GameState& st) { st.coins = 10; });
        wait_for_play();
        run("key right");
        EXPECT_EQ(s().coins, dev ? 60 : 10) << dev;
        run("key up");
        EXPECT_EQ(s().mana, dev ? std::min(100.0, hero().max_mana()) : 0) << dev;
        run("key space");
        EXPECT_EQ(s().cardscore, dev ? s().cardsleft - 2 : 0) << dev;
        run("key left");
        r->frames(1);
        EXPECT_EQ(s().life > 0, !dev) << dev;
    }
}
