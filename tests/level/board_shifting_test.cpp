// Board shifting: which cards close up behind the hero, where the one new
// card is dealt, the pan of the wide board, timed bombs and the status tick.
#include <map>
#include <vector>

#include "fx/obj_vfx_explosion.h"
#include "level/card_effect.h"
#include "level/move_cards.h"
#include "moves_fixture.h"

using namespace moves_test;

namespace {

struct Place {
    double x, y;
};

// Ids of the live cards by place, pan taken off.
std::map<std::pair<int, int>, int> board_ids(Game& g) {
    std::map<std::pair<int, int>, int> out;
    for (obj_card* c : g.all<obj_card>())
        if (c->die < 0.5) out[{int(std::lround(c->xgo - g.gs.cardsx)), int(c->ygo)}] = c->id();
    return out;
}

// Every place of the board holds exactly one live card, none on the hero's.
void expect_full_board(Game& g, bool big) {
    std::vector<double> cols =
        big ? std::vector<double>{32, 256, 480, 704, 928} : std::vector<double>{256, 480, 704};
    obj_player* h = hero(g);
    int n = 0;
    for (double cx : cols)
        for (double cy : {352.0, 608.0, 864.0}) {
            double x = cx + g.gs.cardsx;
            int here = 0;
            for (obj_card* c : g.all<obj_card>())
                if (c->die < 0.5 && std::abs(c->xgo - x) < 1 && std::abs(c->ygo - cy) < 1) ++here;
            bool hero_here = std::abs(h->xgo - x) < 1 && std::abs(h->ygo - cy) < 1;
            EXPECT_EQ(here, hero_here ? 0 : 1) << "place " << cx << "," << cy;
            n += here;
        }
    EXPECT_EQ(n, big ? 14 : 8);
}

struct ShiftCase {
    const char* name;
    int mode;                                    // 2: 9-card board, 1: 15-card board
    std::vector<Place> path;                     // taps that bring the hero where the case starts
    Place tap;                                   // the move under test
    std::vector<std::pair<Place, Place>> slides; // card from -> to (pan taken off)
    Place dealt;                                 // where the new card comes in
};

class Shifting : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(Shifting, ClosesUpAndDealsOneCard) {
    const ShiftCase& c = GetParam();
    LevelSetup su;
    su.mode = c.mode;
    Level lv(c.name, su);
    for (Place p : c.path) {
        lv.put(p.x + lv.s().cardsx, p.y, 73, "", 1);
        lv.tap(p.x + lv.s().cardsx, p.y);
        ASSERT_TRUE(lv.settle());
    }
    lv.put(c.tap.x + lv.s().cardsx, c.tap.y, 73, "", 1);
    auto before = board_ids(lv.g());
    int cards_before = lv.g().count<obj_card>();
    lv.tap(c.tap.x + lv.s().cardsx, c.tap.y);
    // Exactly one card more: the new one; the opened one dies where it lies.
    EXPECT_EQ(lv.g().count<obj_card>(), cards_before + 1);
    ASSERT_TRUE(lv.settle());
    auto after = board_ids(lv.g());
    for (auto& [from, to] : c.slides) {
        int id = before[{int(from.x), int(from.y)}];
        EXPECT_EQ((after[{int(to.x), int(to.y)}]), id)
            << "card from " << from.x << "," << from.y << " should be at " << to.x << "," << to.y;
    }
    int fresh = after[{int(c.dealt.x), int(c.dealt.y)}];
    for (auto& [place, id] : before) EXPECT_NE(id, fresh) << "the dealt place holds an old card";
    expect_full_board(lv.g(), c.mode == 1);
}

const ShiftCase shift_cases[] = {
    {"small_centre_right", 2, {}, {704, 608}, {{{256, 608}, {480, 608}}}, {256, 608}},
    {"small_centre_left", 2, {}, {256, 608}, {{{704, 608}, {480, 608}}}, {704, 608}},
    {"small_centre_up", 2, {}, {480, 352}, {{{480, 864}, {480, 608}}}, {480, 864}},
    {"small_centre_down", 2, {}, {480, 864}, {{{480, 352}, {480, 608}}}, {480, 352}},
    // Top-left corner, then right: the left column closes upward.
    {"small_corner_right",
     2,
     {{480, 352}, {256, 352}},
     {480, 352},
     {{{256, 608}, {256, 352}}, {{256, 864}, {256, 608}}},
     {256, 864}},
    // Bottom-right corner, then up: the right column stays, the bottom row closes.
    {"small_corner_up",
     2,
     {{480, 864}, {704, 864}},
     {704, 608},
     {{{480, 864}, {704, 864}}, {{256, 864}, {480, 864}}},
     {256, 864}},
    {"small_top_middle_down", 2, {{480, 352}}, {480, 608}, {{{256, 352}, {480, 352}}}, {256, 352}},
    // The wide board: from 704 to the outer column at 928.
    {"wide_to_outer", 1, {{704, 608}}, {928, 608}, {{{480, 608}, {704, 608}}}, {480, 608}},
    // From the outer column inward: that column closes along its length.
    {"wide_from_outer",
     1,
     {{704, 608}, {928, 608}, {928, 352}},
     {704, 352},
     {{{928, 608}, {928, 352}}, {{928, 864}, {928, 608}}},
     {928, 864}},
    // From the top row of the outer column down: the top row closes from the left.
    {"wide_outer_top_down",
     1,
     {{704, 608}, {928, 608}, {928, 352}},
     {928, 608},
     {{{704, 352}, {928, 352}}, {{480, 352}, {704, 352}}},
     {480, 352}},
    {"wide_left_top_down",
     1,
     {{256, 608}, {256, 352}},
     {256, 608},
     {{{480, 352}, {256, 352}}, {{704, 352}, {480, 352}}},
     {704, 352}},
};

INSTANTIATE_TEST_SUITE_P(Moves, Shifting, ::testing::ValuesIn(shift_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pan, WideBoardPansTowardTheHerosSideAndBack) {
    LevelSetup su;
    su.mode = 1;
    Level lv("pan", su);
    lv.put(704, 608, 73, "", 1);
    lv.tap(704, 608);
    ASSERT_TRUE(lv.settle());
    EXPECT_EQ(lv.s().movecards, 1); // 480 -> 704: moving right from the middle
    EXPECT_EQ(lv.s().cardsx, -96);
    // From 704 to 928: the card at 480 closes up and the board pans fully left.
    lv.put(928 - 96, 608, 73, "", 1);
    lv.tap(928 - 96, 608);
    EXPECT_EQ(lv.s().movecards, 1);
    ASSERT_TRUE(lv.settle());
    EXPECT_EQ(lv.s().cardsx, -96);
    EXPECT_EQ(lv.hero().x, 832); // the outer column now lies fully on the screen
    // From the outer column back in (outer rule: movecards unchanged), then
    // from 704 to 480: movecards 0 and the board pans back to 0, 8 per frame.
    lv.put(704 - 96, 608, 73, "", 1);
    lv.tap(704 - 96, 608);
    ASSERT_TRUE(lv.settle());
    lv.put(480 - 96, 608, 73, "", 1);
    lv.tap(480 - 96, 608);
    EXPECT_EQ(lv.s().movecards, 0);
    double last = lv.s().cardsx;
    int frames = 0;
    while (lv.s().cardsx != 0 && frames < 40) {
        lv.frames(1);
        EXPECT_EQ(lv.s().cardsx - last, 8);
        last = lv.s().cardsx;
        ++frames;
    }
    EXPECT_EQ(lv.s().cardsx, 0);
    EXPECT_LE(frames, 12);
    ASSERT_TRUE(lv.settle());
    EXPECT_EQ(lv.hero().x, 480);
    expect_full_board(lv.g(), true);
}

TEST(TimedBomb, CountsDownOnEachMoveAndExplodes) {
    Level lv("bomb_countdown");
    obj_card& bomb = lv.put(256, 352, 88, "bomb", 2);
    int bomb_id = bomb.id();
    lv.put(704, 608, 73, "", 1);
    lv.tap(704, 608); // right: the bomb's corner is not touched
    ASSERT_TRUE(lv.settle());
    EXPECT_EQ(lv.g().find_as<obj_card>(bomb_id)->caption, 1);
    EXPECT_FALSE(lv.g().exists<obj_vfx_explosion>());
    lv.put(704, 352, 73, "", 1);
    lv.tap(704, 352); // up
    EXPECT_TRUE(lv.g().exists<obj_vfx_explosion>());
    ASSERT_TRUE(lv.settle());
    // The spent bomb died in place and a new card took its place.
    EXPECT_EQ(lv.g().find_as<obj_card>(bomb_id), nullptr);
    EXPECT_NE(card_at(lv.g(), 256, 352), nullptr);
    expect_full_board(lv.g(), false);
}

TEST(TimedBomb, OneSteppedOnGoesOffOnce) {
    Level lv("bomb_stepped");
    lv.put(704, 608, 88, "bomb", 1);
    lv.tap(704, 608);
    EXPECT_EQ(lv.g().count<obj_vfx_explosion>(), 1);
}

TEST(StatusTick, PoisonBitesOnEachOfThreeMovesThenClears) {
    Level lv("poison");
    set_status(lv.g(), "poison", 4, 3);
    const Place path[] = {{704, 608}, {704, 352}, {480, 352}, {480, 608}};
    double life = lv.s().life;
    for (int i = 0; i < 4; ++i) {
        lv.put(path[i].x, path[i].y, 73, "", 1);
        lv.tap(path[i].x, path[i].y);
        ASSERT_TRUE(lv.settle());
        EXPECT_EQ(lv.s().life, life - 4 * std::min(i + 1, 3)) << "after move " << i + 1;
        if (i == 1) {
            // A boss blow or a skill in between costs nothing: only moves tick.
            lv.frames(30);
            EXPECT_EQ(lv.s().life, life - 8);
        }
    }
    EXPECT_EQ(lv.s().effect, "");
    EXPECT_EQ(lv.s().effectcount, 0);
}

TEST(StatusTick, ShieldDoesNotStopPoison) {
    Level lv("poison_shield");
    lv.s().shield = 10;
    set_status(lv.g(), "poison", 3, 2);
    lv.put(704, 608, 73, "", 1);
    lv.tap(704, 608);
    ASSERT_TRUE(lv.settle());
    EXPECT_EQ(lv.s().shield, 10);
    EXPECT_EQ(lv.s().life, 97);
}

TEST(MoveCards, HeroOffTheGridMovesNothing) {
    Level lv("offgrid");
    obj_player& h = lv.hero();
    h.xgoact = 300; // between places
    h.xgo = 524;
    int before = lv.g().count<obj_card>();
    move_cards(lv.g(), h, 1);
    EXPECT_EQ(lv.g().count<obj_card>(), before);
}

} // namespace
