// The information panel: what the card and hero sheets show, the critical
// dial, the cost plates, the view toggle, the developer keys and closing.
#include "knowledge/card_knowledge.h"
#include "knowledge/knowledge_fixture.h"
#include "knowledge/obj_infoeffect.h"

using knowtest::Screen;

TEST(InfoPanel, UpgradableCardsShowTheirLevelAndOthersFrameZero) {
    struct Case {
        double card;
        // A pointer to member lets each row choose which upgrade counter it raises.
        double GameState::*level;
        double value;
        double frame;
    } cases[] = {
        {81, &GameState::maxsword, 2, 2},   {81, &GameState::maxsword, 6, 4},
        {82, &GameState::maxaxe, 3, 3},     {82, &GameState::maxaxe, 9, 4},
        {69, &GameState::maxpotion, 1, 1},  {266, &GameState::maxpotion, 3, 0},
        {77, &GameState::maxcshield, 5, 3}, {77, &GameState::maxcshield, 2, 2},
        {1, &GameState::maxsword, 4, 0},
    };
    Screen t("frames");
    for (const Case& c : cases) {
        // One screen serves all the rows, so every counter is cleared first; otherwise a level set
        // by an earlier row would still be there for the next.
        t.s().maxsword = t.s().maxaxe = t.s().maxpotion = t.s().maxcshield = 0;
        t.s().*c.level = c.value;
        EXPECT_EQ(t.card_sheet(c.card).inimg, c.frame) << "card " << c.card << " level " << c.value;
    }
}

// The text and the badge are checked separately because they don't go together: "stole" has
// neither, while an empty or unknown status has a text but no badge.
TEST(InfoPanel, StatusDescriptionsOnTheHeroSheet) {
    struct Case {
        const char* status;
        double index;
        const char* text;
        bool badge;
    } cases[] = {
        {"blindness", 5, "Blind:#The hero can't see cards#which are not adjacent", true},
        {"poison", 0, "Poisoned:#The hero gets damage with#each move (not with skills)", true},
        {"stole", 6, "", false},
        {"", 0, "No effect", false},
        {"hexed", 2, "No effect", false}, // a name outside the seven keeps the default
    };
    Screen t("statuses");
    for (const Case& c : cases) {
        obj_cardinfo& p = t.hero_sheet(c.status, c.index);
        EXPECT_EQ(p.effectdescription, c.text) << c.status;
        EXPECT_EQ(p.status_badge_shown(), c.badge) << c.status;
    }
}

TEST(InfoPanel, StatusTextsAreEnglishInBothLanguagesButNoEffectIsTranslated) {
    Screen t("spanish", "es");
    EXPECT_EQ(t.hero_sheet("").effectdescription, "Sin efecto");
    EXPECT_EQ(t.hero_sheet("freezing", 2).effectdescription,
              "Frozen:#The hero can kill and use cards#but can't move");
    obj_cardinfo& p = t.card_sheet(22, "paralyze", 40, 4);
    EXPECT_EQ(status_chance_line(t.s().effectcapchance, t.s().effectcaptype),
              "40% chance of paralyze effect");
    EXPECT_TRUE(p.status_badge_shown());
    // A thief's card shows its badge with its chance; the robbed hero shows none.
    EXPECT_TRUE(t.card_sheet(30, "stole", 50, 6).status_badge_shown());
    // Same status and index as the card above, so only the kind of sheet decides whether the badge
    // appears.
    EXPECT_FALSE(t.hero_sheet("stole", 6).status_badge_shown());
}

