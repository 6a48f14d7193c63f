// The tutorial's hooks on the board.
#include "level_fixture.h"

#include "fx/vfx_clickme.h"

using level_test::Level;

TEST_F(Level, FirstLessonForcesCreaturesAndPointsAtTheNeighbours) {
    make("tutorial");
    open([](GameState& st) { st.tutorial = 1; });
    for (obj_card* c : g().all<obj_card>()) EXPECT_EQ(c->card, 45) << "the opening deal is forced";
    wait_for_play();
    r->frames(2);
    EXPECT_EQ(s().tutorial, 5);
    EXPECT_EQ(g().count<obj_vfx_clickme>(), 4) << "one pulse on each neighbour";
    r->tap(480, 352);
    EXPECT_EQ(s().tutorial, 6);
    EXPECT_EQ(g().count<obj_vfx_clickme>(), 0) << "a press clears the pulses";
}

TEST_F(Level, TutorialTapsMoveTheStepAndPlacePulses) {
    struct Case {
        double from, to;
        bool heals;
    } cases[] = {{7, 8, false}, {10, 11, true}, {12, 13, false}, {15, 16, true}, {34, 35, false}};
    for (const Case& k : cases) {
        play("tutosteps");
        s().tutorial = k.from;
        s().life = 3;
        s().canclick = 0; // a refused tap still teaches
        r->tap(704, 608);
        EXPECT_EQ(s().tutorial, k.to) << k.from;
        EXPECT_EQ(s().life == s().maxlife, k.heals) << k.from;
    }
}
