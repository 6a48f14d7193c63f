// The hero: raised maxima, clamps, and where the level leads when it ends.
#include "level_fixture.h"

using level_test::Level;

// The ring adds 10 percent to the maximum of 30, which gives 33 as both the cap and the starting
// life. The shield has no bonus, so it starts at 0 although its cap is 15. Life pushed above the
// cap is cut back on the next frame, not at once.
TEST_F(Level, RaisedMaximaSetTheStartAndCapHealth) {
    make("maxima");
    open([](GameState& st) {
        st.maxlife = 30;
        st.ring[1] = 10;
        st.maxshield = 15;
    });
    EXPECT_EQ(s().life, 33);
    EXPECT_EQ(s().superlife, 33);
    EXPECT_EQ(s().shield, 0) << "only the bonus part of the shield";
    EXPECT_EQ(s().supershield, 15);
    s().life = 50;
    r->frames(1);
    EXPECT_EQ(s().life, 33);
}

// The negative shield is set by hand, so this covers the frame's own step without any card: 20 - 7
// = 13.
TEST_F(Level, ABrokenShieldSpillsIntoHealthOnTheNextFrame) {
    play("spill");
    s().life = 20;
    s().shield = -7;
    r->frames(1);
    EXPECT_EQ(s().shield, 0);
    EXPECT_EQ(s().life, 13);
}

// A count of 0 with the status still named is what the last move leaves behind. The next frame
// must clear the name and give the hero the plain tint again.
TEST_F(Level, StatusEndsWhenItsMovesRunOut) {
    play("status");
    s().effect = "poison";
    s().effectsub = 0;
    s().effectcount = 0;
    hero().col2 = 8388736;
    r->frames(1);
    EXPECT_EQ(s().effect, "");
    EXPECT_EQ(hero().col2, 8421376);
}

struct Outcome {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything.
    void (*setup)(GameState&);
    bool dies;
    const char* screen;
    double keys; // keys owned after the level
};

// Each case opens its own game, forces the end and follows it to the next screen. The two deaths
// on level 5 test the limit from both sides: with attempt 2 the price is 15 + 2 = 17, so 17 coins
// lead to the questions and 16 end the run.
TEST_F(Level, TheEndOfALevelLeadsToTheRightScreen) {
    const Outcome cases[] = {
        {"first win of a level", [](GameState&) {}, false, "rm_rewards", 1},
        {"replay of a won level",
         [](GameState& st) { st.levelcomplete[5] = 1, st.levelreward[5] = 1; }, false, "rm_levels",
         0},
        {"death with 15 + attempt coins", [](GameState& st) { st.coins = 17, st.attempt = 2; },
         true, "rm_questions", 0},
        {"death with one coin less", [](GameState& st) { st.coins = 16, st.attempt = 2; }, true,
         "rm_runend", 0},
        {"bonus level, even after a death", [](GameState& st) { st.level = 0; }, true, "rm_levels",
         0},
    };
    for (const Outcome& k : cases) {
        play("outcome", [&](GameState& st) {
            // The level is set before the case's own setup, so that the bonus case can replace it
            // with 0.
            st.level = 5;
            k.setup(st);
        });
        // Reading the sounds also empties the list, so the check below hears only what the ending
        // plays.
        sounds();
        if (k.dies)
            s().life = 0;
        else
            s().cardscore = s().cardsleft;
        r->frames(1);
        // die becomes 1 for a win as well as a death; win tells them apart.
        EXPECT_EQ(hero().die, 1) << k.name;
        EXPECT_EQ(hero().win, k.dies ? -1 : 1) << k.name;
        EXPECT_TRUE(has(sounds(), k.dies ? "s_loose" : "s_win")) << k.name;
        EXPECT_EQ(wait_for_screen_change(), k.screen) << k.name;
        EXPECT_EQ(s().item[4], k.keys) << k.name;
        EXPECT_EQ(s().gamestarted, 0) << k.name;
        EXPECT_FALSE(g().screen_suspended("rm_play")) << k.name;
    }
}

TEST_F(Level, FirstWinRecordsTheLevelAndItsReward) {
    play("record", [](GameState& st) { st.level = 9; });
    s().convo = 4;
    s().cardscore = s().cardsleft;
    EXPECT_EQ(wait_for_screen_change(), "rm_rewards");
    EXPECT_EQ(s().levelcomplete[9], 1);
    EXPECT_EQ(s().levelreward[9], 1);
    EXPECT_EQ(s().convo, 0);
}

// Both endings are due in the same frame, and death takes precedence: the level isn't recorded as
// won.
TEST_F(Level, DeathInTheFrameTheQuotaIsMetLoses) {
    play("both", [](GameState& st) { st.level = 5; });
    s().cardscore = s().cardsleft;
    s().life = 0;
    EXPECT_EQ(wait_for_screen_change(), "rm_runend");
    EXPECT_EQ(s().levelcomplete[5], 0);
}

