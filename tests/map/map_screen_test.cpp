// The map screen: what its opening resets, scrolling, the act change and
// the next cycle, the 15-card toggle and levels entered one after another.
#include "fx/vfx_clickme.h"
#include "level/obj_card.h"
#include "level/obj_player.h"
#include "map_fixture.h"
#include "screens/help_msj.h"
#include "screens/obj_cursor.h"
#include "screens/obj_golev.h"

using map_test::MapGame;

// Every field is first given a value other than the one expected after opening, so a reset that is
// left out cannot pass by chance.
TEST_F(MapGame, OpeningTheMapClearsWhatALevelLeftBehind) {
    make();
    GameState& st = s();
    st.suicide = st.resuicide = st.goshop = st.bonus = st.retry = 1;
    st.bossp = 3, st.numblv = 7, st.cinema = 2, st.bossdie = 0, st.dorep = 0, st.cardscore = 12;
    st.gamestarted = 1, st.boss = 0, st.effect = "poison", st.effectdmg = 3, st.effectcount = 4;
    st.firstcard = 1, st.burny = 40, st.cardsx = 48, st.movecards = 1, st.convo = 5;
    st.lastcard[1] = 4, st.lastcard[2] = 3, st.lastcard[3] = 2, st.creatdie = 1, st.biggame = 1;
    st.cleft = 1.4, st.epow = 0.8, st.lifeevent = st.shieldevent = st.manaevent = 20;
    st.critevent = st.swordevent = st.axeevent = st.potionevent = 10, st.options = 1, st.load = 1;
    open_map();
    for (double v : {st.suicide,     st.resuicide, st.goshop,     st.bonus,       st.retry,
                     st.bossp,       st.numblv,    st.cardscore,  st.gamestarted, st.effectdmg,
                     st.effectcount, st.firstcard, st.burny,      st.cardsx,      st.movecards,
                     st.convo,       st.creatdie,  st.biggame,    st.lifeevent,   st.shieldevent,
                     st.manaevent,   st.critevent, st.swordevent, st.axeevent,    st.potionevent,
                     st.options,     st.load})
        EXPECT_EQ(v, 0);
    // These fields rest at 1 and not at 0. A field moved between the two lists changes what the
    // next level starts with; cleft and epow, for instance, hold 1.4 and 0.8 from a weak level
    // until the map opens.
    for (double v : {st.cinema, st.bossdie, st.dorep, st.boss, st.lastcard[1], st.lastcard[2],
                     st.lastcard[3], st.cleft, st.epow})
        EXPECT_EQ(v, 1);
    EXPECT_EQ(st.effect, "");
    EXPECT_TRUE(eng::file_exists(dir + "/save.ini")) << "the profile is written";
    EXPECT_TRUE(g().exists<obj_levelchoose>());
}

TEST_F(MapGame, DraggingAndTheWheelScrollWithoutLimit) {
    make();
    obj_clv& n = *row(1)[0];
    // The generator, a node and a link end are each measured, because all three have to shift by
    // the same amount or the drawn paths would part from their nodes.
    double y0 = n.y, g0 = gen().y, far0 = row(2)[0]->py;
    // x 940 lies to the right of the columns, whose nodes start at 800 at most, so the press
    // begins beside the nodes.
    run("press 940 700");
    run("frames 1");
    run("move 940 100");
    // The map eases towards its target over several frames. The pointer travels from 700 to 100,
    // and after 80 frames the map has covered the full 600 to within rounding.
    run("frames 80");
    run("release 940 100");
    run("frames 1");
    EXPECT_NEAR(n.y, y0 - 600, 1e-9) << "the map follows the pointer's travel";
    EXPECT_NEAR(gen().y, g0 - 600, 1e-9);
    EXPECT_NEAR(row(2)[0]->py, far0 - 600, 1e-9) << "link ends move with their nodes";
    // Far beyond either end of the map: nothing stops it.
    for (int i = 0; i < 20; ++i) {
        run("press 940 1000");
        run("frames 1");
        run("move 940 100");
        run("frames 60");
        run("release 940 100");
        run("frames 1");
    }
    r->frames(20);
    EXPECT_LT(gen().y, -15000);
    run("wheel 3");
    r->frames(40);
    // Measured after the first wheel turn has settled, so only the turn back is tested. A negative
    // turn lowers y, as an upward drag does.
    double after = gen().y;
    run("wheel -3");
    r->frames(40);
    EXPECT_NEAR(gen().y, after - 3 * obj_rungenerator::wheel_step, 1e-9);
    // The panel holds the map still.
    gen().yym = gen().ym + (640 - n.y);
    r->frames(80);
    tap(n);
    ASSERT_NE(panel(), nullptr);
    double held = gen().y;
    run("wheel 5");
    r->frames(30);
    // Compared without a tolerance: with the panel open the wheel must not move the map at all,
    // not even by a fraction.
    EXPECT_EQ(gen().y, held);
}

