#include <gtest/gtest.h>

#include <array>
#include <map>

#include "card_fixture.h"
#include "cards/dealing.h"
#include "cards/deck.h"
#include "level/obj_card.h"

#include <sstream>

using cards_test::shipped_game;

namespace {

// A card as the dealing step sees it.
struct TestCard {
    CardData data;
    double color = 16777215, skiller = 0, lastcolor = 0;
    DealTarget target() { return DealTarget{data, color, skiller, lastcolor}; }
};

// A game on the shipped data whose deck can be set up quickly: the pools of
// level 20 are built once and copied, then emptied as a case asks.
struct DeckGame {
    std::unique_ptr<ScriptRunner> runner;
    Game& g;
    std::array<KvMap, 3> full;
    explicit DeckGame(const std::string& name, std::uint64_t seed = 1)
        : runner(shipped_game(name, seed)), g(runner->game()) {
        g.gs.level = 20;
        scr_deckmaker(g);
        full = {g.gs.badsmap, g.gs.itemsmap, g.gs.pusemap};
    }
};

void set_deck(DeckGame& d, std::array<double, 3> counts, std::array<bool, 3> pools) {
    Game& g = d.g;
    g.gs.badsmap = d.full[0];
    g.gs.itemsmap = d.full[1];
    g.gs.pusemap = d.full[2];
    g.gs.bads = counts[0];
    g.gs.items = counts[1];
    g.gs.puse = counts[2];
    if (!pools[0]) g.gs.badsmap.clear();
    if (!pools[1]) g.gs.itemsmap.clear();
    if (!pools[2]) g.gs.pusemap.clear();
    g.gs.cardsleft = 30;
    g.gs.cardscore = 0;
}

bool in_pool(const KvMap& pool, double card) {
    for (const auto& [k, v] : pool)
        if (v == card) return true;
    return false;
}

} // namespace

// Every combination of empty counts and empty pools, for the opening deal,
// bonus levels, each announced colour and re-draws of each colour: dealing
// ends, and deals a colour that can deal, or, when none can, a plain card
// (a new card) or nothing (a re-draw).
TEST(Dealing, EndsForEveryCombinationOfEmptyCountsAndPools) {
    DeckGame d("deal_combos");
    Game& g = d.g;
    int cases = 0;
    for (int mask = 0; mask < 64; ++mask) {
        std::array<double, 3> counts{double(mask & 1), double((mask >> 1) & 1),
                                     double((mask >> 2) & 1)};
        std::array<bool, 3> pools{bool(mask & 8), bool(mask & 16), bool(mask & 32)};
        bool any = false;
        for (int c = 0; c < 3; ++c) any |= counts[c] > 0 && pools[c];
        struct Mode {
            double firstcard, bonus, nextcard, skiller, own;
        };
        std::vector<Mode> modes;
        for (double bonus : {0.0, 1.0}) modes.push_back({0, bonus, 0, 0, 16777215});
        for (double next : {1.0, 2.0, 3.0, 0.0}) modes.push_back({1, 0, next, 0, 16777215});
        for (double own :
             {colour_red_card, colour_yellow_card, colour_silver_card, 16777215.0, 4210752.0})
            modes.push_back({1, 0, 1, 1, own});
        for (const Mode& m : modes)
            for (int rep = 0; rep < 4; ++rep) {
                set_deck(d, counts, pools);
                g.gs.firstcard = m.firstcard;
                g.gs.bonus = m.bonus;
                g.gs.nextcard = m.nextcard;
                g.gs.bossdie = 1;
                TestCard card;
                card.data.card = 45;
                card.color = m.own;
                card.skiller = m.skiller;
                const CardData before = card.data;
                const bool dealt = deal_card(g, card.target());
                ++cases;
                const std::string where = "mask " + std::to_string(mask) + " redraw " +
                                          std::to_string(int(m.skiller)) + " next " +
                                          std::to_string(int(m.nextcard));
                EXPECT_EQ(card.skiller, 0) << where;
                EXPECT_EQ(dealt, any) << where;
                if (dealt) {
                    int c = deck_colour_of(card.color);
                    ASSERT_NE(c, deck_none) << where;
                    EXPECT_TRUE(pools[c - 1] && counts[c - 1] > 0) << where;
                    EXPECT_TRUE(in_pool(deck_pool(g.gs, c), card.data.card)) << where;
                } else if (m.skiller > 0) {
                    EXPECT_EQ(card.data.card, before.card) << where; // the exchange changes nothing
                    EXPECT_EQ(card.color, m.own) << where;
                } else {
                    EXPECT_EQ(card.data.card, 73) << where;
                    EXPECT_EQ(card.data.effect, "") << where;
                    EXPECT_EQ(card.data.caption, 1) << where;
                    EXPECT_EQ(card.color, 16777215) << where;
                }
            }
    }
    EXPECT_GT(cases, 2000);
}

