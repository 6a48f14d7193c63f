// Level nodes: what can be chosen, the level each one sets up, the
// confirmation and the climb from row 1 to the row-18 boss.
#include "map_fixture.h"
#include "screens/obj_golev.h"

using map_test::MapGame;

// The index counts 14 levels an act and 56 a cycle: 56 * ng + 14 * world + 1. Act 2 of cycle 1
// gives 56 + 28 + 1 = 85.
TEST_F(MapGame, TheFirstTapOpensTheFirstLevelOfTheActAndCycle) {
    struct Case {
        double world, ng, index;
    } cases[] = {{0, 0, 1}, {1, 0, 15}, {3, 0, 43}, {2, 1, 85}, {0, 2, 113}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.index);
        make();
        s().world = c.world;
        s().ng = c.ng;
        // For index 1 this is entry 0, which make() has already set; the other cases need it
        // because the first row stays closed until the level before it is won.
        s().levelcomplete[c.index - 1] = 1; // the level before the act's first
        // make() opened the map of act 0, so the map has to be opened again for the new act and
        // cycle to take effect.
        open_map();
        auto first = row(1);
        ASSERT_EQ(first.size(), 2u);
        for (obj_clv* n : nodes()) {
            EXPECT_EQ(n->choosable(), row_of(*n) == 1);
        }
        tap(*first[0]);
        ASSERT_NE(panel(), nullptr);
        EXPECT_EQ(panel()->lvl, c.index);
        // level runs on through acts and cycles while numblv starts again with each act: in the
        // last case level is 113 and numblv is still 1.
        EXPECT_EQ(s().level, c.index);
        EXPECT_EQ(s().numblv, 1);
        EXPECT_EQ(s().objlevel, first[0]->id());
        EXPECT_GT(s().cardsleft, 0);
    }
}

// The mode is changed on a node that already stands on the map, so the values must be worked out
// from the mode at the tap. Modes 3 and 4 repeat the rows of 0 and 1.
TEST_F(MapGame, ANodeSetsUpItsModesLevel) {
    make();
    struct Case {
        double mode, biggame, cleft, epow;
        const char* strength;
    } cases[] = {{0, 0, 1.2, 1, "Normal"},
                 {1, 1, 1.4, 0.8, "Weak"},
                 {2, 0, 1, 1.2, "Strong"},
                 {3, 0, 1.2, 1, "Normal"},
                 {4, 1, 1.4, 0.8, "Weak"}};
    for (auto& c : cases) {
        obj_clv& n = *row(1)[0];
        n.mode = c.mode;
        tap(n);
        ASSERT_NE(panel(), nullptr);
        EXPECT_EQ(s().biggame, c.biggame) << c.mode;
        EXPECT_EQ(s().cleft, c.cleft) << c.mode;
        EXPECT_EQ(s().epow, c.epow) << c.mode;
        EXPECT_EQ(panel()->strength(), c.strength) << c.mode;
        close_help();      // the first preview brings its hint
        r->tap(288, 1100); // cancel
        // The cancelled panel needs some frames to go, and the next pass must start without one or
        // its check would find the old panel.
        r->frames(15);
        ASSERT_EQ(panel(), nullptr);
    }
    s().lang = 0;
    tap(*row(1)[0]);
    // The panel stays open while epow changes, which shows that strength() reads the state at each
    // call instead of keeping the word from the tap.
    s().epow = 0.8;
    EXPECT_EQ(panel()->strength(), "Debiles");
    s().epow = 1.2;
    EXPECT_EQ(panel()->strength(), "Fuertes");
    EXPECT_EQ(panel()->title(), "Nivel: 1");
}

// Covers two kinds of refusal: a closed node answers with the error sound, a won one stays silent.
TEST_F(MapGame, TapsThatAreRefused) {
    make();
    // Takes the sounds played so far and drops them, so the next call returns just those of the
    // tap under test.
    r->audio().take_plays();
    tap(*row(2)[0]); // closed
    EXPECT_EQ(panel(), nullptr);
    bool error = false;
    for (auto& p : r->audio().take_plays()) error |= p.name == "s_error";
    EXPECT_TRUE(error);
    // A won level's node, still reachable, does nothing at all.
    climb(1, 0);
    // The node is found by its clickme mark and not by its side, because climb() may take the
    // other node when the wanted one is closed.
    obj_clv* won = nullptr;
    for (obj_clv* n : row(1))
        if (n->clickme > 0.5) won = n;
    ASSERT_NE(won, nullptr);
    // The node is still reachable, so the refusal below comes from the won level and not from
    // canclick.
    EXPECT_EQ(won->canclick, 1);
    r->audio().take_plays();
    tap(*won);
    EXPECT_EQ(panel(), nullptr);
    for (auto& p : r->audio().take_plays()) {
        EXPECT_NE(p.name, "s_error");
    }
}