TEST_F(MapGame, AScrollThatEndsOnANodeIsNoTap) {
    make();
    obj_clv& n = *row(1)[0];
    ASSERT_TRUE(n.choosable());
    // The pointer goes down at x 940 and moves 50 up and across to the node's x. n.y is read again
    // for each command because the node may shift with the map in the frame between.
    run("press 940 " + std::to_string(n.y + 200));
    run("frames 1");
    run("move " + std::to_string(n.x) + " " + std::to_string(n.y + 150));
    run("frames 1");
    run("release " + std::to_string(n.x) + " " + std::to_string(n.y + 150));
    run("frames 1");
    EXPECT_EQ(panel(), nullptr);
    // A press and release that stay put are a tap, wherever the map is.
    r->frames(60);
    r->tap(n.x, n.y);
    r->frames(1);
    EXPECT_NE(panel(), nullptr);
}

TEST_F(MapGame, TheCoverHoldsTheMapUntilItHasFaded) {
    make();
    // Marks the act as not yet seen, which brings up the banner. go_to_screen() then goes through
    // the cover, unlike open_map(), which switches at once.
    s().worldvisited[0] = 0;
    go_to_screen(g(), "rm_levels");
    r->frames(11); // faded out: the map opens under the cover with the act banner
    ASSERT_EQ(g().screen(), "rm_levels");
    r->frames(5);
    for (obj_clv* n : nodes()) {
        // Nodes and generator each carry their own canmv, and both have to be held: a free
        // generator could scroll while the nodes stood still.
        EXPECT_EQ(n->canmv, 0);
    }
    EXPECT_EQ(gen().canmv, 0);
    r->tap(row(1)[0]->x, row(1)[0]->y);
    EXPECT_EQ(panel(), nullptr) << "no map input while the cover exists";
    // The wait is bounded, so a cover that never goes ends in failed checks below and not in an
    // endless loop.
    for (int i = 0; i < 100 && cover_exists(g()); ++i) r->frames(1);
    EXPECT_EQ(s().worldvisited[0], 1);
    for (obj_clv* n : nodes()) {
        EXPECT_EQ(n->canmv, 1);
    }
    EXPECT_EQ(gen().canmv, 1);
}

TEST_F(MapGame, TheNextActOpensOnlyAfterItsLastBoss) {
    make();
    obj_levelchoose* next = nullptr;
    for (obj_levelchoose* b : g().all<obj_levelchoose>())
        if (b->number == obj_levelchoose::next_act) next = b;
    ASSERT_NE(next, nullptr);
    // The button exists before the boss is beaten, so the refusal has to come from the tap. The 60
    // frames would let a slide started by mistake show itself.
    r->tap(next->x, next->y);
    r->frames(60);
    EXPECT_EQ(s().world, 0) << "nothing before the boss is beaten";
    EXPECT_EQ(nodes().size(), 32u);

    // The boss entry is 8 * ng + 2 * world + bossp, so the last boss of the first act is entry 2.
    s().lvboss[2] = 1;
    open_map();
    for (obj_levelchoose* b : g().all<obj_levelchoose>())
        if (b->number == obj_levelchoose::next_act) next = b;
    EXPECT_TRUE(g().exists<obj_vfx_clickme>()) << "the next act calls for a tap";
    g().analytics_log.clear();
    r->tap(next->x, next->y);
    // The act changes at the tap itself, before the slide starts. The logged item names the act
    // being left, counted from 1, so world 0 gives Act1.
    EXPECT_EQ(s().world, 1);
    bool act = false;
    for (auto& e : g().analytics_log) act |= e.find("\"item\":\"Act1\"") != std::string::npos;
    EXPECT_TRUE(act);
    r->frames(5);
    ASSERT_NE(pointer(g()), nullptr);
    EXPECT_EQ(pointer(g())->moving, 1) << "the pointer is busy while the map slides";
    for (int i = 0; i < 80 && !g().exists<obj_golev>(); ++i) r->frames(1);
    ASSERT_TRUE(g().exists<obj_golev>()) << "the slide ends in a fading-in cover";
    EXPECT_EQ(pointer(g())->moving, 0);
    r->frames(12);
    EXPECT_EQ(g().screen(), "rm_levels");
    // Nodes of the old act left over from the slide would raise the count above 32.
    EXPECT_EQ(nodes().size(), 32u) << "only the new act's map";
    EXPECT_TRUE(eng::file_exists(world_path(1)));
    // The old act's file has to survive, because the next cycle loads its map from it.
    EXPECT_TRUE(eng::file_exists(world_path(0)));
    // canclick alone is checked here: it tells whether the path reaches a node, and it is set even
    // though the level before is not won yet. choosable() asks for both.
    for (obj_clv* n : nodes()) {
        EXPECT_EQ(n->canclick, row_of(*n) == 1);
    }
    // The new act's first node needs the last level of the act before.
    s().levelcomplete[14] = 1;
    for (obj_clv* n : row(1)) {
        EXPECT_TRUE(n->choosable());
    }
}

