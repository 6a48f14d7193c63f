// Playing without a mouse: the focus ring's moves, menus by keys, and a
// level played by keys giving what the same moves by clicks give.
#include <gtest/gtest.h>

#include <sstream>

#include "level/level_fixture.h"
#include "screens/focus_rules.h"
#include "screens/obj_focus.h"

TEST(FocusRules, ArrowsGoToTheNearestPlaceThatWay) {
    //      a(480,200)
    // b(200,600)  c(480,600)  d(760,600)
    //      e(480,1000)   f(900,1000)
    std::vector<FocusPlace> ps = {{1, 480, 200}, {2, 200, 600},  {3, 480, 600},
                                  {4, 760, 600}, {5, 480, 1000}, {6, 900, 1000}};
    struct {
        int from, dx, dy, to; // to: id, -1 nothing that way
    } cases[] = {
        {3, 0, -1, 1},
        {3, 0, 1, 5},
        {3, -1, 0, 2},
        {3, 1, 0, 4},
        {1, 0, -1, -1},
        {2, -1, 0, -1},
        {5, 1, 0, 6},
        {4, 0, 1, 6},
        {1, 0, 1, 3},
        {6, -1, 0, 5},
        // Nothing straight that way: the nearest place on that side still.
        {1, 1, 0, 4},
    };
    for (const auto& c : cases) {
        int i = focus_step(ps, ps[std::size_t(c.from - 1)], c.dx, c.dy);
        EXPECT_EQ(i < 0 ? -1 : ps[std::size_t(i)].id, c.to)
            << "from " << c.from << " by " << c.dx << "," << c.dy;
    }
}

namespace {

void run(ScriptRunner& r, const std::string& line) {
    std::ostringstream out;
    std::string err;
    ASSERT_TRUE(r.run_line(line, out, err)) << line << ": " << err;
}

} // namespace

// The options' rows: left from Credits goes along its row, not up to the
// volume bar just above it; down from it goes to the next row on the left,
// not to the bottom row.
TEST(FocusRules, APlaceAheadBeatsANearerOneOffToTheSide) {
    std::vector<FocusPlace> ps = {
        {1, 560, 550}, {2, 170, 720}, {3, 590, 720}, {4, 170, 830}, {5, 170, 1180}};
    struct {
        int dx, dy, to;
    } cases[] = {{-1, 0, 2}, {0, 1, 4}};
    for (const auto& c : cases) {
        int i = focus_step(ps, ps[2], c.dx, c.dy);
        ASSERT_GE(i, 0);
        EXPECT_EQ(ps[std::size_t(i)].id, c.to) << c.dx << "," << c.dy;
    }
}

TEST(Keyboard, TheStartButtonIsPressedByKeys) {
    auto r = fresh_game("keys_start", 4);
    Game& g = r->game();
    r->frames(3);
    run(*r, "key down");
    obj_focus* f = g.first<obj_focus>();
    ASSERT_NE(f, nullptr);
    EXPECT_GE(f->focus, 0) << "the first arrow shows the ring";
    run(*r, "key enter");
    r->frames(40);
    EXPECT_NE(g.screen(), "rm_logo");
}

using level_test::Level;

namespace {

struct Outcome {
    double life, shield, mana, coins, cardscore;
    std::vector<double> cards;
    bool operator==(const Outcome&) const = default;
};

} // namespace

// The same walk on the same deal, once by clicks on the cards beside the
// hero and once by arrow keys, ends the same.
TEST_F(Level, KeysPlayTheLevelAsClicksDo) {
    const int walk[][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}, {1, 0}};
    auto play_walk = [&](bool keys) {
        play(keys ? "by_keys" : "by_clicks");
        for (const auto& step : walk) {
            if (s().life <= 0 || s().cardscore >= s().cardsleft) break;
            obj_player& h = hero();
            if (keys) {
                const char* k = step[0] < 0   ? "key left"
                                : step[0] > 0 ? "key right"
                                : step[1] < 0 ? "key up"
                                              : "key down";
                run(k);
            } else {
                r->tap(h.x + step[0] * 224, h.y + step[1] * 256);
            }
            r->frames(60);
        }
        Outcome o{s().life, s().shield, s().mana, s().coins, s().cardscore, {}};
        for (obj_card* c : g().all<obj_card>())
            if (c->die < 0.5) o.cards.push_back(c->card * 1000 + c->x + c->y / 1000);
        std::sort(o.cards.begin(), o.cards.end());
        return o;
    };
    Outcome by_clicks = play_walk(false);
    Outcome by_keys = play_walk(true);
    EXPECT_GT(by_clicks.cardscore, 0) << "the walk opened cards";
    EXPECT_EQ(by_keys.life, by_clicks.life);
    EXPECT_EQ(by_keys.cardscore, by_clicks.cardscore);
    EXPECT_EQ(by_keys.coins, by_clicks.coins);
    EXPECT_TRUE(by_keys == by_clicks);
}