TEST(Dealing, CountsFallOnlyAfterTheLandingOutsideBossFightsAndNotOnRedraws) {
    DeckGame d("deal_counts");
    Game& g = d.g;
    struct Case {
        double firstcard, bossdie, skiller;
        bool falls;
    } cases[] = {
        {1, 1, 0, true}, {0, 1, 0, false}, {1, 0, 0, false}, {1, 1, 1, false}, {0, 0, 1, false},
    };
    for (const Case& c : cases)
        for (int rep = 0; rep < 20; ++rep) {
            set_deck(d, {5, 5, 5}, {true, true, true});
            g.gs.firstcard = c.firstcard;
            g.gs.bossdie = c.bossdie;
            g.gs.nextcard = 2;
            TestCard card;
            card.color = colour_red_card;
            card.skiller = c.skiller;
            ASSERT_TRUE(deal_card(g, card.target()));
            int colour = deck_colour_of(card.color);
            double total = g.gs.bads + g.gs.items + g.gs.puse;
            EXPECT_EQ(total, c.falls ? 14 : 15);
            if (c.falls) {
                EXPECT_EQ(deck_count(g.gs, colour), 4);
            }
            if (c.firstcard > 0 && c.skiller == 0) {
                EXPECT_EQ(colour, deck_yellow); // the announced colour
            }
        }
}

TEST(Dealing, ColourOdds) {
    DeckGame d("deal_odds", 7);
    Game& g = d.g;
    auto tally = [&](double firstcard, double bonus, double own, double skiller,
                     std::array<bool, 3> pools) {
        std::array<int, 4> n{};
        for (int i = 0; i < 4000; ++i) {
            set_deck(d, {9, 9, 9}, pools);
            g.gs.firstcard = firstcard;
            g.gs.bonus = bonus;
            TestCard card;
            card.color = own;
            card.skiller = skiller;
            deal_card(g, card.target());
            ++n[std::size_t(deck_colour_of(card.color))];
        }
        return n;
    };
    // Opening deal: red half the time, yellow and silver a quarter each.
    auto open = tally(0, 0, 16777215, 0, {true, true, true});
    EXPECT_NEAR(open[1], 2000, 150);
    EXPECT_NEAR(open[2], 1000, 120);
    EXPECT_NEAR(open[3], 1000, 120);
    // Opening deal with an empty red pool: red's share goes to the others.
    auto nored = tally(0, 0, 16777215, 0, {false, true, true});
    EXPECT_EQ(nored[1], 0);
    EXPECT_NEAR(nored[2], 2000, 150);
    // A bonus level opens yellow.
    EXPECT_EQ(tally(0, 1, 16777215, 0, {true, true, true})[2], 4000);
    // A re-draw takes one of the two other colours, evenly.
    auto redraw = tally(1, 0, colour_red_card, 1, {true, true, true});
    EXPECT_EQ(redraw[1], 0);
    EXPECT_NEAR(redraw[2], 2000, 150);
    // With only one other colour left it takes that one, except that it
    // comes back to its own colour once in four.
    auto back = tally(1, 0, colour_red_card, 1, {true, true, false});
    EXPECT_NEAR(back[1], 1000, 120);
    EXPECT_NEAR(back[2], 3000, 120);
    EXPECT_EQ(back[3], 0);
}

TEST(Dealing, QuotaMetDealsNothingButRedrawsStillWork) {
    DeckGame d("deal_quota");
    Game& g = d.g;
    set_deck(d, {5, 5, 5}, {true, true, true});
    g.gs.firstcard = 1;
    g.gs.cardsleft = 10;
    g.gs.cardscore = 10;
    TestCard card;
    card.data.card = 45;
    card.color = colour_red_card;
    EXPECT_FALSE(deal_card(g, card.target()));
    EXPECT_EQ(card.data.card, 45);
    card.skiller = 1;
    EXPECT_TRUE(deal_card(g, card.target()));
    EXPECT_NE(card.color, colour_red_card);
}

