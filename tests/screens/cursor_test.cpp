// The pointer entity: the level's fade-in, the white flash, the map's dark
// cover, the input hold of help messages and the secondary button's message.
#include <gtest/gtest.h>

#include "../level/level_fixture.h"
#include "screens/help_msj.h"
#include "screens/obj_cursor.h"
#include "screens/obj_helpmsj.h"

namespace {
using level_test::Level;
}

TEST_F(Level, PointerFadesEachLevelInAndFlashesWhite) {
    make("pointer_fades");
    obj_cursor* c = pointer(g());
    ASSERT_NE(c, nullptr) << "created with the start screen";
    open();
    EXPECT_EQ(c->aph, 1);
    for (int i = 1; i <= 20; ++i) {
        r->frames(1);
        EXPECT_NEAR(c->aph, std::max(0.0, 1 - 0.05 * i), 1e-9) << i;
    }
    pointer_white_flash(g());
    EXPECT_EQ(c->aph2, 1);
    r->frames(20);
    EXPECT_EQ(c->aph2, 0);
    // The map's cover: dark within 20 frames while the nodes slide, clear after.
    g().goto_screen_now("rm_levels");
    ASSERT_EQ(pointer(g()), c) << "one pointer across screens";
    c->moving = 1;
    r->frames(20);
    EXPECT_EQ(c->aphlv, 1);
    c->moving = 0;
    r->frames(20);
    EXPECT_EQ(c->aphlv, 0);
}

TEST_F(Level, PointerOnAPlainMessageHoldsTheInputOnlyThere) {
    make("pointer_hold");
    help_msj(g(), 480, 400, 1, 0, 0, 0, "Plain hint", "Pista");
    r->frames(40);
    obj_helpmsj* m = g().first<obj_helpmsj>();
    ASSERT_NE(m, nullptr);
    run("move " + std::to_string(m->x) + " " + std::to_string(m->y));
    r->frames(1);
    EXPECT_EQ(s().msj, 1);
    run("move 480 1200");
    r->frames(1);
    EXPECT_EQ(s().msj, 0);
}

TEST_F(Level, SecondaryButtonOffersItsMessageOnce) {
    make("pointer_right");
    run("rpress 300 500");
    r->frames(1);
    obj_helpmsj* m = g().first<obj_helpmsj>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->en, "Hellow world");
    EXPECT_EQ(m->dark, 1);
    EXPECT_EQ(m->xstart, 300);
    EXPECT_EQ(m->ystart, 500);
    m->close();
    r->frames(40);
    run("rpress 300 500");
    r->frames(1);
    EXPECT_FALSE(g().exists<obj_helpmsj>());
}
