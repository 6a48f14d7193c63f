// Run events: the roll, every outcome, and the event screen played through.
#include <gtest/gtest.h>

#include "events/event_outcomes.h"
#include "events/obj_eventchoose.h"
#include "events/obj_eventplay.h"
#include "events/obj_events.h"
#include "screens/obj_golev.h"
#include "test_game.h"

// Rolls 59 and 60, and 34 and 35, sit on either side of the two limits, so turning the strict
// comparison into one that includes the limit would fail here. Roll 100 is a loss for both
// choices.
TEST(EventRules, LowRiskSucceedsBelow60AndHighRiskBelow35) {
    struct {
        int choice;
        long long roll;
        bool success;
    } cases[] = {{1, 0, true},  {1, 59, true},  {1, 60, false}, {1, 100, false},
                 {2, 34, true}, {2, 35, false}, {2, 0, true},   {2, 100, false}};
    for (const auto& c : cases)
        EXPECT_EQ(event_success(c.choice, c.roll), c.success) << c.choice << " " << c.roll;
}

TEST(EventRules, EveryOutcomeChangesWhatItSays) {
    // What each outcome leaves in a state that starts with 30 coins, 2 mana
    // jars, 7 creatures-and-traps and 4 items left, and no modifiers.
    struct Case {
        // The columns from life to sword are event modifiers that start at zero, while coins,
        // jars, bads and items are totals after the outcome. A won chest with choice 1 therefore
        // reads 80, which is 30 + 50, and a lost one reads 0 because all the coins go.
        int kind, choice;
        bool success;
        double life, shield, mana, crit, sword, coins, jars, bads, items, goshop;
        const char* effect;
    } cases[] = {
        {ev_rat, 1, true, 0, 20, 0, 0, 0, 30, 2, 7, 4, 0, ""},
        {ev_rat, 1, false, -20, 0, 0, 0, 0, 30, 2, 7, 4, 0, ""},
        {ev_rat, 2, true, 0, 35, 0, 0, 0, 30, 2, 7, 4, 0, ""},
        {ev_rat, 2, false, -35, 0, 0, 0, 0, 30, 2, 7, 4, 0, ""},
        {ev_potion, 1, true, 20, 0, 0, 0, 0, 30, 2, 7, 4, 0, ""},
        {ev_potion, 1, false, 0, 0, 0, 0, 0, 30, 2, 7, 4, 0, "poison"},
        {ev_potion, 2, true, 0, 0, 0, 0, 0, 30, 2, 4, 7, 0, ""},
        {ev_potion, 2, false, 0, 0, 0, 0, 0, 30, 2, 9, 2, 0, ""},
        {ev_amulet, 1, true, 0, 0, 0, 0, 25, 30, 2, 7, 4, 0, ""},
        {ev_amulet, 1, false, 0, 0, 0, 0, -25, 30, 2, 7, 4, 0, ""},
        {ev_amulet, 2, true, 0, 0, 0, 25, 0, 30, 2, 7, 4, 0, ""},
        {ev_amulet, 2, false, 0, 0, 0, -25, 0, 30, 2, 7, 4, 0, ""},
        {ev_chest, 1, true, 0, 0, 0, 0, 0, 80, 2, 7, 4, 0, ""},
        {ev_chest, 1, false, 0, 0, 0, 0, 0, 0, 2, 7, 4, 0, ""},
        {ev_chest, 2, true, 0, 0, 0, 0, 0, 130, 2, 7, 4, 0, ""},
        {ev_chest, 2, false, 0, 0, 0, 0, 0, 0, 2, 7, 4, 0, ""},
        {ev_box, 1, true, 0, 0, 25, 0, 0, 30, 2, 7, 4, 0, ""},
        {ev_box, 1, false, 0, 0, -20, 0, 0, 30, 2, 7, 4, 0, ""},
        {ev_box, 2, true, 0, 0, 0, 0, 0, 30, 5, 7, 4, 0, ""},
        {ev_box, 2, false, 0, 0, 0, 0, 0, 30, 2, 7, 4, 0, "blindness"},
        {ev_merchant, 1, true, 0, 0, 0, 0, 0, 30, 2, 7, 4, 1, ""},
        {ev_merchant, 1, false, 0, 0, 0, 0, 0, 30, 2, 7, 4, 1, ""},
        {ev_merchant, 2, true, 0, 0, 0, 0, 0, 230, 2, 7, 4, 0, ""},
        {ev_merchant, 2, false, -35, 0, 0, 0, 0, 30, 2, 7, 4, 0, ""},
    };
    for (const Case& c : cases) {
        // Each row gets its own state, since an outcome applied on top of an earlier one would
        // shift the totals in the table.
        GameState s;
        s.coins = 30;
        s.item[3] = 2;
        s.bads = 7;
        s.items = 4;
        apply_event_outcome(s, c.kind, c.choice, c.success);
        // The label, such as the section name followed by "2 lose", tells which row failed,
        // because every row shares the same checks.
        std::string what = std::string(event_section(c.kind)) + " " + std::to_string(c.choice) +
                           (c.success ? " win" : " lose");
        EXPECT_EQ(s.lifeevent, c.life) << what;
        EXPECT_EQ(s.shieldevent, c.shield) << what;
        EXPECT_EQ(s.manaevent, c.mana) << what;
        EXPECT_EQ(s.critevent, c.crit) << what;
        EXPECT_EQ(s.swordevent, c.sword) << what;
        // There is no axe column: the sword figure is checked against both fields, so the amulet's
        // first choice has to move sword and axe alike, by 25 up or down.
        EXPECT_EQ(s.axeevent, c.sword) << what;
        EXPECT_EQ(s.coins, c.coins) << what;
        EXPECT_EQ(s.item[3], c.jars) << what;
        EXPECT_EQ(s.bads, c.bads) << what;
        EXPECT_EQ(s.items, c.items) << what;
        EXPECT_EQ(s.goshop, c.goshop) << what;
        EXPECT_EQ(s.effect, c.effect) << what;
    }
}

