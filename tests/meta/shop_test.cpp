// The shop: item slots on two pages, the rings and their costs, purchases
// that are kept.
#include <gtest/gtest.h>

#include "engine/ini.h"
#include "meta/obj_buyitoms.h"
#include "meta/obj_ringupgrade.h"
#include "meta/shop.h"
#include "meta_fixture.h"

namespace {

// The name picks the game's profile, so two calls with the same name and keep set on the second
// can follow one profile across a restart. The closing test passes -1 coins that way and still
// reads the saved 50.
std::unique_ptr<ScriptRunner> shop(const std::string& name, double coins, bool keep = false) {
    return meta_game("shop_" + name, "rm_shop", coins, keep);
}

// Tap points on the shop screen. Slots count from 0 on a page, but rings count from 1, so ring n
// is tapped at ring_x[n - 1].
constexpr double item_y = 440, ring_y = 950;
constexpr double slot_x[3] = {224, 480, 736};
constexpr double ring_x[3] = {192, 480, 768};

// Finds the button by the ring it raises, not by its position; null when no button has that
// number.
obj_ringupgrade* ring_button(Game& g, int ring) {
    for (auto* b : g.all<obj_ringupgrade>())
        if (int(b->ring) == ring) return b;
    return nullptr;
}

void turn_page(ScriptRunner& r) {
    r.tap(884, 300);
}

} // namespace

// The entry is 3 * page + slot + 1, so page 1, slot 0 is entry 4, the one item here that costs 50
// instead of 20. Every case opens a new shop with 100 coins, which keeps the expected balance at
// 100 minus one price.
TEST(ShopItems, EachSlotSellsItsItemForItsPrice) {
    struct Case {
        int page, slot, entry;
        double price;
    } cases[] = {{0, 0, 1, 20}, {0, 1, 2, 20}, {0, 2, 3, 20},
                 {1, 0, 4, 50}, {1, 1, 5, 20}, {1, 2, 6, 20}};
    for (const Case& c : cases) {
        auto r = shop("slots", 100);
        Game& g = r->game();
        if (c.page == 1) turn_page(*r);
        double before = g.gs.item[c.entry];
        // Emptied just before the tap, so that the single sink entry counted below must come from
        // this purchase.
        g.analytics_log.clear();
        r->tap(slot_x[c.slot], item_y);
        EXPECT_EQ(g.gs.item[c.entry], before + 1) << c.entry;
        EXPECT_EQ(g.gs.coins, 100 - c.price) << c.entry;
        EXPECT_TRUE(played(sounds(*r), "s_reward"));
        EXPECT_EQ(log_count(g.analytics_log, R"("flow":"sink","currency":"Coins")"), 1);
    }
}

// Both balances sit one coin under a price: 19 against 20, then 49 against the key's 50. The 49
// still covers a sword and leaves 29, which shows that the refusal depends on the item and not on
// the page.
TEST(ShopItems, TooFewCoinsBuyNothing) {
    auto r = shop("poor", 19);
    Game& g = r->game();
    GameState before = g.gs;
    for (double x : slot_x) r->tap(x, item_y);
    EXPECT_EQ(g.gs.coins, 19);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(g.gs.item[i], before.item[i]);
    EXPECT_TRUE(played(sounds(*r), "s_error"));

    g.gs.coins = 49;
    turn_page(*r);
    r->tap(slot_x[0], item_y); // a key costs 50
    EXPECT_EQ(g.gs.item[4], before.item[4]);
    r->tap(slot_x[1], item_y); // a sword 20
    EXPECT_EQ(g.gs.item[5], before.item[5] + 1);
    EXPECT_EQ(g.gs.coins, 29);
}

TEST(ShopItems, ThePriceFollowsThePageUnderARestingPointer) {
    auto r = shop("page", 0);
    Game& g = r->game();
    g.input().pointer_move(slot_x[0], item_y);
    r->frames(2);
    obj_buyitoms* b = g.nearest<obj_buyitoms>(slot_x[0], item_y);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->price, 20);
    // The page is set directly because a tap on the page button would move the pointer off the
    // slot. The same button object must then take on entry 4 and its price within one frame.
    g.gs.itempage = 1;
    r->frames(1);
    EXPECT_EQ(b->price, 50);
    EXPECT_EQ(b->pos, 4);
}

// The 20 coins equal the price exactly, so this also checks that a purchase may empty the purse.
TEST(ShopItems, CarriedCountsNeverStopAPurchase) {
    auto r = shop("many", 20);
    Game& g = r->game();
    g.gs.item[2] = 500;
    r->tap(slot_x[1], item_y);
    EXPECT_EQ(g.gs.item[2], 501);
}

