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

// The weapon lesson marks the cards it forces. On the small board the cards
// meant for the outer columns remove themselves at once and must leave no
// pulse over the empty slots.
TEST_F(Level, WeaponLessonMarksOnlyCardsThatStayOnTheBoard) {
    for (bool big : {false, true}) {
        make(big ? "weapons_wide" : "weapons_small");
        open([big](GameState& st) {
            st.tutorial = 32;
            st.biggame = big ? 1 : 0;
        });
        wait_for_play();
        std::vector<obj_vfx_clickme*> pulses = g().all<obj_vfx_clickme>();
        EXPECT_FALSE(pulses.empty()) << "the lesson points at its weapons, big " << big;
        for (obj_vfx_clickme* p : pulses) {
            bool on_card = false;
            for (obj_card* c : g().all<obj_card>())
                on_card |= std::abs(c->x - p->x) < 1 && std::abs(c->y - p->y) < 1;
            EXPECT_TRUE(on_card) << "pulse over an empty place " << p->x << "," << p->y << ", big "
                                 << big;
        }
    }
}
