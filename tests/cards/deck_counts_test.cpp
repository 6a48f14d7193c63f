/*
 * Checks how many cards of each colour a level gets and which kinds fill its three pools. The deck
 * helper puts a level, a cleft and a boss number into the game state, runs cards_deck and returns
 * the counts it left there. Small ini texts pin down single rules, while a sweep over the shipped
 * data works out the expected counts again from the same file. scr_deckmaker reads the level from
 * that same state, so in the sweep it has to run after the helper.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "card_fixture.h"
#include "cards/deck.h"
#include "engine/ini.h"

using cards_test::fixture_game;
using cards_test::shipped_game;

namespace {

// The field order matters, because the expected values and the helper's result are both filled in
// by position.
struct Counts {
    double quota, red, yellow, silver;
};

// All three inputs are written on every call. The default bossp of 0 therefore clears a boss
// number left by an earlier call.
Counts deck(ScriptRunner& r, double level, double cleft, double bossp = 0) {
    GameState& s = r.game().gs;
    s.level = level;
    s.cleft = cleft;
    s.bossp = bossp;
    cards_deck(r.game());
    return {s.cardsleft, s.bads, s.items, s.puse};
}

} // namespace

// With an empty file the quota is 14 plus 2 for each level, times cleft, split 50, 30 and 20
// percent. Level 1 gives 16, with yellow 4.8 rounded to 5 and silver 3.2 to 3. Red takes what
// remains, 8.
TEST(CardsDeck, GeneralFormulaWithDefaultShares) {
    auto r = fixture_game("deck_defaults", {{"cardsdeck.ini", ""}});
    struct Case {
        double level, cleft;
        Counts want;
    } cases[] = {
        {1, 1, {16, 8, 5, 3}},
        {10, 1.2, {41, 21, 12, 8}},     // shares make 40, red takes the one missing
        {7, 1.4, {39, 19, 12, 8}},      // shares make 40, red gives one back
        {120, 1.4, {250, 72, 107, 71}}, // 355.6 cut to 250; shares of the uncut quota
        {0, 1, {14, 7, 4, 3}},          // 4.2 and 2.8
    };
    for (const Case& c : cases) {
        Counts got = deck(*r, c.level, c.cleft);
        EXPECT_EQ(got.quota, c.want.quota) << c.level << " x " << c.cleft;
        EXPECT_EQ(got.red, c.want.red) << c.level << " x " << c.cleft;
        EXPECT_EQ(got.yellow, c.want.yellow) << c.level << " x " << c.cleft;
        EXPECT_EQ(got.silver, c.want.silver) << c.level << " x " << c.cleft;
    }
}

TEST(CardsDeck, ManualSectionsAndBossSections) {
    // The quotas are chosen so that a wrong section shows. Level 7 has its own section with 3
    // cards while boss3 has 9, and the 99 in boss4 must be ignored because manual is 0.
    auto r = fixture_game("deck_manual", {{"cardsdeck.ini", R"([5]
manual=1
cards to win=10
creatures and traps=4
items=3
player use=3
[boss3]
manual=1
cards to win=9
creatures and traps=2
items=5
player use=2
[boss4]
manual=0
cards to win=99
[7]
manual=1
cards to win=3
creatures and traps=1
items=1
player use=1
)"}});
    struct Case {
        double level, cleft, bossp;
        Counts want;
    } cases[] = {
        {5, 1, 0, {10, 4, 3, 3}},
        {5, 1.4, 0, {14, 6, 4, 4}},   // 5.6, 4.2 and 4.2 round to 6, 4 and 4
        {7, 1, 3, {9, 2, 5, 2}},      // a boss level reads "boss3", not the level's own section
        {21, 1, 4, {56, 28, 17, 11}}, // boss4 is not manual: the formula at the boss level's index
        {6, 1, 0, {26, 13, 8, 5}},    // no section: the formula
    };
    for (const Case& c : cases) {
        Counts got = deck(*r, c.level, c.cleft, c.bossp);
        EXPECT_EQ(got.quota, c.want.quota) << c.level << "/" << c.bossp << " x " << c.cleft;
        EXPECT_EQ(got.red, c.want.red) << c.level << "/" << c.bossp << " x " << c.cleft;
        EXPECT_EQ(got.yellow, c.want.yellow) << c.level << "/" << c.bossp << " x " << c.cleft;
        EXPECT_EQ(got.silver, c.want.silver) << c.level << "/" << c.bossp << " x " << c.cleft;
    }
}

TEST(CardsDeck, RedNeverGoesBelowZero) {
    // With a very deep cut the other two colours alone exceed the quota.
    auto r =
        fixture_game("deck_deepcut", {{"cardsdeck.ini", "[general]\ncards add each level=10\n"}});
    // The uncut quota is (14 + 10 * 224) * 1.4 = 3155.6. Yellow is 947 and silver 631, so red
    // would be 250 - 1578 and is held at zero. In this case the colours add up to more than the
    // quota.
    Counts got = deck(*r, 224, 1.4);
    EXPECT_EQ(got.quota, 250);
    EXPECT_EQ(got.red, 0);
    EXPECT_GT(got.yellow + got.silver, 250);
}

// Every level the game can reach, in every mode, against the shipped deck
// data: the manual section or the formula, counts that add up, and three
// pools to draw from.
TEST(CardsDeck, EveryReachableLevelHasItsCountsAndThreeFilledPools) {
    auto r = shipped_game("deck_all");
    Game& g = r->game();
    eng::IniFile f(g.data_path("cardsdeck.ini"));
    // Rounds halves up. The tiny addition catches products that binary arithmetic leaves just
    // under a half, so 14.4999999999 still becomes 15.
    auto rnd = [](double v) { return std::floor(v + 0.5 + 1e-9); };
    // The fallbacks are the same defaults that the empty file gives in the first test.
    const double growth = f.read_real("general", "cards add each level", 2);
    const double pr = f.read_real("general", "creatures and traps percentage", 50);
    const double pi = f.read_real("general", "items percentage", 30);
    const double pp = f.read_real("general", "player use percentage", 20);

    // Bonus levels (index 0), the normal nodes and the boss nodes of every act and cycle.
    struct Level {
        double index, bossp;
    };
    // The list holds 257 entries: the bonus level, 224 normal nodes and 32 boss nodes.
    std::vector<Level> levels{{0, 0}};
    for (int ng = 0; ng < 4; ++ng)
        for (int world = 0; world < 4; ++world) {
            // Boss nodes share the indices of the 7th and 14th normal nodes of an act, so those
            // indices are tried both with and without a boss number. In the second cycle's third
            // act the first boss has index 7 + 28 + 56 = 91 and number 1 + 4 + 8 = 13.
            for (int n = 1; n <= 14; ++n) levels.push_back({double(n + 14 * world + 56 * ng), 0});
            for (int k = 1; k <= 2; ++k)
                levels.push_back(
                    {double(7 * k + 14 * world + 56 * ng), double(k + 2 * world + 8 * ng)});
        }
    for (const Level& lv : levels)
        for (double biggame : {0.0, 1.0})
            for (double cleft : {1.0, 1.2, 1.4}) {
                // The expected counts do not depend on biggame, so both modes must give the same
                // deck.
                g.gs.biggame = biggame;
                Counts got = deck(*r, lv.index, cleft, lv.bossp);
                const std::string sec =
                    lv.bossp ? "boss" + eng::format_real(lv.bossp) : eng::format_real(lv.index);
                Counts want;
                if (f.read_real(sec, "manual", 0) == 1) {
                    want = {rnd(f.read_real(sec, "cards to win", 15) * cleft),
                            rnd(f.read_real(sec, "creatures and traps", 0) * cleft),
                            rnd(f.read_real(sec, "items", 0) * cleft),
                            rnd(f.read_real(sec, "player use", 0) * cleft)};
                } else {
                    // Only the quota is capped at 250. The shares are taken from the uncut base,
                    // which is why red can shrink a lot at high levels.
                    double base = (14 + growth * lv.index) * cleft;
                    want = {std::min(250.0, rnd(base)), rnd(base * pr / 100), rnd(base * pi / 100),
                            rnd(base * pp / 100)};
                }
                // Replaces the red share computed above with the remainder, so rounding
                // differences and the cap both fall on red.
                want.red = std::max(0.0, want.quota - want.yellow - want.silver);
                const std::string where = sec + " x " + eng::format_real(cleft);
                ASSERT_EQ(got.quota, want.quota) << where;
                ASSERT_EQ(got.red, want.red) << where;
                ASSERT_EQ(got.yellow, want.yellow) << where;
                ASSERT_EQ(got.silver, want.silver) << where;
                // This would fail if red had been held at zero, so in the shipped data yellow and
                // silver together must never exceed the quota.
                ASSERT_EQ(got.red + got.yellow + got.silver, got.quota) << where;
                ASSERT_GE(got.quota, 2) << where; // a level always has something to deal

                // Uses the level that the helper has just stored, including index 0 for bonus
                // levels.
                scr_deckmaker(g);
                ASSERT_FALSE(g.gs.badsmap.empty()) << where;
                ASSERT_FALSE(g.gs.itemsmap.empty()) << where;
                ASSERT_FALSE(g.gs.pusemap.empty()) << where;
            }
}

// The fixture covers the edge cases: spr_b fits a single level, spr_c carries its tag twice, and
// spr_e has no stats section.
TEST(Deckmaker, PoolsFollowLevelRangesInCatalogueOrderOncePerKind) {
    auto r = fixture_game("deckmaker", {{"pictures/cards.ini", R"([spr_a]
number=1
tags=enemie card
[spr_b]
number=2
tags=enemie
[spr_c]
number=3
tags=enemie enemie
[spr_d]
number=4
tags=items
[spr_e]
number=5
tags=puse
)"},
                                        {"stats.ini", R"([spr_a]
minlv=1
maxlv=5
[spr_b]
minlv=3
maxlv=3
[spr_c]
minlv=0
maxlv=9
[spr_d]
minlv=6
maxlv=9
)"}});
    Game& g = r->game();
    g.gs.badsmap["7"] = 99; // left over from an earlier level
    g.gs.level = 3;
    scr_deckmaker(g);
    // Both ends of a range count, so spr_b with 3 to 3 is in at level 3. The keys are positions
    // from "1" and the values card numbers. The doubled tag adds spr_c once, and the old key "7"
    // is gone.
    EXPECT_EQ(g.gs.badsmap, (KvMap{{"1", 1}, {"2", 2}, {"3", 3}}));
    EXPECT_TRUE(g.gs.itemsmap.empty());
    EXPECT_EQ(g.gs.pusemap, (KvMap{{"1", 5}})); // no section: levels 1 to 50
    g.gs.level = 7;
    scr_deckmaker(g);
    // Positions are given afresh on each build: spr_a and spr_b are out of range at level 7, so
    // spr_c moves from key "3" to "1".
    EXPECT_EQ(g.gs.badsmap, (KvMap{{"1", 3}}));
    EXPECT_EQ(g.gs.itemsmap, (KvMap{{"1", 4}}));
}