// Both outcomes go into one state in turn, so the second must overwrite all that the first left:
// strength goes from 3 to 0, length from 5 to 4 and effectsub from 0 to 5.
TEST(EventRules, StatusOutcomesCarryTheirStrengthAndLength) {
    GameState s;
    apply_event_outcome(s, ev_potion, 1, false);
    EXPECT_EQ(s.effectdmg, 3);
    EXPECT_EQ(s.effectcount, 5);
    EXPECT_EQ(s.effectsub, 0);
    apply_event_outcome(s, ev_box, 2, false);
    EXPECT_EQ(s.effectdmg, 0);
    EXPECT_EQ(s.effectcount, 4);
    EXPECT_EQ(s.effectsub, 5);
}

// A missing key reads as the empty default, so absent and blank texts fail the same way. Each kind
// needs eight keys in two languages, 16 texts in all.
TEST(EventRules, EveryKindHasEveryTextInBothLanguages) {
    auto r = fresh_game("events_texts", 2);
    const eng::IniFile& ini = r->game().data_ini("events.ini");
    for (int k = 0; k < event_kinds; ++k)
        for (std::string key :
             {"situation", "c1", "c2", "c3", "c1_win", "c1_lose", "c2_win", "c2_lose"})
            for (const char* lang : {"_en", "_es"})
                EXPECT_FALSE(ini.read_string(event_section(k), key + lang, "").empty())
                    << event_section(k) << " " << key << lang;
}

namespace {

// Owns the running game for one test. The references handed out by its helpers point into that
// game, and ev() and button() work only while the event screen is open, as their entities belong
// to it.
struct EventScreen {
    std::unique_ptr<ScriptRunner> r;
    Game& g() { return r->game(); }
    obj_events& ev() { return *g().first<obj_events>(); }
    // Finds the button by its choice number, not by creation order, and throws when there is none,
    // so a test stops there instead of using a null pointer.
    obj_eventchoose& button(int choice) {
        for (auto* b : g().all<obj_eventchoose>())
            if (b->choice == choice) return *b;
        throw std::runtime_error("no button");
    }
    // Opens the event screen on a given kind and lets the buttons glide in.
    EventScreen(const std::string& name, int kind) : r(fresh_game("events_" + name, 11)) {
        // These go in before the screen opens, because goto_screen_now builds and starts the
        // screen within the call.
        g().gs.tutorial = 35;
        g().gs.showmsj = 0; // the dark hint of the first event would hold the taps
        g().goto_screen_now("rm_events");
        // The entity exists only once the screen is open, so the wanted kind replaces whatever it
        // began with. Both img and frame take the kind, to keep the two in step.
        ev().img = kind;
        ev().frame = kind;
        r->frames(80);
    }
    // Stops after 120 frames at the latest, so a screen that never changes shows up as a failed
    // check on its name and not as a test that hangs.
    void until_screen_changes() {
        for (int i = 0; i < 120 && g().screen() == "rm_events"; ++i) r->frames(1);
    }
};

} // namespace