// Ten steps of 5 lead from 0 to 50, and step k costs 30 + 15k: 30, 45, up to 165. Together that is
// 10 * 30 + 15 * 45 = 975.
TEST(ShopRings, RiseFromNothingToFullFor975Coins) {
    auto r = shop("ring_full", 975);
    Game& g = r->game();
    obj_ringupgrade* b = ring_button(g, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->label(), "Buy");
    double paid = 0;
    for (int step = 0; step < 10; ++step) {
        // Read before the tap, since the purchase raises the ring and with it the next cost.
        double cost = b->cost();
        EXPECT_EQ(cost, 30 + 15 * step);
        r->tap(ring_x[0], ring_y);
        paid += cost;
        EXPECT_EQ(g.gs.ring[1], 5 * (step + 1));
        if (step < 9) {
            EXPECT_EQ(b->label(), "Upgrade");
        }
    }
    EXPECT_EQ(paid, 975);
    EXPECT_EQ(g.gs.coins, 0);
    EXPECT_EQ(b->label(), "Full");
}

TEST(ShopRings, TheLastStepCosts165ThenTheRingIsFull) {
    auto r = shop("ring_last", 400);
    Game& g = r->game();
    g.gs.ring[3] = 45;
    g.achievement_log.clear();
    obj_ringupgrade* b = ring_button(g, 3);
    EXPECT_EQ(b->label(), "Upgrade");
    EXPECT_EQ(b->cost(), 165);
    r->tap(ring_x[2], ring_y);
    EXPECT_EQ(g.gs.ring[3], 50);
    EXPECT_EQ(g.gs.coins, 235);
    EXPECT_TRUE(played(sounds(*r), "s_coinget"));
    EXPECT_EQ(b->label(), "Full");
    EXPECT_EQ(log_count(g.achievement_log, R"("id":28,"percent":100)"), 1);
    // The 235 coins left would pay for another step at 165, so it is the full ring that refuses
    // these taps, not a lack of money.
    for (int i = 0; i < 3; ++i) r->tap(ring_x[2], ring_y);
    EXPECT_EQ(g.gs.ring[3], 50);
    EXPECT_EQ(g.gs.coins, 235);
}

// One coin short of the first step, which costs 30.
TEST(ShopRings, TooFewCoinsChangeNothing) {
    auto r = shop("ring_poor", 29);
    Game& g = r->game();
    r->tap(ring_x[1], ring_y);
    EXPECT_EQ(g.gs.ring[2], 0);
    EXPECT_EQ(g.gs.coins, 29);
}

// The levels cover both ends and the range between: 0 offers the first purchase, 50 is full, and
// 25 or 45 can still be upgraded.
TEST(ShopRings, TextsInBothLanguages) {
    struct Case {
        double level;
        bool en;
        const char* button;
        const char* line;
    } cases[] = {{0, true, "Buy", "+ 0%#permanent shield"},
                 {25, true, "Upgrade", "+ 25%#permanent shield"},
                 {50, true, "Full", "+ 50%#permanent shield"},
                 {0, false, "Comprar", "+ 0% De escudo#permanente"},
                 {45, false, "Mejorar", "+ 45% De escudo#permanente"},
                 {50, false, "Lleno", "+ 50% De escudo#permanente"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ring_button_text(c.level, c.en), c.button);
        EXPECT_EQ(ring_line(2, c.level, c.en), c.line);
    }
}

// With 45 coins two items at 20 leave 5. With 80 the ring takes 30 and then 45, also leaving 5,
// and the third step at 60 is refused. The other taps must change nothing.
TEST(ShopPurchases, CoinsNeverGoBelowZeroHoweverFastTheTaps) {
    struct Case {
        double x, y;
        double coins, left;
    } cases[] = {{slot_x[0], item_y, 45, 5}, {ring_x[0], ring_y, 80, 5}};
    for (const Case& c : cases) {
        auto r = shop("fast", c.coins);
        Game& g = r->game();
        // Press and release fall within the same frame, with one frame per tap, so purchases come
        // faster than their coins can land.
        for (int i = 0; i < 8; ++i) {
            g.input().pointer_move(c.x, c.y);
            g.input().button_down(eng::Button::primary);
            g.input().button_up(eng::Button::primary);
            r->frames(1);
        }
        EXPECT_EQ(g.gs.coins, c.left);
        r->frames(60); // the paid coins land on the goods and credit nothing
        EXPECT_EQ(g.gs.coins, c.left);
    }
}

// The balance of 50 is 100 less 20 for the jar and 30 for the ring's first step. The inner block
// destroys the first game before the second one opens the same profile.
TEST(ShopPurchases, AreKeptWhenTheGameIsClosedRightAfter) {
    {
        auto r = shop("kept", 100);
        r->tap(slot_x[2], item_y); // a mana jar
        r->tap(ring_x[1], ring_y); // the armor ring to 5
        r->game().end_game();
    }
    auto r = shop("kept", -1, true);
    EXPECT_EQ(r->game().gs.coins, 50);
    EXPECT_EQ(r->game().gs.item[3], 1);
    EXPECT_EQ(r->game().gs.ring[2], 5);
}

// A first ring at 10 adds 10 percent to a maximum life of 30, giving 33.
TEST(ShopPurchases, TheRingsWorkInTheNextLevel) {
    auto r = shop("next_level", 0);
    Game& g = r->game();
    g.gs.ring[1] = 10;
    g.gs.maxlife = 30;
    g.goto_screen_now("rm_play");
    r->frames(120);
    EXPECT_EQ(g.gs.superlife, 33);
}
