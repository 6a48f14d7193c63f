// The board: the opening deal, and which taps and presses a card accepts.
#include "level_fixture.h"

#include <map>

#include "level/card_effect.h"
#include "level/obj_nocard.h"

using level_test::Level;

// The frame in which each card's mov first reaches 1 is recorded, then neighbours in creation
// order are compared. Each card must leave 5 frames after the one created next, so with 14 cards
// the first created sets off 13 * 5 = 65 frames after the last.
TEST_F(Level, OpeningDealLeavesThePileFiveFramesApartLastCreatedFirst) {
    make("deal");
    open(true);
    std::vector<obj_card*> cards = g().all<obj_card>();
    ASSERT_EQ(cards.size(), 14u);
    std::map<int, long long> left_at;
    long long hero_entry = -1;
    // The limit of 300 frames keeps a deal that never finishes from hanging the test; the
    // gamestarted check further down then fails instead.
    for (int f = 0; f < 300 && s().gamestarted == 0; ++f) {
        r->frames(1);
        for (obj_card* c : cards)
            if (c->mov >= 1 && !left_at.count(c->id())) left_at[c->id()] = g().frame_number();
        // If the hero never sets off, hero_entry stays -1, which is below any recorded frame, so
        // the later comparison fails.
        if (hero().mov == 1 && hero_entry < 0) hero_entry = g().frame_number();
    }
    ASSERT_EQ(left_at.size(), 14u);
    for (std::size_t i = 0; i + 1 < cards.size(); ++i)
        EXPECT_EQ(left_at[cards[i]->id()] - left_at[cards[i + 1]->id()], 5) << "card " << i;
    // The hero sets off 10 frames after the first card has landed, and play
    // begins when it stands on the centre.
    EXPECT_GT(hero_entry, left_at[cards.back()->id()]);
    EXPECT_EQ(s().gamestarted, 1);
    EXPECT_EQ(hero().x, 480);
    EXPECT_EQ(hero().y, 608);
    EXPECT_EQ(s().firstcard, 1);
}

// Eight cards and the hero fill the nine places in the columns 256, 480 and 704. The six markers
// match the three rows of the two outer columns that the wide board would use.
TEST_F(Level, NineCardBoardKeepsItsOuterSlotsEmpty) {
    play("nine");
    EXPECT_EQ(g().count<obj_card>(), 8);
    EXPECT_EQ(g().count<obj_nocard>(), 6);
    for (obj_nocard* m : g().all<obj_nocard>()) EXPECT_TRUE(m->visible);
    for (obj_card* c : g().all<obj_card>()) {
        EXPECT_GE(c->x, 256);
        EXPECT_LE(c->x, 704);
        EXPECT_LT(c->xscale, 0) << "every card on the board is face up";
    }
}

TEST_F(Level, TapOnANeighbourMovesTheHeroAndOpensTheCard) {
    play("tap");
    obj_card& c = set_card(704, 608, "creature", 4);
    sounds();
    r->tap(704, 608);
    // The hero's target is checked, not its position: the tap sets xgo and ygo at once, while x
    // and y follow over later frames.
    EXPECT_EQ(hero().xgo, 704);
    EXPECT_EQ(hero().ygo, 608);
    EXPECT_EQ(c.die, 1);
    EXPECT_EQ(s().canclick, 0);
    EXPECT_FALSE(has(sounds(), "s_error"));
}

// All four taps must be refused in silence; refusals that play the error sound are in the next
// test. The hero stands at 480,608, so 256,352 differs on both axes, and 32,608 is 448 away, twice
// the column step of 224.
TEST_F(Level, TapsThatAreNotAcceptedChangeNothing) {
    struct Case {
        const char* name;
        double x, y;
        bool big;
        double canclick;
        bool error; // refused with the error sound
    } cases[] = {
        {"diagonal on the 9-card board", 256, 352, false, 1, false},
        {"diagonal on the wide board", 704, 864, true, 1, false},
        {"two columns away", 32, 608, true, 1, false},
        {"while a dealt card has not landed", 480, 352, false, 0, false},
    };
    for (const Case& k : cases) {
        play("refused", k.big);
        // Set after play, so that setting up the board cannot overwrite the value under test.
        s().canclick = k.canclick;
        sounds();
        r->tap(k.x, k.y);
        EXPECT_EQ(hero().xgo, 480) << k.name;
        EXPECT_EQ(hero().ygo, 608) << k.name;
        for (obj_card* c : g().all<obj_card>()) EXPECT_EQ(c->die, 0) << k.name;
        EXPECT_EQ(has(sounds(), "s_error"), k.error) << k.name;
    }
}