// Calls choose() directly with a roll of 0, which wins for either risky choice. Were the second
// call to count as well, a further 100 coins would bring the total to 160 instead of 10 + 50 = 60.
TEST(EventScreen, OnlyTheFirstChoiceCountsAndContinueWaitsForTheOutcome) {
    EventScreen e("first", ev_chest);
    e.g().gs.coins = 10;
    obj_eventchoose& open = e.button(1);
    open.choose(0); // success: 50 coins
    e.button(2).choose(0);
    e.button(3).choose(0);
    EXPECT_EQ(e.g().gs.coins, 60);
    EXPECT_EQ(e.ev().pos, 1);
    EXPECT_EQ(e.ev().eff, 1);
    EXPECT_FALSE(cover_exists(e.g())) << "leaving was locked out too";
    // The continue button takes no tap until it is fully shown.
    obj_eventplay* play = e.g().first<obj_eventplay>();
    // The same spot is tapped twice, before and after 30 frames. Only the second tap may bring up
    // the cover, which shows that the wait decides and not the position.
    e.r->tap(play->x, play->y);
    EXPECT_FALSE(cover_exists(e.g()));
    e.r->frames(30);
    EXPECT_EQ(e.ev().outcome, "c1_win");
    e.r->tap(play->x, play->y);
    EXPECT_TRUE(cover_exists(e.g()));
    e.until_screen_changes();
    EXPECT_EQ(e.g().screen(), "rm_play");
}

TEST(EventScreen, LeavingItAloneGoesStraightToTheBoardWithNothingChanged) {
    EventScreen e("leave", ev_amulet);
    // This is a copy, so it keeps the values from before the tap while the game's own state goes
    // on changing.
    GameState before = e.g().gs;
    e.r->tap(e.button(3).x, e.button(3).y - 20);
    EXPECT_EQ(e.ev().go, 0);
    e.until_screen_changes();
    EXPECT_EQ(e.g().screen(), "rm_play");
    EXPECT_EQ(e.g().gs.swordevent, before.swordevent);
    EXPECT_EQ(e.g().gs.coins, before.coins);
}

// A roll of 100 loses for choice 1 elsewhere, yet here it must still set goshop and put the
// winning sound in the dump, just as a roll of 0 does.
TEST(EventScreen, TheMerchantSellsWhateverTheRollAndTheShopLeadsToTheBoard) {
    for (long long roll : {0LL, 100LL}) {
        EventScreen e("merchant" + std::to_string(roll), ev_merchant);
        e.r->dump();
        e.button(1).choose(roll);
        EXPECT_EQ(e.g().gs.goshop, 1);
        std::string d = e.r->dump();
        EXPECT_NE(d.find("\"s_win\""), std::string::npos) << roll;
        e.r->frames(30);
        obj_eventplay* play = e.g().first<obj_eventplay>();
        e.r->tap(play->x, play->y);
        e.until_screen_changes();
        EXPECT_EQ(e.g().screen(), "rm_shop");
    }
}

TEST(EventScreen, ModifiersLastUntilTheMapOpensAgain) {
    EventScreen e("reset", ev_rat);
    e.button(2).choose(0);
    EXPECT_EQ(e.g().gs.shieldevent, 35);
    // The outcome above sets only the shield modifier, so others are filled in by hand to give the
    // reset more to clear than one field.
    e.g().gs.critevent = 25;
    e.g().gs.goshop = 1;
    e.g().gs.effect = "poison";
    e.g().goto_screen_now("rm_levels");
    const GameState& s = e.g().gs;
    for (double v :
         {s.lifeevent, s.shieldevent, s.manaevent, s.critevent, s.swordevent, s.axeevent, s.goshop})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(s.effect, "");
}