// The same clicks at every game speed end the same: a faster game runs the
// same frames, more of them at a time.
TEST_F(Level, GameSpeedChangesOnlyHowFastTheLevelRuns) {
    const int walk[][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    std::vector<Outcome> ends;
    for (double speed : {1.0, 1.5, 2.0}) {
        play("speed" + std::to_string(int(speed * 10)),
             [speed](GameState& st) { st.gamespeed = speed; });
        for (const auto& step : walk) {
            if (s().life <= 0 || s().cardscore >= s().cardsleft) break;
            r->tap(hero().x + step[0] * 224, hero().y + step[1] * 256);
            r->frames(60);
        }
        Outcome o{s().life, s().shield, s().mana, s().coins, s().cardscore, {}};
        for (obj_card* c : g().all<obj_card>())
            if (c->die < 0.5) o.cards.push_back(c->card * 1000 + c->x + c->y / 1000);
        std::sort(o.cards.begin(), o.cards.end());
        ends.push_back(o);
    }
    EXPECT_GT(ends[0].cardscore, 0);
    EXPECT_TRUE(ends[1] == ends[0]) << "1.5 times";
    EXPECT_TRUE(ends[2] == ends[0]) << "2 times";
}

TEST(Keyboard, FCyclesTheGameSpeedAndKeepsIt) {
    EXPECT_EQ(next_game_speed(1), 1.5);
    EXPECT_EQ(next_game_speed(1.5), 2);
    EXPECT_EQ(next_game_speed(2), 1);
    std::string dir = test_folder("keys_speed");
    {
        auto r = game_in_folder(dir, 4);
        run(*r, "key f");
        EXPECT_EQ(r->game().gs.gamespeed, 1.5);
        // Only the level and the map run faster: the start screen still one frame a tick.
        long long before = r->game().frame_number();
        r->frames(10);
        EXPECT_EQ(r->game().frame_number() - before, 10);
        r->game().goto_screen_now("rm_levels");
        before = r->game().frame_number();
        r->frames(10);
        EXPECT_EQ(r->game().frame_number() - before, 15);
    }
    auto r = game_in_folder(dir, 4);
    r->frames(2);
    EXPECT_EQ(r->game().gs.gamespeed, 1.5);
}

TEST_F(Level, DeveloperArrowsStayDeveloperKeysAndTheHeroWalksByWasd) {
    make("dev", true);
    open(false);
    wait_for_play();
    double x = hero().x;
    run("key right"); // a developer key here (+50 coins)
    r->frames(40);
    EXPECT_EQ(hero().x, x);
    run("key d");
    r->frames(40);
    EXPECT_EQ(hero().x, x + 224);
}

TEST_F(Level, NumberKeysArmSkillsAndInspectingOpensTheInformation) {
    play("skills");
    s().mana = 60;
    run("key 1");
    r->frames(2);
    EXPECT_EQ(s().skill, 1) << "the first skill is armed";
    run("key 1"); // again: disarmed, as a second click does
    r->frames(2);
    run("key i");
    obj_focus* f = g().first<obj_focus>();
    EXPECT_EQ(f->inspecting, 1);
    run("key enter");
    EXPECT_EQ(wait_for_screen_change(120), "rm_info");
}

TEST(Keyboard, APadButtonCountsAsThePadAndTheMouseHidesTheRing) {
    auto r = fresh_game("keys_pad", 4);
    Game& g = r->game();
    run(*r, "pad down");
    EXPECT_EQ(g.input().last_device(), eng::InputDevice::pad);
    run(*r, "move 10 10");
    EXPECT_EQ(g.input().last_device(), eng::InputDevice::pointer);
}