TEST_F(Level, BusyBoardRefusesTapsWithTheErrorSound) {
    struct Case {
        const char* name;
        void (*set)(GameState&);
    } cases[] = {
        {"play not begun", [](GameState& st) { st.gamestarted = 0; }},
        {"tutorial lock", [](GameState& st) { st.tutorial = 22; }},
        {"hero dead", [](GameState& st) { st.life = 0; }},
    };
    for (const Case& k : cases) {
        play("busy");
        k.set(s());
        sounds();
        // The tapped card lies straight above the hero and would normally be accepted, so only the
        // state set by the case can cause the refusal.
        r->tap(480, 352);
        EXPECT_TRUE(has(sounds(), "s_error")) << k.name;
        EXPECT_EQ(hero().ygo, 608) << k.name;
    }
}

TEST_F(Level, FrozenHeroStaysAndTheTappedCardIsReplacedWhereItLay) {
    play("frozen");
    set_status(g(), "freezing", 0, 3);
    obj_card& c = set_card(480, 352, "creature", 6);
    int before = g().count<obj_card>();
    r->tap(480, 352);
    EXPECT_EQ(hero().xgo, 480);
    EXPECT_EQ(hero().ygo, 608);
    EXPECT_EQ(c.die, 1);
    // The tap uses up one turn of the freezing, 3 to 2, although the hero does not move.
    EXPECT_EQ(s().effectcount, 2);
    // One more, not the same number: the dying card still exists while its replacement has already
    // been created.
    EXPECT_EQ(g().count<obj_card>(), before + 1);
    // The new card is dealt onto the frozen card's place.
    obj_card* dealt = g().all<obj_card>().back();
    // The start position is compared because the new card may still be flying in from the pile.
    EXPECT_EQ(dealt->xstart, 480);
    EXPECT_EQ(dealt->ystart, 352);
}

TEST_F(Level, ConfusedTapGoesToSomeNeighbour) {
    play("confused");
    set_status(g(), "confusion", 0, 3);
    r->tap(480, 352);
    // objconf holds the id of the card picked in place of the tapped one. The pick may be any
    // neighbour, so the checks below hold for whichever it was.
    auto* picked = g().find_as<obj_card>(int(s().objconf));
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->die, 1);
    EXPECT_TRUE(picked->next_to_hero());
    EXPECT_TRUE(hero().xgo == picked->x || hero().ygo == picked->y);
}

// The three holds bracket the limit: 10 is still a tap, while 32 and 40 open the information
// screen. Each part calls play again, because the tap in the first one moves the hero.
TEST_F(Level, LongPressOpensTheInformationScreenAndAShortOneIsATap) {
    play("longpress");
    set_card(480, 352, "creature", 6, 45);
    obj_card* c = card_at(480, 352);
    c->name = "Forest rat";
    c->info = "A rat";
    run("hold 480 352 10");
    EXPECT_EQ(g().screen(), "rm_play");
    EXPECT_EQ(hero().ygo, 352) << "a short press is a tap";

    play("longpress2");
    c = &set_card(480, 352, "creature", 6, 45);
    c->name = "Forest rat";
    run("hold 480 352 40");
    wait_for_screen_change(60);
    EXPECT_EQ(g().screen(), "rm_info");
    EXPECT_EQ(s().info, 45);
    EXPECT_EQ(s().iname, "Forest rat");
    EXPECT_EQ(s().roomgo, "rm_play");
    EXPECT_TRUE(g().screen_suspended("rm_play")) << "the level resumes unchanged";

    // Let go while the screen fades out: no tap.
    play("longpress3");
    run("hold 480 352 32");
    // The hero's target is still its starting row, so the release was not taken as a tap.
    EXPECT_EQ(hero().ygo, 608);
    EXPECT_EQ(wait_for_screen_change(60), "rm_info");
}