TEST_F(MapGame, TheNextCycleReloadsTheFirstCyclesMaps) {
    make();
    // Leaves a chosen node in the stored map of act 0, which the end of the test looks for after
    // the cycle has changed.
    climb(1, 0);
    auto first_map = eng::read_file(world_path(0));
    eng::IniFile before(world_path(0));
    s().world = 3;
    // Act index 3 puts its last boss at 2 * 3 + 2 = 8.
    s().lvboss[2 + 6] = 1;
    s().worldvisited[0] = s().worldvisited[1] = 1;
    open_map();
    g().analytics_log.clear();
    for (obj_levelchoose* b : g().all<obj_levelchoose>())
        if (b->number == obj_levelchoose::next_act) r->tap(b->x, b->y);
    // From the last act the world wraps to 0 and ng goes up by one. The same tap unlocks the
    // 15-card toggle and clears the visited marks, so each act shows its banner again.
    EXPECT_EQ(s().world, 0);
    EXPECT_EQ(s().ng, 1);
    EXPECT_EQ(s().can15, 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s().worldvisited[i], 0);
    }
    bool act4 = false;
    for (auto& e : g().analytics_log) act4 |= e.find("\"item\":\"Act4\"") != std::string::npos;
    EXPECT_TRUE(act4);
    for (int i = 0; i < 80 && !g().exists<obj_golev>(); ++i) r->frames(1);
    EXPECT_NE(cover(g())->banner().find("NG+1"), std::string::npos);
    r->frames(20);
    // generated is 0 when the map came from its file and not from the generator.
    EXPECT_EQ(gen().generated, 0) << "the first cycle's map";
    int reachable = 0;
    for (obj_clv* n : nodes()) {
        EXPECT_EQ(before.read_real("amount", "amount", 0), 32);
        reachable += n->canclick > 0.5;
    }
    // The node chosen in the first cycle is the one stored; its level of this
    // cycle (index 57) is not won, so the nodes after it stay closed.
    for (obj_clv* n : row(2)) {
        EXPECT_FALSE(n->choosable());
    }
    bool chosen_enterable = false;
    // The map is not opened again after this write, so choosable() must read the level table at
    // each call. Index 57 is the first level of cycle 1, and entry 56 is the level before it.
    s().levelcomplete[56] = 1; // act 4 level 14 of cycle 0 opens cycle 1
    for (obj_clv* n : row(1)) chosen_enterable |= n->clickme > 0.5 && n->choosable();
    EXPECT_TRUE(chosen_enterable);
    EXPECT_GE(reachable, 1);
}

TEST_F(MapGame, TheLastActOfTheLastCycleSlidesBackToItself) {
    make();
    s().world = 3;
    s().ng = 3;
    // The highest boss entry used here: 8 * 3 + 2 * 3 + 2 = 32.
    s().lvboss[2 + 6 + 24] = 1;
    open_map();
    for (obj_levelchoose* b : g().all<obj_levelchoose>())
        if (b->number == obj_levelchoose::next_act) r->tap(b->x, b->y);
    EXPECT_EQ(s().world, 3);
    EXPECT_EQ(s().ng, 3);
    // Long enough for the slide, the cover and the reopening. The act's file was written by
    // open_map() above, so the second opening loads it and generated is 0.
    r->frames(100);
    EXPECT_EQ(nodes().size(), 32u);
    EXPECT_EQ(gen().generated, 0);
}