// The announcement during whole levels: counts fall as cards are dealt, and
// one colour is never announced three times in a row while another colour
// still has cards.
TEST(Announcement, NoColourThreeTimesInARowWhileAnotherHasCards) {
    DeckGame d("announce_runs", 3);
    Game& g = d.g;
    int announced = 0;
    for (int level = 0; level < 300; ++level) {
        g.gs.level = 1 + level % 224;
        g.gs.cleft = 1 + 0.2 * (level % 3);
        g.gs.bossp = 0;
        cards_deck(g);
        scr_deckmaker(g);
        g.gs.cardscore = 0;
        g.gs.firstcard = 1;
        g.gs.bossdie = 1;
        for (int i = 1; i <= 3; ++i) g.gs.lastcard[i] = 1;
        int run_colour = 0, run = 0;
        announce_next_card(g);
        while (g.gs.cardsleft - g.gs.cardscore > 1) {
            bool others = false;
            for (int c = deck_red; c <= deck_silver; ++c)
                if (c != int(g.gs.nextcard) && can_deal(g.gs, c)) others = true;
            run = int(g.gs.nextcard) == run_colour ? run + 1 : 1;
            run_colour = int(g.gs.nextcard);
            if (others) {
                ASSERT_LE(run, 2) << "level " << g.gs.level;
            }
            TestCard card;
            deal_card(g, card.target());
            ASSERT_EQ(deck_colour_of(card.color), run_colour); // the deal keeps the announcement
            g.gs.cardscore += 1;
            announce_next_card(g);
            ++announced;
        }
    }
    EXPECT_GT(announced, 5000);
}

TEST(Announcement, EndsWhenNoColourHasCards) {
    DeckGame d("announce_empty");
    Game& g = d.g;
    set_deck(d, {0, 0, 0}, {true, true, true});
    g.gs.nextcard = 2;
    announce_next_card(g);
    EXPECT_EQ(g.gs.nextcard, 2); // nothing to announce: unchanged

    // Run counters out of step (set by hand): still a colour with cards.
    set_deck(d, {3, 3, 0}, {true, true, true});
    for (int i = 1; i <= 3; ++i) g.gs.lastcard[i] = 5;
    announce_next_card(g);
    EXPECT_TRUE(g.gs.nextcard == 1 || g.gs.nextcard == 2);

    // Only silver left: silver, again and again.
    set_deck(d, {0, 0, 4}, {true, true, true});
    for (int i = 0; i < 10; ++i) {
        announce_next_card(g);
        EXPECT_EQ(g.gs.nextcard, 3);
    }
    // A colour with cards but no kinds to deal is never announced.
    set_deck(d, {4, 4, 0}, {false, true, true});
    for (int i = 0; i < 10; ++i) {
        announce_next_card(g);
        EXPECT_EQ(g.gs.nextcard, 2);
    }
}

TEST(Announcement, TwoRedsInARowAreFollowedByAnotherColour) {
    DeckGame d("announce_two_reds", 11);
    Game& g = d.g;
    for (int rep = 0; rep < 200; ++rep) {
        set_deck(d, {9, 9, 9}, {true, true, true});
        g.gs.lastcard[1] = 3; // red was announced twice in a row
        g.gs.lastcard[2] = 1;
        g.gs.lastcard[3] = 1;
        announce_next_card(g);
        ASSERT_NE(g.gs.nextcard, 1);
        EXPECT_EQ(g.gs.lastcard[1], 1);
        EXPECT_EQ(g.gs.lastcard[int(g.gs.nextcard)], 2);
    }
}

// On the real board: a level whose deck has nothing left (a run event can
// take cards away after the counts are set) still deals, and a re-drawn card
// on the board takes another colour without using the counts up.
TEST(Dealing, TheBoardDealsFromAnEmptyDeckWithoutHanging) {
    auto r = shipped_game("deal_board");
    Game& g = r->game();
    g.gs.level = 5;
    cards_deck(g);
    scr_deckmaker(g);
    g.gs.bads = g.gs.items = g.gs.puse = 0;
    g.gs.tutorial = 35; // tutorial finished: no forcing of the opening deal
    std::ostringstream out;
    std::string err;
    ASSERT_TRUE(r->run_line("goto rm_play", out, err)) << err;
    r->frames(120);
    int cards = 0;
    for (obj_card* c : g.all<obj_card>()) {
        ++cards;
        EXPECT_EQ(c->card, 73);
        EXPECT_EQ(c->effect, "");
        EXPECT_EQ(c->color, 16777215);
    }
    EXPECT_GT(cards, 0);

    // Cards come back: a re-draw of a plain card takes a colour that can deal.
    g.gs.items = 3;
    obj_card* c = g.first<obj_card>();
    ASSERT_NE(c, nullptr);
    c->skiller = 1;
    card_spawner(g, *c);
    EXPECT_EQ(c->color, colour_yellow_card);
    EXPECT_TRUE(in_pool(g.gs.itemsmap, c->card));
    EXPECT_EQ(g.gs.items, 3);
    EXPECT_EQ(c->skiller, 0);

    // A mimic dealt by a re-draw keeps its disguise.
    g.gs.badsmap = {{"1", 217}};
    g.gs.bads = 2;
    g.gs.items = 0;
    c->mimicimg = 1;
    c->skiller = 1;
    card_spawner(g, *c);
    EXPECT_EQ(c->card, 217);
    EXPECT_EQ(c->color, colour_yellow_card);
    EXPECT_EQ(c->mimicimg, 0);
}