// The three parts are added and the result is held between 0 and 100. The cover shrinks as the
// chance grows, 1.28 for each missing percent: 15 leaves 85 uncovered, so 108.8, and 100 leaves 0.
// In the fourth row 90 + 40 + 5 makes 135 and still reads 100%; in the last, 15 - 40 makes -25 and
// reads 0%.
TEST(InfoPanel, CriticalDial) {
    struct Case {
        double critical, critinc, critevent;
        const char* text;
        double cover;
    } cases[] = {
        {15, 10, -25, "0%", 128}, {15, 0, 0, "15%", 1.28 * 85}, {60, 30, 10, "100%", 0},
        {90, 40, 5, "100%", 0},   {15, 0, -40, "0%", 128}, // never below nothing
    };
    for (const Case& c : cases) {
        // A bare GameState is enough, since the dial's functions work from these numbers alone and
        // need no screen.
        GameState s;
        s.critical = c.critical;
        s.critinc = c.critinc;
        s.critevent = c.critevent;
        const double total = critical_total(s);
        EXPECT_EQ(critical_text(total), c.text) << total;
        EXPECT_NEAR(critical_cover(total), c.cover, 1e-9) << total;
    }
}

TEST(InfoPanel, CostPlatesFollowTheDiscount) {
    Screen t("plates");
    t.s().skilldec = 0;
    obj_cardinfo& full = t.hero_sheet();
    for (int pos = 1; pos <= 3; ++pos) EXPECT_EQ(full.plate_width(pos), 192) << pos;
    t.s().skilldec = 50;
    obj_cardinfo& half = t.hero_sheet();
    EXPECT_EQ(half.manareq1, 7); // 15 at half price, rounded down
    // A range and not exactly 96, because prices are rounded down: 7 of 15 is about 0.47 of the
    // full price, which lies between the 0.4 and 0.5 allowed here.
    for (int pos = 1; pos <= 3; ++pos) {
        EXPECT_GT(half.plate_width(pos), 192 * 0.4) << pos;
        EXPECT_LE(half.plate_width(pos), 192 * 0.5) << pos;
    }
}

TEST(InfoPanel, StatisticsBarsSplitTheBonuses) {
    Screen t("stats");
    t.s().maxlife = 40;
    t.s().maxmaxlife = 120;
    t.s().ring[1] = 10;
    t.s().lifeinc = 25;
    t.s().lifeevent = -5;
    // The bonuses are percentages of the base of 40: the ring's 10 gives 4 points, the upgrade's
    // 25 gives 10 and the event's -5 takes 2 away. Together that makes 40 + 4 + 10 - 2 = 52.
    const StatBar b = life_bar(t.s());
    EXPECT_EQ(b.ring_points(), 4);
    EXPECT_EQ(b.upgrade_points(), 10);
    EXPECT_EQ(b.event_points(), -2);
    EXPECT_EQ(b.raised(), 52);
    // The full bar of 704 stands for 300, which is 2.5 times the ceiling of 120, so the ceiling
    // itself reaches 281.6.
    EXPECT_NEAR(b.width(120), 704 / 2.5, 1e-9); // the ceiling fills two fifths
    EXPECT_NEAR(b.width(300), 704, 1e-9);
    obj_cardinfo& p = t.hero_sheet();
    // The panel works with the same full-bar value as life_bar: 120 * 2.5.
    EXPECT_EQ(p.lifesum, 300);
}

TEST(InfoPanel, EveryNumberOfACardIsExplained) {
    struct Case {
        double card;
        double value;
        const char* en_starts;
        const char* es_starts;
    } cases[] = {
        {1, 7, "7: its health, and the damage", "7: su vida"},
        {81, 6, "6: the damage it deals to one", "6: el daño que hace a una"},
        {82, 5, "5: the damage it deals to two", "5: el daño que hace a dos"},
        {8, 2, "2: poison damage each move", "2: daño de veneno"},
        {73, -1, "", ""}, // a card without data carries no number to explain
    };
    for (const char* lang : {"en", "es"}) {
        Screen t(std::string("values_") + lang, lang);
        for (const Case& c : cases) {
            obj_cardinfo& p = t.card_sheet(c.card, "", 0, 0, c.value);
            const std::string line = value_line(p.kinddata, c.value, t.s().lang);
            const std::string want = std::string(lang) == "en" ? c.en_starts : c.es_starts;
            // Compares only the opening words, so the rest of the sentence can change without
            // breaking the test.
            EXPECT_EQ(line.substr(0, want.size()), want) << c.card << " " << lang;
            // An empty prefix matches every line, so a card without data needs this exact check as
            // well.
            if (want.empty()) {
                EXPECT_EQ(line, "");
            }
        }
    }
}