TEST_F(Level, LongPressWhileBlindedOpensNothing) {
    play("blind");
    set_status(g(), "blindness", 0, 3);
    // The same hold opens the information screen in the test above when the hero is not blinded;
    // the 30 extra frames leave time for a screen change to show.
    run("hold 480 352 40");
    r->frames(30);
    EXPECT_EQ(g().screen(), "rm_play");
}

TEST_F(Level, DyingCardsKeepTheCombosKillsAndQuota) {
    play("dying");
    obj_card& rat = set_card(480, 352, "creature", 0, 45);
    r->frames(2);
    EXPECT_EQ(rat.die, 1) << "a card brought to 0 at rest dies in place";
    EXPECT_EQ(s().convo, 1);
    EXPECT_EQ(s().creatkill, 1);
    // Kills are stored under the count before the kill, written as text: the first goes to "0" and
    // creatkill then becomes 1.
    EXPECT_EQ(s().creatmap["0"], 45);
    EXPECT_EQ(s().cardscore, 1);
    obj_card* fresh = g().all<obj_card>().back();
    EXPECT_EQ(fresh->ystart, 352) << "and a new card is dealt onto its place";

    // A potion breaks the combo at once.
    obj_card& potion = set_card(256, 608, "heal", 5, 69);
    s().convo = 3;
    potion.die = 1;
    r->frames(1);
    EXPECT_EQ(s().convo, 0);
    EXPECT_EQ(s().cardscore, 2);
}

TEST_F(Level, DuringABossFightNoCardCounts) {
    play("bossfight");
    // With bossdie at 0 a boss fight is under way. The heal card has value 0 and dies by itself,
    // which outside a fight would raise cardscore.
    s().bossdie = 0;
    set_card(256, 608, "heal", 0, 69);
    r->frames(15);
    EXPECT_EQ(s().cardscore, 0);
}

TEST_F(Level, QuotaNearlyMetDealsPlainCards) {
    make("plain");
    open([](GameState& st) { st.cardsleft = 1; });
    r->frames(1);
    for (obj_card* c : g().all<obj_card>()) {
        EXPECT_EQ(c->card, 73);
        EXPECT_EQ(c->caption, 1);
        EXPECT_EQ(c->color, 16777215);
    }
}

TEST_F(Level, DriverSetsABoardCard) {
    play("setter");
    // The point is 10 and 12 off the place at 480,352, so the command has to find the card lying
    // there without its exact position.
    run("card 470 340 45 9");
    obj_card* c = card_at(480, 352);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->card, 45);
    EXPECT_EQ(c->caption, 9);
    EXPECT_EQ(c->captionfull, 9);
    g().goto_screen_now("rm_levels");
    std::ostringstream out;
    std::string err;
    // run_line is called directly because a refusal is expected here, and its return value is what
    // is checked.
    EXPECT_FALSE(r->run_line("card 470 340 45 9", out, err)) << "no board off the level screen";
}

TEST_F(Level, ACardDealtBeforePlayBeginsStillLeavesThePile) {
    make("latecard");
    open(false);
    r->frames(1);
    ASSERT_EQ(s().gamestarted, 0);
    s().repart = 0; // the opening deal's count is spent
    obj_card& late = g().create<obj_card>(480, 352);
    r->frames(2);
    EXPECT_GE(late.mov, 1) << "it would otherwise wait in the pile for good";
}

TEST_F(Level, EveryDealtKindStaysOnTheBoardUntilOpened) {
    // A kind printed with value 0 would die the moment it lands and count
    // toward the quota unopened (campfires, which go out at 0, excepted).
    make("values");
    open(false);
    for (int pic : g().pictures().tagged("card")) {
        CardData d;
        d.card = pic;
        card_stats(g(), d);
        // Bosses are skipped too, so this test says nothing about their value.
        if (d.effect == "campfire" || d.effect == "boss") continue;
        EXPECT_GT(d.caption, 0) << g().pictures().name(pic);
    }
}
