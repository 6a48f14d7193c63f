// The run history: finished runs kept in history.txt, at most 1,000 of them,
// and a damaged, cut or huge file read without harm.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ini.h"
#include "state/profile.h"
#include "state/run_history.h"
#include "test_game.h"

namespace {

// Builds a valid record. The seed differs for each n, so records made from different n never
// compare equal: sample(3) has seed 1003 and, being odd, is a daily run.
RunRecord sample(int n) {
    RunRecord r;
    r.date = "2026-12-23 17:53";
    r.seed = 1000 + std::uint64_t(n);
    r.daily = n % 2 == 1;
    r.hero = "spr_ranger";
    r.cycle = 1;
    r.act = 2;
    r.level = 14;
    r.cause = "death";
    r.coins = 321;
    r.kills = 55;
    r.seconds = 1234;
    return r;
}

// Gives each test a running game on a save folder named after the test, so the cases below read
// and append real files without meeting each other's history.
class History : public ::testing::Test {
  protected:
    std::string dir;
    std::unique_ptr<ScriptRunner> r;
    Game& g() { return r->game(); }
    std::string path() const { return dir + "/history.txt"; }
    void SetUp() override {
        dir = test_folder(std::string("history_") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        r = game_in_folder(dir, 5);
        r->frames(2);
    }
    void TearDown() override {
        // The game goes first, so it is never left running on a folder that has been removed.
        r.reset();
        std::filesystem::remove_all(dir);
    }
    void write(const std::string& text) {
        // remove_all also clears a folder standing at this path, not just a file.
        std::filesystem::remove_all(path());
        // Binary mode keeps carriage returns and zero bytes exactly as given, and the temporary
        // stream closes at the end of the statement, so the text is on disk before the next read.
        std::ofstream(path(), std::ios::binary) << text;
    }
};

TEST(RunRecordLine, RoundTripsAndRefusesDamagedLines) {
    RunRecord back;
    ASSERT_TRUE(parse_run_record(run_record_line(sample(3)), back));
    EXPECT_EQ(back, sample(3));
    const std::string good = run_record_line(sample(0));
    // A line has eleven fields split by bars. Most handwritten lines below spoil a single field,
    // so each one exercises its own check; the oversized seed has twenty digits and is beyond 64
    // bits.
    const std::string bad[] = {
        "",
        "garbage",
        good + "|7",                                                      // a field too many
        good.substr(0, good.rfind('|')),                                  // a field short
        "2026-12-23|-4|0|spr_ranger|0|0|1|death|0|0|0",                   // negative seed
        "2026-12-23|1|0|spr_dragon|0|0|1|death|0|0|0",                    // no such hero
        "2026-12-23|1|0|spr_ranger|9|0|1|death|0|0|0",                    // cycle out of range
        "2026-12-23|1|0|spr_ranger|0|0|1.5|death|0|0|0",                  // not whole
        "2026-12-23|99999999999999999999|0|spr_ranger|0|0|1|death|0|0|0", // seed too big
        "|1|0|spr_ranger|0|0|1|death|0|0|0",                              // no date
    };
    for (const std::string& line : bad) EXPECT_FALSE(parse_run_record(line, back)) << line;
}

TEST_F(History, AppendsAndKeepsTheLastThousand) {
    EXPECT_TRUE(read_run_history(g()).empty()); // no file yet
    ASSERT_TRUE(append_run_history(g(), sample(0)));
    ASSERT_TRUE(append_run_history(g(), sample(1)));
    auto runs = read_run_history(g());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], sample(0));
    EXPECT_EQ(runs[1], sample(1));

    std::string text;
    // Fills the file exactly to the limit with samples 0, 1, 2 and so on. One more append must
    // push out sample 0 alone, which leaves sample 1 at the front.
    for (int i = 0; i < int(max_history_runs); ++i) text += run_record_line(sample(i)) + "\n";
    write(text);
    ASSERT_TRUE(append_run_history(g(), sample(5000)));
    runs = read_run_history(g());
    ASSERT_EQ(runs.size(), max_history_runs);
    EXPECT_EQ(runs.front(), sample(1)); // the oldest went
    EXPECT_EQ(runs.back(), sample(5000));
}

TEST_F(History, DamagedFilesGiveTheRunsStillReadable) {
    const std::string a = run_record_line(sample(1)), b = run_record_line(sample(2));
    struct Case {
        const char* what;
        std::string text;
        std::size_t runs;
    };
    // The binary case passes its length of 9 because the text starts with a zero byte and would
    // otherwise end up empty. The counts are the whole, valid lines in each text.
    const Case cases[] = {
        {"empty", "", 0},
        {"binary", std::string("\0\xff\xfe|||\n\n\x01", 9), 0},
        {"bad lines among good", a + "\nnot a run\n" + "x|y\n" + b + "\n", 2},
        {"last line cut", a + "\n" + b.substr(0, b.size() / 2), 1},
        {"windows line ends", a + "\r\n" + b + "\r\n", 2},
        {"no line breaks at all", std::string(3u << 20, 'x'), 0},
    };
    for (const Case& c : cases) {
        write(c.text);
        EXPECT_EQ(read_run_history(g()).size(), c.runs) << c.what;
        // A new run can still be added after the damage.
        ASSERT_TRUE(append_run_history(g(), sample(9))) << c.what;
        // The new run must count as a line of its own. After the cut last line, which has no line
        // break, an append that simply continued the file would join both into one unreadable
        // line, giving 1 run instead of 2.
        auto runs = read_run_history(g());
        ASSERT_EQ(runs.size(), c.runs + 1) << c.what;
        EXPECT_EQ(runs.back(), sample(9)) << c.what;
    }
}