TEST(InfoPanel, ViewToggleSwitchesBetweenStatisticsAndStatus) {
    Screen t("toggle");
    obj_cardinfo& p = t.hero_sheet("burn", 1);
    obj_infoeffect* toggle = t.g().first<obj_infoeffect>();
    ASSERT_NE(toggle, nullptr);
    // With a status on the hero the sheet opens on the status view, which is 2; the statistics
    // view is 1. The caption names the view being shown, not the one a tap would lead to.
    EXPECT_EQ(p.cicleaph, 2);
    EXPECT_STREQ(toggle->caption(), "Effect");
    // infoaph2 is the strength of the status view and infoaph that of the statistics. They fade
    // over several frames, so they are read only once the fade has had time to finish.
    t.r.frames(25);
    EXPECT_NEAR(p.infoaph2, 1, 1e-9);
    EXPECT_NEAR(p.infoaph, 0, 1e-9);
    // Discards the sounds heard so far, so the count below covers the tap alone.
    t.sounds();
    t.r.tap(toggle->x, toggle->y);
    // The chosen view and the caption change with the tap itself; only the fade needs the frames
    // that follow.
    EXPECT_EQ(p.cicleaph, 1);
    EXPECT_STREQ(toggle->caption(), "Stats");
    EXPECT_EQ(Screen::count(t.sounds(), "s_card"), 1);
    t.r.frames(25);
    EXPECT_NEAR(p.infoaph, 1, 1e-9);
    EXPECT_NEAR(p.infoaph2, 0, 1e-9);

    // The card sheet has no toggle.
    t.card_sheet(1);
    EXPECT_EQ(t.g().first<obj_infoeffect>(), nullptr);
}

TEST(InfoPanel, DeveloperKeysOnlyInDeveloperMode) {
    // The same four key presses run in both modes, so the run without developer mode proves that
    // the keys do nothing there.
    for (bool dev : {false, true}) {
        Screen t(dev ? "devkeys_on" : "devkeys_off", "en", dev);
        t.hero_sheet();
        // The starting values are kept so that the test checks the change, 5 or nothing, whatever
        // a new game starts with.
        const double life = t.s().maxlife, ring = t.s().ring[2], crit = t.s().critinc,
                     dec = t.s().skilldec;
        for (const char* k : {"y", "u", "i", "o"}) t.run(std::string("key ") + k);
        const double step = dev ? 5 : 0;
        EXPECT_EQ(t.s().maxlife, life + step);
        EXPECT_EQ(t.s().ring[2], ring + step);
        EXPECT_EQ(t.s().critinc, crit + step);
        EXPECT_EQ(t.s().skilldec, dec + step);
    }
}

TEST(InfoPanel, ClosingFadesOutAndGoesBackToTheOpener) {
    Screen t("close");
    // Enters the map first so that the sheet has a screen to go back to.
    t.run("goto rm_levels");
    obj_cardinfo& p = t.card_sheet(1);
    t.r.frames(30);
    EXPECT_NEAR(p.aph, 1, 1e-9);
    t.r.tap(knowtest::back_x, knowtest::back_y);
    // The tap only starts the closing: the panel stays the current screen until its fade is over.
    EXPECT_EQ(t.g().screen(), "rm_info");
    t.r.frames(20);
    EXPECT_EQ(t.g().screen(), "rm_levels");
}

TEST(InfoPanel, AnOpenerThatIsNoScreenLeadsToTheMap) {
    Screen t("badroom");
    t.card_sheet(1);
    // Set once the sheet is already open, so it replaces the opener that the sheet came with. A
    // name that matches no screen must still let the player out, and the way out is rm_levels.
    t.s().roomgo = "rm_nowhere";
    t.r.tap(knowtest::back_x, knowtest::back_y);
    t.r.frames(25);
    EXPECT_EQ(t.g().screen(), "rm_levels");
}
