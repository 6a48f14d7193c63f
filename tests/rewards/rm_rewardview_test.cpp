// The reward view: one rarity at a time, its rows read from rewards.ini.
#include <gtest/gtest.h>

#include "engine/ini.h"
#include "rewards/rm_rewardview.h"
#include "test_game.h"

namespace {

// Starts a game in a folder named after the test and opens the view directly. The record text has
// to be on disk before the game is created, and an empty record writes no file at all, so a test
// can check afterwards that the view did not create one.
struct View {
    explicit View(const std::string& name, const std::string& record = "")
        : dir(test_folder("rewview_" + name)) {
        if (!record.empty()) eng::write_file_atomic(dir + "/rewards.ini", record);
        r = game_in_folder(dir, 4);
        r->game().gs.load = 0;
        r->game().goto_screen_now("rm_rewardview");
        r->frames(2);
    }
    obj_regview& v() { return *r->game().first<obj_regview>(); }
    // The arrows are told apart by their mirroring: below 0.5 counts as next, anything else as
    // previous. If neither matches, the first arrow is returned, so at least one must exist.
    obj_regviewchanger& arrow(bool next) {
        for (auto* a : r->game().all<obj_regviewchanger>())
            if ((a->mirrored < 0.5) == next) return *a;
        return *r->game().first<obj_regviewchanger>();
    }
    // Taps an arrow and lets the stacks slide out and the new rarity load.
    void turn(bool next) {
        r->tap(arrow(next).x, arrow(next).y);
        r->frames(30);
    }
    std::string dir;
    std::unique_ptr<ScriptRunner> r;
};

} // namespace

TEST(RewardView, WithoutARecordEveryRowIsEmpty) {
    View t("empty");
    EXPECT_EQ(t.v().type, 1);
    EXPECT_EQ(t.v().cap, "Common");
    EXPECT_EQ(t.v().imgc, 8);
    for (double n : t.v().cuant) EXPECT_EQ(n, 0);
    EXPECT_FALSE(eng::file_exists(t.dir + "/rewards.ini")); // the view writes nothing
}

TEST(RewardView, ArrowsCycleThroughTheRarities) {
    View t("cycle", "[1]\n3=2\n[2]\n6=1\n[3]\n8=4\n[4]\n0=1\n5=3\n");
    // Each step starts from the rarity the last one left, so the order matters. Step four wraps
    // from 4 to 1 and step five back from 1 to 4. Row and count name one entry of the record: in
    // step two, "8=4" under [3] must give cuant[8] == 4.
    struct Step {
        bool next;
        double type;
        const char* title;
        double rows;
        int row, count;
    } steps[] = {
        {true, 2, "Unommon", 9, 6, 1},     {true, 3, "Rares", 9, 8, 4},
        {true, 4, "Very rares", 9, 5, 3},  {true, 1, "Common", 8, 3, 2},
        {false, 4, "Very rares", 9, 0, 1}, {false, 3, "Rares", 9, 8, 4},
    };
    EXPECT_EQ(t.v().cuant[3], 2);
    for (auto& s : steps) {
        t.turn(s.next);
        EXPECT_EQ(t.v().type, s.type);
        EXPECT_EQ(t.v().cap, s.title);
        EXPECT_EQ(t.v().imgc, s.rows);
        EXPECT_EQ(t.v().cuant[std::size_t(s.row)], s.count) << s.title;
        EXPECT_EQ(t.v().col, double(s.type == 2   ? eng::c_green
                                    : s.type == 3 ? eng::c_cyan
                                    : s.type == 4 ? eng::c_yellow
                                                  : eng::c_white));
    }
}

TEST(RewardView, DraggingScrollsAndChangingRarityReturnsToTheTop) {
    View t("scroll");
    Game& g = t.r->game();
    // Drag upward: the list moves up; dragging down cannot pass the top.
    g.input().pointer_move(480, 900);
    g.input().button_down(eng::Button::primary);
    t.r->frames(1);
    for (int y = 900; y >= 500; y -= 40) {
        g.input().pointer_move(480, y);
        t.r->frames(1);
    }
    EXPECT_GT(t.v().yy, 200);
    // Still the same drag, as the button has not been released. Moving 750 down after 400 up
    // pushes well past the top, so yy must stop at exactly 0.
    for (int y = 500; y <= 1250; y += 50) {
        g.input().pointer_move(480, y);
        t.r->frames(1);
    }
    g.input().button_up(eng::Button::primary);
    t.r->frames(1);
    EXPECT_EQ(t.v().yy, 0);
    // Scroll again, then change rarity.
    g.input().pointer_move(480, 900);
    g.input().button_down(eng::Button::primary);
    t.r->frames(1);
    g.input().pointer_move(480, 400);
    t.r->frames(5);
    g.input().button_up(eng::Button::primary);
    t.r->frames(1);
    // Without a scrolled list here, the check for a return to the top would pass without proving
    // anything.
    ASSERT_GT(t.v().yy, 0);
    t.turn(true);
    EXPECT_EQ(t.v().yy, 0);
    EXPECT_EQ(t.v().cicle, 1);
}