TEST_F(MapGame, WinningOpensTheLinkedNodesAndClosesTheOtherOfTheRow) {
    make();
    climb(1, 1);
    auto r1 = row(1);
    obj_clv* chosen = r1[1]->clickme > 0.5 ? r1[1] : r1[0];
    obj_clv* other = chosen == r1[1] ? r1[0] : r1[1];
    EXPECT_EQ(other->canclick, 0);
    EXPECT_EQ(other->lvpass, 1) << "greyed: its level index is won";
    // Opening is decided by link ends: a node of row 2 opens exactly when one of its links ends on
    // the chosen node. A link to the other node of row 1 does not count.
    for (obj_clv* n : row(2)) {
        bool linked = false;
        for (int k = 1; k <= 3; ++k)
            linked |= n->link(k) == 1 && n->far_x(k) == chosen->x && n->far_y(k) == chosen->y;
        EXPECT_EQ(n->canclick, linked ? 1 : 0);
        EXPECT_EQ(n->choosable(), linked);
        // Comparing x is enough here, since the two nodes of a row stand in different columns.
        for (int k = 1; k <= 3; ++k)
            if (n->link(k) == 1 && n->far_x(k) == chosen->x) {
                EXPECT_EQ(n->near_colour(k), eng::c_green) << "the path is drawn green";
                EXPECT_EQ(n->far_colour(k), eng::c_yellow);
            }
    }
}

TEST_F(MapGame, TheBonusNodeOpensOnceAndLeadsOn) {
    make();
    for (int i = 1; i <= 3; ++i) climb(i);
    obj_clv* bonus = special(4);
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(bonus->choosable());
    for (obj_clv* n : row(5)) EXPECT_FALSE(n->choosable()) << "row 5 waits for the bonus";
    // Cancelling the panel and leaving the map keeps the bonus.
    tap(*bonus);
    ASSERT_NE(panel(), nullptr);
    // The bonus has no level index of its own, so both the panel and the state show 0.
    EXPECT_EQ(panel()->lvl, 0);
    EXPECT_EQ(panel()->title(), "Bonus Level");
    EXPECT_EQ(s().bonus, 1);
    EXPECT_EQ(s().biggame, 1);
    EXPECT_EQ(s().level, 0);
    r->tap(288, 1100);
    r->frames(15);
    g().goto_screen_now("rm_config");
    open_map();
    // The map has been left and opened anew, so the node is looked up again instead of using the
    // earlier pointer.
    bonus = special(4);
    EXPECT_TRUE(bonus->choosable());
    ASSERT_TRUE(enter(*bonus));
    // The mark is set on entering, before any win, whereas opening and cancelling the panel above
    // left the node choosable.
    EXPECT_EQ(s().lvbonus[1], 1) << "a bonus level is entered once";
    // With level at 0 the win is written to entry 0, which make() set to 1 already, so no numbered
    // level is counted as won.
    win_and_return();
    EXPECT_FALSE(special(4)->choosable());
    int open = 0;
    for (obj_clv* n : row(5)) open += n->choosable();
    EXPECT_GE(open, 1) << "the rows after the bonus open";
    // A tap on a node of another kind never keeps the bonus flag.
    tap(*row(5)[row(5)[0]->choosable() ? 0 : 1]);
    EXPECT_EQ(s().bonus, 0);
    EXPECT_EQ(s().bossp, 0);
}