TEST_F(MapGame, TheFifteenCardToggle) {
    make();
    obj_biggame* t = g().first<obj_biggame>();
    ASSERT_NE(t, nullptr);
    // can15 is still 0 in a fresh game, so the tap changes nothing but the caption, which shows
    // the condition and returns to its normal text within 46 frames.
    r->tap(t->x, t->y);
    EXPECT_EQ(s().biggame, 0);
    EXPECT_EQ(t->caption(), "Win 1 Run required");
    r->frames(46);
    EXPECT_EQ(t->caption(), "15 Cards mode");
    s().can15 = 1;
    r->tap(t->x, t->y);
    EXPECT_EQ(s().biggame, 1);
    // The flag flips with the tap, but the picture follows it one frame later.
    r->frames(1);
    EXPECT_EQ(t->frame, 1);
}

TEST_F(MapGame, FiveLevelsInARowDealRealCards) {
    make();
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        obj_clv* n = nullptr;
        // Stops at the lowest row with an open node. Won rows offer none, so the five passes take
        // rows 1 to 5, and the fourth is the bonus in row 4.
        for (int rr = 1; rr <= 18 && !n; ++rr)
            for (obj_clv* c : row(rr))
                if (c->choosable()) n = c;
        ASSERT_NE(n, nullptr);
        // Worked out before entering, because the node belongs to the map screen that is about to
        // close. The bonus is a big game whatever its mode says.
        const bool big = game_mode(n->mode).biggame > 0.5 || n->number == bonus_number;
        ASSERT_TRUE(enter(*n));
        // An event node would open rm_events instead. Row 5 can hold one, so this walk depends on
        // the map that the default seed of make() gives.
        ASSERT_EQ(g().screen(), "rm_play");
        // Waits for the level to report its start, for 400 frames at most, and then gives the deal
        // 30 more before counting cards.
        for (int f = 0; f < 400 && s().gamestarted < 0.5; ++f) r->frames(1);
        r->frames(30);
        auto cards = g().all<obj_card>();
        EXPECT_EQ(cards.size(), big ? 14u : 8u);
        for (obj_card* c : cards) EXPECT_GT(c->card, 0) << "a dealt card has a kind";
        EXPECT_EQ(s().effect, "") << "no status carried from the level before";
        EXPECT_LE(s().cardscore, 2);
        // The level leaves a status and its counts behind.
        s().effect = "poison";
        s().effectcount = 3;
        s().lastcard[1] = 5;
        win_and_return();
        // These values were set inside the level, so finding them reset proves the opening of the
        // map clears them and not the start of the next level.
        EXPECT_EQ(s().effect, "");
        EXPECT_EQ(s().lastcard[1], 1);
    }
}

// Once the run's first level is won the map points out the collection
// button: the bubble's tail ends on that button (it pointed at the map's
// nodes above it), and the bubble stays clear of the bottom bar's buttons.
TEST_F(MapGame, TheCollectionHintPointsAtTheCollectionButton) {
    make();
    // Sets the first win by hand, without playing the level, and opens the map again so that the
    // hint is decided with it in place.
    s().levelcomplete[1] = 1;
    open_map();
    r->frames(60);
    obj_helpmsj* hint = nullptr;
    // Other help messages may be up as well, so the hint is picked out by its English text;
    // rewording that text means changing it here too.
    for (obj_helpmsj* m : g().all<obj_helpmsj>())
        if (m->en == "See here your collection of seen cards") hint = m;
    ASSERT_NE(hint, nullptr);
    obj_cardsinfo* button = g().first<obj_cardsinfo>();
    ASSERT_NE(button, nullptr);
    // The tail is drawn turned down (the bubble opens upward) from y - 75 x
    // its height scale, and its point ends 36 px below that.
    const double tip_y = hint->y - 75 * hint->yscale + 36;
    // The second probe, 12 lower, lets the tail stop just short of the button's top edge and still
    // count as pointing at it.
    EXPECT_TRUE(button->hit(hint->x, tip_y) || button->hit(hint->x, tip_y + 12))
        << "the tail ends at " << hint->x << "," << tip_y << ", the button stands at " << button->x
        << "," << button->y;
    double l, t, rr, b;
    hint->box(l, t, rr, b);
    // y grows downward, so b is the bubble's lower edge and has to stay at or above 1090.
    EXPECT_LE(b, 1090) << "the bubble covers the bottom bar";
    // No sign-in hint beside it where there is no game service (the desktop).
    EXPECT_FALSE(
        help_msj_seen(g(), "Login to Play Services to#unlock achievements and leaderboards"));
}
