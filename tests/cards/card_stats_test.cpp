#include <gtest/gtest.h>

#include "card_fixture.h"
#include "cards/card_data.h"

using cards_test::fixture_game;

namespace {

const char* pictures = R"([spr_beast]
number=10
tags=enemie card
[spr_bigboss]
number=11
[spr_potionx]
number=12
[spr_nosection]
number=13
[spr_odd]
number=14
[spr_fakegold]
number=15
)";

const char* stats = R"([spr_beast]
caption=10
name="Beast"
namees="Bestia"
info="Bites"
infoes="Muerde"
effect="creature"
typeeffect="freezing"
effectchance=40
[spr_big]
[spr_bigboss]
caption=10
effect="boss"
[spr_potionx]
caption=13
effect="heal"
[spr_odd]
caption=13
effect="creature"
typeeffect="sleepy"
[spr_fakegold]
caption=22
effect="mimic"
)";

CardData read(ScriptRunner& r, int card) {
    CardData d;
    d.card = card;
    card_stats(r.game(), d);
    return d;
}

} // namespace

TEST(CardStats, CreaturesFollowTheModeStrengthAndNothingElseDoes) {
    auto r = fixture_game("stats_epow", {{"stats.ini", stats}, {"pictures/cards.ini", pictures}});
    struct Case {
        int card;
        double epow, caption;
    } cases[] = {
        {10, 1.2, 12}, {10, 0.8, 8}, {10, 1, 10}, // a creature of 10
        {14, 1.2, 16},                            // 13 x 1.2 = 15.6 rounds to 16
        {14, 0.8, 10},                            // 10.4
        {11, 1.2, 10},                            // a boss keeps its value
        {12, 1.2, 13},                            // so does a potion
    };
    for (const Case& c : cases) {
        r->game().gs.epow = c.epow;
        EXPECT_EQ(read(*r, c.card).caption, c.caption) << c.card << " at " << c.epow;
    }
}

TEST(CardStats, BossesGrowWithTheCycleByTheDeckRule) {
    const char* deck = "[general]\nboss health added each cycle percentage=50\n";
    auto r = fixture_game(
        "stats_bossng",
        {{"stats.ini", stats}, {"pictures/cards.ini", pictures}, {"cardsdeck.ini", deck}});
    struct Case {
        int card;
        double ng, caption;
    } cases[] = {
        {11, 0, 10},   // the first cycle: the printed health
        {11, 1, 15},   // half as much again
        {11, 3.5, 25}, // a whole number of cycles counts
        {10, 3, 10},   // creatures do not grow with the cycle
        {12, 3, 13},   // nor potions
    };
    for (const Case& c : cases) {
        r->game().gs.ng = c.ng;
        EXPECT_EQ(read(*r, c.card).caption, c.caption) << c.card << " in cycle " << c.ng;
    }
    // Without the rule (or with a broken value) a boss keeps its printed health.
    for (const char* bad : {"", "[general]\nboss health added each cycle percentage=nan\n",
                            "[general]\nboss health added each cycle percentage=-80\n"}) {
        auto plain = fixture_game(
            "stats_bossng_plain",
            {{"stats.ini", stats}, {"pictures/cards.ini", pictures}, {"cardsdeck.ini", bad}});
        plain->game().gs.ng = 2;
        EXPECT_EQ(read(*plain, 11).caption, 10) << bad;
    }
}

TEST(CardStats, WhileTheTutorialRunsWhatHurtsHitsAtTheDeckRuleShare) {
    const char* deck = "[general]\ncreature strength during the tutorial percentage=40\n";
    auto r = fixture_game(
        "stats_tutorial",
        {{"stats.ini", stats}, {"pictures/cards.ini", pictures}, {"cardsdeck.ini", deck}});
    struct Case {
        int card;
        double tutorial, caption;
    } cases[] = {
        {10, 1, 4},   // a creature while learning: 40 % of 10
        {10, 34, 4},  // up to the last step
        {10, 35, 10}, // a finished (or skipped) tutorial: the printed value
        {13, 1, 2},   // an unlisted trap (5) too
        {15, 1, 9},   // a mimic bites like the creature it is: 40 % of 22
        {15, 35, 22}, // and in full once the tutorial is over
        {11, 1, 10},  // bosses keep their health
        {12, 1, 13},  // potions their value
    };
    for (const Case& c : cases) {
        r->game().gs.tutorial = c.tutorial;
        r->game().gs.epow = 1;
        EXPECT_EQ(read(*r, c.card).caption, c.caption) << c.card << " at step " << c.tutorial;
    }
}

TEST(CardStats, AKindWithoutSectionIsAnUnlistedTrap) {
    auto r =
        fixture_game("stats_unlisted", {{"stats.ini", stats}, {"pictures/cards.ini", pictures}});
    for (int card : {13, 999}) { // a picture without a section, and no picture at all
        CardData d = read(*r, card);
        EXPECT_EQ(d.caption, 5);
        EXPECT_EQ(d.name, "Unlisted");
        EXPECT_EQ(d.info, "Unknown");
        EXPECT_EQ(d.effect, "none");
        EXPECT_EQ(d.minlv, 1);
        EXPECT_EQ(d.maxlv, 50);
        EXPECT_EQ(d.typeeffect, "");
        EXPECT_EQ(d.effectindex, -1);
    }
}

TEST(CardStats, LanguageAndStatusIndex) {
    auto r = fixture_game("stats_lang", {{"stats.ini", stats}, {"pictures/cards.ini", pictures}});
    CardData en = read(*r, 10);
    EXPECT_EQ(en.name, "Beast");
    EXPECT_EQ(en.info, "Bites");
    EXPECT_EQ(en.effectindex, 2);
    EXPECT_EQ(en.effectchance, 40);
    r->game().gs.lang = 0;
    CardData es = read(*r, 10);
    EXPECT_EQ(es.name, "Bestia");
    EXPECT_EQ(es.info, "Muerde");
    EXPECT_EQ(en.name, "Beast"); // a card read earlier keeps its text

    // An unknown status sets no index, even on a card that had one before.
    CardData d = en;
    d.card = 14;
    card_stats(r->game(), d);
    EXPECT_EQ(d.typeeffect, "sleepy");
    EXPECT_EQ(d.effectindex, -1);
}

TEST(CardStats, StatusIndices) {
    const char* names[] = {"poison",   "burn",      "freezing", "confusion",
                           "paralyze", "blindness", "stole"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(status_index(names[i]), i) << names[i];
    for (const char* other : {"", "Poison", "stolen", "none"})
        EXPECT_EQ(status_index(other), -1) << other;
}