TEST_F(History, HugeFileIsReadOnlyInPart) {
    std::string line = run_record_line(sample(4)) + "\n";
    // Whole copies of one valid line, repeated until the text reaches three times the byte limit.
    // Wherever reading starts, complete lines follow, so the result cannot be empty.
    std::string text;
    while (text.size() < 3 * max_history_bytes) text += line;
    write(text);
    auto runs = read_run_history(g());
    EXPECT_FALSE(runs.empty());
    EXPECT_LE(runs.size(), max_history_runs);
}

TEST_F(History, FolderInPlaceOfTheFileIsLeftAlone) {
    std::filesystem::create_directories(path());
    EXPECT_TRUE(read_run_history(g()).empty());
    // The append has to report failure rather than replace the folder with a file.
    EXPECT_FALSE(append_run_history(g(), sample(0)));
    EXPECT_TRUE(std::filesystem::is_directory(path()));
}

TEST_F(History, RunResetRecordsOnlyFinishedRuns) {
    GameState& s = g().gs;
    struct Case {
        const char* what;
        double life, retry, kills, won;
        const char* cause; // null: nothing recorded
    };
    // A run is recorded when it ended, by death or by a restart, and also had a kill or a won
    // level. The last two cases each miss one of these: the hero is alive without a restart, or
    // died with nothing done.
    const Case cases[] = {
        {"death after a kill", 0, 0, 3, 0, "death"},
        {"restart after a level", 20, 1, 0, 1, "restart"},
        {"new hero before playing", 30, 0, 0, 0, nullptr},
        {"death before any level or kill", 0, 0, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        // Each case starts without a file, so the single run expected below can only come from its
        // own reset.
        std::filesystem::remove(path());
        s.hero[0] = "spr_wizard";
        s.seed = 4711;
        s.world = 1;
        s.creatkill = c.kills;
        // Marks levels 1 to 3 as won or not, so the recorded level is 3 or 0.
        for (int i = 1; i <= 3; ++i) s.levelcomplete[i] = c.won;
        // The record holds the coins gained since the run began, not the purse: with the start set
        // to the present purse and 40 added, it must say 40.
        s.startcoins = s.coins;
        s.coins += 40;
        s.life = c.life;
        s.retry = c.retry;
        run_reset(g());
        s.retry = 0;
        auto runs = read_run_history(g());
        if (!c.cause) {
            EXPECT_TRUE(runs.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(runs.size(), 1u) << c.what;
        EXPECT_EQ(runs[0].cause, c.cause) << c.what;
        EXPECT_EQ(runs[0].seed, 4711u) << c.what;
        EXPECT_EQ(runs[0].hero, "spr_wizard") << c.what;
        EXPECT_EQ(runs[0].act, 1) << c.what;
        EXPECT_EQ(runs[0].level, c.won > 0.5 ? 3 : 0) << c.what;
        EXPECT_EQ(runs[0].kills, int(c.kills)) << c.what;
        EXPECT_EQ(runs[0].coins, 40) << c.what;
        // The next run starts its own count.
        EXPECT_EQ(s.startcoins, s.coins) << c.what;
        EXPECT_NE(s.seed, 4711) << c.what;
    }
}

TEST_F(History, TimePlayedSurvivesARestart) {
    GameState& s = g().gs;
    s.life = 0;
    s.creatkill = 1;
    // This reset records a run too, because the hero is dead with one kill. That is why the end of
    // the test looks at the last record and not at the count.
    run_reset(g()); // a new run starts counting
    r->frames(600);
    // The save brings the time played up to date and on disk before the game is closed; 600 frames
    // make 10 seconds.
    scr_savegame(g());
    EXPECT_NEAR(s.runtime, 10, 0.1);
    r.reset();
    // Opens the same folder without emptying it, so the saved run is resumed.
    r = game_in_folder(dir, 5);
    r->frames(300);
    // The earlier reference died with the first game, so the state is taken again from the new
    // one.
    GameState& t = g().gs;
    // Still about 10 after 300 more frames: the field does not advance with each frame. The reset
    // below adds the 5 seconds since the start, and the record gets 15.
    EXPECT_NEAR(t.runtime, 10, 1);
    t.life = 0;
    t.creatkill = 2;
    run_reset(g());
    auto runs = read_run_history(g());
    ASSERT_FALSE(runs.empty());
    EXPECT_NEAR(runs.back().seconds, 15, 1);
}

} // namespace