TEST_F(MapGame, AWholeActFromRowOneToTheLastBoss) {
    make();
    for (int i = 1; i <= 17; ++i) {
        // Asks for the right node in odd rows and the left in even ones. climb() clamps the pick
        // in a one-node row and switches to the open node when the links closed the wanted one.
        climb(i, i % 2);
        // A failed ASSERT inside climb() returns from climb() alone, so without this check the
        // loop would go on from a broken position.
        if (HasFatalFailure()) return;
    }
    obj_clv* boss = special(18);
    ASSERT_TRUE(boss->choosable());
    EXPECT_FALSE(special(9)->choosable()) << "the first boss is beaten";
    tap(*boss);
    EXPECT_EQ(panel()->lvl, -1);
    EXPECT_EQ(panel()->title(), "Bossfight");
    // The boss of row 18 is number 2 within the first act. level stays at 14, the number of row
    // 17, because a boss takes no level index.
    EXPECT_EQ(s().bossp, 2);
    EXPECT_EQ(s().level, 14);
    r->tap(672, 1100);
    r->frames(1);
    r->frames(1);
    // Checked before the screen changes, while the map's nodes can still be looked up.
    EXPECT_EQ(special(9)->canclick, 0) << "confirming the last boss closes the first";
    for (int i = 0; i < 40 && g().screen() == "rm_levels"; ++i) r->frames(1);
    ASSERT_EQ(g().screen(), "rm_play");
    win_and_return();
    // win_and_return() writes the entry that bossp names, so this holds only if bossp is still 2
    // after the level has opened.
    EXPECT_EQ(s().lvboss[2], 1);
    for (obj_clv* n : nodes()) {
        EXPECT_FALSE(n->choosable());
    }
}

TEST_F(MapGame, QuittingInsideALevelKeepsItsNodeEnterable) {
    make();
    climb(1);
    obj_clv* n = nullptr;
    for (obj_clv* c : row(2))
        if (c->choosable()) n = c;
    ASSERT_NE(n, nullptr);
    // The position is copied because restart() destroys the game and its nodes, leaving n
    // dangling.
    double nx = n->x;
    ASSERT_TRUE(enter(*n));
    restart(); // the level is never won
    s().load = 0;
    open_map();
    for (obj_clv* c : row(2)) {
        // Positions are whole numbers, so the one loaded from the map file can be compared exactly
        // with the one noted before the restart.
        if (c->x == nx) {
            // The choice was stored before the level was won. A chosen node is refused only once
            // its level is won, so this one can be entered again while its neighbour stays shut.
            EXPECT_EQ(c->clickme, 1);
            EXPECT_TRUE(c->choosable());
        } else {
            EXPECT_FALSE(c->choosable());
        }
    }
    for (obj_clv* c : row(3)) EXPECT_FALSE(c->choosable()) << "its successors stay closed";
}

// Each step moves on only from its own value: 16 survives the first win and becomes 17 at the
// second, and 31 becomes 32 at the third.
TEST_F(MapGame, TheTutorialStepsOfTheSecondAndThirdLevels) {
    make();
    s().tutorial = 16;
    climb(1);
    EXPECT_EQ(s().tutorial, 16);
    climb(2);
    EXPECT_EQ(s().tutorial, 17);
    s().tutorial = 31;
    climb(3);
    EXPECT_EQ(s().tutorial, 32);
}

TEST_F(MapGame, AnEventNodeOpensTheEventScreen) {
    make();
    obj_clv& n = *row(1)[0];
    // Row 1 gets no events from the generator, so the event is set by hand. enter() accepts either
    // screen, hence the separate check of which one opened.
    n.events = 1;
    ASSERT_TRUE(enter(n));
    EXPECT_EQ(g().screen(), "rm_events");
}

TEST_F(MapGame, NothingElseStartsWhileALevelOpens) {
    make();
    obj_clv& n = *row(1)[0];
    tap(n);
    r->frames(10);
    close_help();      // the first preview brings its hint
    r->tap(672, 1100); // start
    r->frames(3);
    r->tap(288, 1100); // cancel, too late
    r->frames(3);
    // The panel outlives the start tap while the level opens, so its cancel button is still there
    // to be hit; finding the panel afterwards shows that the tap was ignored.
    EXPECT_NE(panel(), nullptr);
    for (obj_levelchoose* b : g().all<obj_levelchoose>())
        if (b->number == obj_levelchoose::options) r->tap(b->x, b->y);
    EXPECT_FALSE(cover_exists(g()));
    for (int i = 0; i < 30 && g().screen() == "rm_levels"; ++i) r->frames(1);
    EXPECT_EQ(g().screen(), "rm_play");
    // Waits past the change of screen, so that a cancel or an options tap acting late would show
    // as a move away from the level.
    r->frames(30);
    EXPECT_EQ(g().screen(), "rm_play");
}