TEST_F(Level, DeathTurnsEveryCardBack) {
    play("death");
    s().life = 0;
    r->frames(1);
    for (obj_card* c : g().all<obj_card>()) EXPECT_EQ(c->die, 1);
    // Twelve frames later the board is empty, so no new cards were dealt in place of those that
    // turned.
    r->frames(12);
    EXPECT_EQ(g().count<obj_card>(), 0);
}

// The level is already won and its reward taken. An ordinary replay would lead back to the levels,
// but a boss level still goes to the rewards, only without the key.
TEST_F(Level, BossLevelPlacesTheBossAndABeatenBossGivesNoSecondKey) {
    make("boss");
    open([](GameState& st) {
        st.level = 7;
        st.world = 0;
        st.bossp = 1;
        st.boss = 1;
        st.levelcomplete[7] = 1;
        st.levelreward[7] = 1;
    });
    // The first card dealt, above the hero, is the act's first boss.
    obj_card* boss = g().first<obj_card>();
    EXPECT_EQ(boss->card, 85);
    EXPECT_EQ(boss->color, 4210752);
    EXPECT_EQ(boss->ystart, 352);
    // The request for a boss is used up by the deal, so that no later card becomes a second one.
    EXPECT_EQ(s().boss, 0);
    EXPECT_EQ(s().bossdie, 0);
    int bosses = 0;
    for (obj_card* c : g().all<obj_card>()) bosses += c->is_boss();
    EXPECT_EQ(bosses, 1);
    wait_for_play();
    s().cardscore = s().cardsleft;
    EXPECT_EQ(wait_for_screen_change(), "rm_rewards");
    EXPECT_EQ(s().lvboss[1], 1);
    EXPECT_EQ(s().item[4], 0) << "no new key";
}

TEST_F(Level, ABeatenBossBurnsAwayAndIsReplaced) {
    play("burn", [](GameState& st) {
        st.level = 14;
        st.bossp = 1;
        st.boss = 1;
    });
    obj_card* boss = g().first<obj_card>();
    ASSERT_EQ(boss->card, 168);
    // The boss object is destroyed during the burn, so its id is kept for the lookup afterwards.
    const int boss_id = boss->id();
    boss->caption = 0;
    // A value of 0 is enough to start the burn, without any blow from the hero.
    r->frames(2);
    EXPECT_EQ(boss->burn, 1);
    sounds();
    r->tap(256, 608);
    EXPECT_TRUE(has(sounds(), "s_error")) << "taps wait while the boss burns";
    r->frames(112);
    EXPECT_EQ(s().bossdie, 1);
    EXPECT_EQ(s().burny, 0);
    EXPECT_EQ(g().find(boss_id), nullptr);
    // The replacement needs time to be dealt and to land before it can be found at the boss's
    // place.
    r->frames(60);
    obj_card* next = card_at(480, 352);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->is_boss());
}

// The move is started by setting the hero's target, and it ends on the eighth frame. Only then
// does the fire act: 40 / 20 x 3 = 6. The raised maximum leaves room for the gain.
TEST_F(Level, FinishingASidewaysMoveByALitCampfireWarmsTheHero) {
    play("campfire", [](GameState& st) { st.maxlife = 100; });
    s().life = 40;
    obj_card& fire = set_card(704, 352, "campfire", 3);
    hero().xgo = 704;
    r->frames(7);
    EXPECT_EQ(s().life, 40) << "not before the move ends";
    r->frames(1);
    EXPECT_EQ(hero().x, 704);
    EXPECT_EQ(s().life, 46);
    EXPECT_EQ(fire.caption, 2);
    // An up or down move: the fire drops by 1 and gives 5.
    hero().ygo = 864;
    r->frames(8);
    EXPECT_EQ(s().life, 46) << "the fire is out of reach from the bottom row";
}

TEST_F(Level, WideBoardPansTowardTheHerosSideAndBack) {
    play("pan", true);
    s().movecards = 1;
    // Position and targets are set together, so no move is under way and any change in x comes
    // from the pan.
    hero().x = hero().xgo = hero().xgoact = 704;
    obj_card* c = card_at(928, 608);
    ASSERT_NE(c, nullptr);
    // Twelve frames are enough for the full 96, at 8 or more a frame. The hero and the cards shift
    // by the same amount, 704 to 608 and 928 to 832, and the card keeps the offset in xst.
    r->frames(12);
    EXPECT_EQ(s().cardsx, -96);
    EXPECT_EQ(hero().x, 608);
    EXPECT_EQ(c->x, 832) << "the outer column comes fully on screen";
    EXPECT_EQ(c->xst, -96);
    r->frames(3);
    EXPECT_EQ(s().cardsx, -96) << "no further than 96";
    s().movecards = 0;
    r->frames(12);
    EXPECT_EQ(s().cardsx, 0);
    EXPECT_EQ(c->x, 928);
}
