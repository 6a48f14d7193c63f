// Faults of the board that the random-tap bot found, each kept mended.
#include "fx/obj_vfx_manaorb.h"
#include "moves_fixture.h"

using namespace moves_test;

namespace {

// Every neighbour a tree: taps on trees did nothing, and with no mana or
// items the level could never end.
TEST(BoardFaults, HeroShutInByTreesPushesThroughTheTreeItTaps) {
    Level lv("shut_in");
    for (auto [x, y] : {std::pair{480.0, 352.0}, {256.0, 608.0}, {704.0, 608.0}, {480.0, 864.0}})
        lv.put(x, y, 6, "tree", 6);
    lv.tap(480, 352);
    EXPECT_EQ(lv.hero().ygo, 352);
    ASSERT_TRUE(lv.settle());
    EXPECT_EQ(lv.hero().y, 352);
    EXPECT_GE(lv.g().count<obj_vfx_manaorb>() + lv.s().mana, 2); // a felled tree leaves mana
}

TEST(BoardFaults, TreeWithAnotherWayOutStaysShut) {
    Level lv("not_shut_in");
    for (auto [x, y] : {std::pair{480.0, 352.0}, {256.0, 608.0}, {704.0, 608.0}})
        lv.put(x, y, 6, "tree", 6);
    lv.put(480, 864, 73, "", 1);
    lv.r->audio().take_plays();
    lv.tap(480, 352);
    EXPECT_EQ(lv.hero().ygo, 608);
    bool error = false;
    for (auto& p : lv.r->audio().take_plays()) error |= p.name == "s_error";
    EXPECT_TRUE(error);
}

// A card still flying in from the pile once took the hero off the grid.
TEST(BoardFaults, CardStillFlyingInCannotBeTapped) {
    Level lv("flying_tap");
    obj_card& c = lv.put(704, 608, 73, "", 1);
    c.mov = 1;
    c.x = 650; // on its way, next to the hero
    c.y = 560;
    lv.s().canclick = 1;
    // Pressed while play had not begun (the press hurries nothing then), and
    // released once the hero has landed.
    lv.s().gamestarted = 0;
    run(*lv.r, "press 650 560");
    lv.frames(1);
    lv.s().gamestarted = 1;
    run(*lv.r, "release 650 560");
    lv.frames(1);
    EXPECT_EQ(lv.hero().xgo, 480);
    EXPECT_EQ(lv.hero().ygo, 608);
    EXPECT_EQ(c.die, 0);
}

// Several cards counted in one frame once took the count past the quota.
TEST(BoardFaults, CountNeverPassesTheQuota) {
    LevelSetup su;
    su.mode = 1;
    Level lv("quota_cap", su);
    lv.s().cardsleft = lv.s().cardscore + 2;
    lv.put(32, 608, 45, "creature", 5);
    lv.put(256, 864, 45, "creature", 5);
    lv.put(256, 608, 82, "axe", 10);
    lv.tap(256, 608);
    for (int i = 0; i < 60; ++i) {
        EXPECT_LE(lv.s().cardscore, lv.s().cardsleft) << "frame " << i;
        lv.frames(1);
    }
    EXPECT_EQ(lv.s().cardscore, lv.s().cardsleft);
}

// A click whose press and release fall in one frame (a fast click, or any
// click during a frame hitch) while the hero is still sliding: the press
// hurries the board and the release is a tap on the settled board. Each
// second click lands on a card that is next to the hero's new place.
struct QuickClick {
    const char* name;
    bool big;
    double first_x, first_y;   // the move that is still under way
    double second_x, second_y; // the click that falls in one frame
};

void PrintTo(const QuickClick& q, std::ostream* os) {
    *os << q.name;
}

class QuickClickWhileSliding : public ::testing::TestWithParam<QuickClick> {};

TEST_P(QuickClickWhileSliding, DealsOneCardIntoTheOneEmptyPlace) {
    const QuickClick& q = GetParam();
    LevelSetup su;
    su.mode = q.big ? 1 : 2;
    Level lv(q.name, su);
    lv.tap(q.first_x, q.first_y);
    lv.frames(1);
    ASSERT_TRUE(lv.hero().x != lv.hero().xgo || lv.hero().y != lv.hero().ygo)
        << "the hero is no longer sliding";
    const std::string at = std::to_string(int(q.second_x)) + " " + std::to_string(int(q.second_y));
    run(*lv.r, "press " + at);
    run(*lv.r, "release " + at);
    lv.frames(1);
    EXPECT_EQ(board_places_fault(lv.g()), "") << "right after the click";
    ASSERT_TRUE(lv.settle());
    EXPECT_EQ(board_places_fault(lv.g()), "") << "once the board has settled";
    EXPECT_EQ(lv.hero().x - lv.s().cardsx, q.second_x);
    EXPECT_EQ(lv.hero().y, q.second_y);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, QuickClickWhileSliding,
    ::testing::Values(QuickClick{"up_then_left", false, 480, 352, 256, 352},
                      QuickClick{"left_then_down", false, 256, 608, 256, 864},
                      QuickClick{"wide_up_then_right", true, 480, 352, 704, 352},
                      QuickClick{"wide_right_then_right", true, 704, 608, 928, 608}),
    [](const auto& info) { return std::string(info.param.name); });

// A creature killed from afar dies where it lies; a press in the very frame
// it dies hurries it off the board. Its kill, its share of the quota and the
// combo must be booked all the same.
struct FarKill {
    const char* name;
    int number;
    const char* effect;
    double value;
};

void PrintTo(const FarKill& k, std::ostream* os) {
    *os << k.name;
}

class FarKillUnderPresses : public ::testing::TestWithParam<FarKill> {};

TEST_P(FarKillUnderPresses, KeepsTheKillsTheQuotaAndTheCombo) {
    const FarKill& k = GetParam();
    Level lv(k.name);
    lv.put(480, 352, k.number, k.effect, k.value);
    const int a = lv.put(256, 352, 45, "creature", 1).id();
    const int b = lv.put(704, 352, 47, "creature", 1).id();
    const double score = lv.s().cardscore, kills = lv.s().creatkill;
    lv.tap(480, 352);
    // An impatient player clicks beside the board in every frame.
    for (int i = 0; i < 40; ++i) {
        run(*lv.r, "press 900 160");
        run(*lv.r, "release 900 160");
        lv.frames(1);
    }
    ASSERT_TRUE(lv.settle());
    EXPECT_EQ(lv.g().find_as<obj_card>(a), nullptr) << "the first creature was killed";
    EXPECT_EQ(lv.g().find_as<obj_card>(b), nullptr) << "the second creature was killed";
    EXPECT_EQ(lv.s().creatkill, kills + 2);
    EXPECT_EQ(lv.s().creatmap[std::to_string(int(kills))] +
                  lv.s().creatmap[std::to_string(int(kills) + 1)],
              45 + 47);
    EXPECT_EQ(lv.s().cardscore, score + 3) << "the opened card and both kills count";
    EXPECT_EQ(lv.s().convo, 2);
}

INSTANTIATE_TEST_SUITE_P(Weapons, FarKillUnderPresses,
                         ::testing::Values(FarKill{"axe", 82, "axe", 5},
                                           FarKill{"bomb", 88, "bomb", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A boss brought to 0 dies where it stands and starts burning on its next
// step. A click whose press and release fall in the frame between once moved
// the hero while the dying boss held its place: the place it had to close up
// from was taken, and the hero's old place stayed empty.
TEST(BoardFaults, QuickClickAsTheBossDiesWaitsForTheBurning) {
    LevelSetup su;
    su.mode = 1;
    Level lv("boss_quick", su);
    lv.put(256, 608, 85, "boss", 0);
    run(*lv.r, "press 704 608");
    run(*lv.r, "release 704 608");
    lv.frames(1);
    EXPECT_EQ(lv.hero().xgo, 480) << "the hero waits for the boss to burn away";
    EXPECT_EQ(board_places_fault(lv.g()), "");
}

} // namespace
