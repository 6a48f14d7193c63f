// The records screen: reached from the start screen's trophy and from the
// run-end screen, back to where it came from, and what it makes of an empty,
// damaged or full history.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "meta/obj_cardsopened.h"
#include "meta/obj_runbutton.h"
#include "meta/records.h"
#include "state/profile.h"
#include "state/run_history.h"
#include "test_game.h"

namespace {

RunRecord run_of(int n, int level, const std::string& hero = "spr_ranger") {
    RunRecord r;
    r.date = "2026-12-" + std::string(n % 28 + 1 < 10 ? "0" : "") + std::to_string(n % 28 + 1) +
             " 10:00";
    r.seed = 1000 + std::uint64_t(n);
    r.hero = hero;
    r.level = level;
    r.act = std::min(3, level / 14);
    r.cause = n % 3 == 0 ? "restart" : "death";
    r.coins = 10 * level;
    r.kills = 3 * level;
    r.seconds = 60;
    return r;
}

class Records : public ::testing::Test {
  protected:
    std::unique_ptr<ScriptRunner> r;
    std::string dir;
    Game& g() { return r->game(); }
    GameState& s() { return r->game().gs; }
    void SetUp() override {
        dir = test_folder(std::string("records_") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void start() {
        ScriptRunner::Options o = game_options(dir, 5);
        o.game.date = "2026-12-23";
        r = std::make_unique<ScriptRunner>(o);
        r->frames(3);
    }
    void TearDown() override {
        r.reset();
        std::filesystem::remove_all(dir);
    }
    void run(const std::string& line) {
        std::ostringstream out;
        std::string err;
        ASSERT_TRUE(r->run_line(line, out, err)) << line << ": " << err;
    }
    void wait_for(const std::string& room) {
        for (int i = 0; i < 120 && g().screen() != room; ++i) r->frames(1);
        r->frames(25); // the cover fades in
        ASSERT_EQ(g().screen(), room);
    }
    // The trophy of the start screen opens the records.
    void open_from_start() {
        start();
        r->tap(110, 1170);
        wait_for("rm_records");
    }
    eng::Entity* records_entity() {
        for (eng::Entity* e : g().all<eng::Entity>())
            if (std::string(e->kind()) == "obj_records") return e;
        return nullptr;
    }
    // Draws a frame of both pages (the drawing runs on the headless canvas).
    void draw_both_pages() {
        g().render();
        r->tap(644, 172);
        g().render();
        r->tap(316, 172);
    }
    void write_history(const std::string& text) {
        std::ofstream(dir + "/history.txt", std::ios::binary) << text;
    }
};

TEST_F(Records, TheTrophyOpensTheRecordsAndBackReturnsToTheStartScreenAsItWas) {
    start();
    eng::Entity* play = nullptr;
    for (eng::Entity* e : g().all<eng::Entity>())
        if (std::string(e->kind()) == "obj_play") play = e;
    ASSERT_NE(play, nullptr);
    int play_id = play->id();
    r->tap(110, 1170);
    wait_for("rm_records");
    ASSERT_NE(records_entity(), nullptr);
    draw_both_pages();
    run("key escape");
    wait_for("rm_logo");
    // The start screen resumed: the same entities, no second start-up load.
    EXPECT_NE(g().find(play_id), nullptr);
    EXPECT_FALSE(g().screen_persistent("rm_logo")); // it opens afresh after this
}

TEST_F(Records, AnEmptyDamagedOrFullHistoryGivesTheRunsItCanRead) {
    std::string good =
        run_record_line(run_of(1, 12)) + "\n" + run_record_line(run_of(2, 30)) + "\n";
    std::string full = "# deckwood run history 1\n";
    for (int i = 0; i < 1000; ++i) full += run_record_line(run_of(i, i % 60)) + "\n";
    struct Case {
        const char* name;
        std::string text;
        int runs;
    } cases[] = {
        {"none", "", 0},
        {"binary", std::string("\x00\xff\x13|||\n\x01", 7), 0},
        {"damaged", "garbage\n" + good + "2026|x|y\n" + run_record_line(run_of(3, 5)), 2},
        {"huge numbers", "2026-12-23|1|0|spr_ranger|0|0|999999|death|1|1|999999999999\n", 1},
        {"full", full, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r.reset();
        std::filesystem::remove(dir + "/history.txt");
        if (!c.text.empty()) write_history(c.text);
        open_from_start();
        RecordsView v = records_view(g());
        EXPECT_EQ(v.totals.runs, c.runs);
        EXPECT_EQ(v.last.size(), std::min<std::size_t>(c.runs, last_runs_listed));
        EXPECT_EQ(v.plot.size(), std::min<std::size_t>(c.runs, last_runs_plotted));
        draw_both_pages();
        EXPECT_EQ(g().screen(), "rm_records");
    }
}

TEST_F(Records, BestRunsPerHeroTotalsAndTheLastRunsNewestFirst) {
    start();
    append_run_history(g(), run_of(1, 12, "spr_ranger"));
    append_run_history(g(), run_of(2, 30, "spr_ranger"));
    append_run_history(g(), run_of(3, 7, "spr_wizard"));
    append_run_history(g(), run_of(4, 30, "spr_wizard")); // ties on levels: the further act wins
    RecordsView v = records_view(g());
    EXPECT_EQ(v.totals.runs, 4);
    EXPECT_EQ(v.totals.kills, 3 * (12 + 30 + 7 + 30));
    EXPECT_EQ(v.totals.seconds, 240);
    ASSERT_EQ(v.heroes.size(), 6u);
    for (const HeroBest& h : v.heroes) {
        if (h.hero == "spr_ranger") {
            ASSERT_TRUE(h.best);
            EXPECT_EQ(h.best->level, 30);
            EXPECT_EQ(h.runs, 2);
        } else if (h.hero == "spr_wizard") {
            ASSERT_TRUE(h.best);
            EXPECT_EQ(h.best->seed, 1004u);
        } else {
            EXPECT_FALSE(h.best) << h.hero;
        }
    }
    ASSERT_EQ(v.last.size(), 4u);
    EXPECT_EQ(v.last[0].seed, 1004u);
    EXPECT_EQ(v.plot.front().seed, 1001u);
    EXPECT_EQ(time_played_text(3725), "1h 02m");
    EXPECT_EQ(time_played_text(65), "1m 05s");
    EXPECT_EQ(time_played_text(-3), "0s");
}

// The run-end screen records the run as it opens (its records button shows
// it at once) and the run reset that follows does not add it again.
TEST_F(Records, TheRunEndRecordsTheRunOnceAndItsRecordsComeBackToIt) {
    start();
    s().load = 0;
    s().tutorial = 35;
    s().seed = 31337;
    s().levelcomplete[1] = s().levelcomplete[2] = 1;
    s().creatkill = 16;
    s().life = 0;
    g().goto_screen_now("rm_runend");
    r->frames(2);
    auto runs = read_run_history(g());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].seed, 31337u);
    EXPECT_EQ(runs[0].cause, "death");
    // Let the kill counter come in and pay.
    for (int i = 0; i < 300 && !g().first<obj_cardsopened>(); ++i) r->frames(1);
    r->frames(200);
    double coins = s().coins;
    obj_runbutton* rec = g().first<obj_runbutton>();
    ASSERT_NE(rec, nullptr);
    r->tap(rec->x, rec->y);
    wait_for("rm_records");
    RecordsView v = records_view(g());
    ASSERT_EQ(v.last.size(), 1u);
    EXPECT_EQ(v.last[0].seed, 31337u);
    run("key escape");
    wait_for("rm_runend");
    EXPECT_NE(g().first<obj_cardsopened>(), nullptr); // resumed, not opened afresh
    r->frames(60);
    EXPECT_EQ(s().coins, coins); // the bonus is not paid twice
    EXPECT_EQ(read_run_history(g()).size(), 1u);
    // On to the hero screen: the run reset adds nothing.
    run("key escape");
    wait_for("rm_heroes");
    EXPECT_EQ(read_run_history(g()).size(), 1u);
    EXPECT_NE(s().seed, 31337); // a new run
}

TEST_F(Records, AConfirmedRestartIsRecordedOnceAsARestart) {
    start();
    s().load = 0;
    s().tutorial = 35;
    s().levelcomplete[1] = 1;
    s().retry = 1;
    g().goto_screen_now("rm_questions");
    r->frames(3);
    // Yes: the run ends as a restart.
    for (auto* e : g().all<eng::Entity>())
        if (std::string(e->kind()) == "obj_yes") r->tap(e->x, e->y);
    wait_for("rm_runend");
    auto runs = read_run_history(g());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].cause, "restart");
    // The game closes here: settled, and still one record.
    r.reset();
    start();
    EXPECT_EQ(read_run_history(g()).size(), 1u);
}

} // namespace
