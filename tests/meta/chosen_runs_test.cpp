// Runs the player chooses on the hero screen: a typed seed (on the pad or
// the keyboard) and the daily run, with the seed of the day from its date.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/ini.h"
#include "meta/obj_runbutton.h"
#include "meta/obj_seedpad.h"
#include "screens/obj_dialog.h"
#include "screens/obj_focus.h"
#include "state/daily_run.h"
#include "state/profile.h"
#include "state/run_history.h"
#include "test_game.h"

namespace {

constexpr double seeded_x = 166, daily_x = 794, buttons_y = 1168;

class ChosenRun : public ::testing::Test {
  protected:
    std::unique_ptr<ScriptRunner> r;
    std::string dir;
    std::vector<std::string> dirs;
    Game& g() { return r->game(); }
    GameState& s() { return r->game().gs; }

    // A game between runs on the hero screen (a new run reset on opening).
    void heroes(std::uint64_t driver_seed, const std::string& date = "2026-12-23",
                std::optional<std::uint64_t> run_seed = std::nullopt, bool fresh = true) {
        r.reset();
        if (fresh) {
            dir = test_folder("chosen_" + std::to_string(dirs.size()) + "_" +
                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
            dirs.push_back(dir);
        }
        ScriptRunner::Options o = game_options(dir, driver_seed);
        o.game.date = date;
        r = std::make_unique<ScriptRunner>(o);
        r->frames(2);
        s().load = 0;
        s().tutorial = 35;
        g().next_run_seed = run_seed;
        g().goto_screen_now("rm_heroes");
        r->frames(3);
    }
    void TearDown() override {
        r.reset();
        for (auto& d : dirs) std::filesystem::remove_all(d);
    }
    void run(const std::string& line) {
        std::ostringstream out;
        std::string err;
        ASSERT_TRUE(r->run_line(line, out, err)) << line << ": " << err;
    }
    // Frames until the screen is `room` (through the cover).
    void wait_for(const std::string& room) {
        for (int i = 0; i < 120 && g().screen() != room; ++i) r->frames(1);
        r->frames(30); // the map's nodes settle and its world file is written
        ASSERT_EQ(g().screen(), room);
    }
    // The first act's map without the entity numbers its links are stored
    // under (those count every entity made before, the seed pad's keys too).
    std::string world0() {
        std::istringstream in(eng::read_file(dir + "/world0.ini"));
        std::string out, line;
        while (std::getline(in, line))
            if (line.rfind("ob", 0) != 0) out += line + "\n";
        return out;
    }
    obj_seedpad* pad() { return g().first<obj_seedpad>(); }
    obj_seedkey* key(int code) {
        for (obj_seedkey* k : g().all<obj_seedkey>())
            if (k->code == code) return k;
        return nullptr;
    }
    void open_pad() {
        r->tap(seeded_x, buttons_y);
        r->frames(6); // fully open
        ASSERT_NE(pad(), nullptr);
    }
    void tap_key(int code) {
        obj_seedkey* k = key(code);
        ASSERT_NE(k, nullptr) << code;
        r->tap(k->x, k->y);
    }
    void tap_digits(const std::string& digits) {
        for (char c : digits) tap_key(c - '0');
    }
    // The map of a run given `seed` as the game's --seed gives it.
    std::string map_by_option(std::uint64_t seed, std::uint64_t driver_seed) {
        heroes(driver_seed, "2026-12-23", seed);
        EXPECT_EQ(s().seed, double(seed));
        run("key escape"); // the hero screen's back: to the map
        wait_for("rm_levels");
        return world0();
    }
};

TEST_F(ChosenRun, ASeedTypedOnThePadPlaysTheMapOfTheSameRunSeed) {
    std::string expected = map_by_option(4242, 5);
    ASSERT_FALSE(expected.empty());
    heroes(91); // another generator: only the typed seed may matter
    open_pad();
    tap_digits("4242");
    EXPECT_EQ(pad()->typed, "4242");
    tap_key(obj_seedkey::ok);
    EXPECT_EQ(s().seed, 4242);
    wait_for("rm_levels");
    EXPECT_EQ(world0(), expected);
    EXPECT_EQ(s().daily, 0);
    // The seed is kept: a restart goes on with the same run.
    EXPECT_EQ(eng::IniFile(dir + "/save.ini").read_real("run", "seed", 0), 4242);
}

TEST_F(ChosenRun, ASeedTypedOnTheKeyboardAndEnterPlayTheSameMap) {
    std::string expected = map_by_option(90210, 5);
    heroes(33);
    open_pad();
    for (const char* k : {"9", "0", "2", "1", "1", "backspace", "0"}) run(std::string("key ") + k);
    EXPECT_EQ(pad()->typed, "90210");
    // Typing put the focus ring on the confirm key: Enter confirms.
    obj_focus* f = g().first<obj_focus>();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(key(obj_seedkey::ok), nullptr);
    EXPECT_EQ(f->focus, key(obj_seedkey::ok)->id());
    run("key enter");
    r->frames(2);
    wait_for("rm_levels");
    EXPECT_EQ(s().seed, 90210);
    EXPECT_EQ(world0(), expected);
}

// A slow frame can bring several typed keys at once: they keep their order,
// and a key typed twice is typed twice.
TEST_F(ChosenRun, KeysTypedWithinOneFrameKeepTheirOrder) {
    heroes(5);
    open_pad();
    auto& in = g().input();
    for (eng::Key k : {eng::Key::k8, eng::Key::k4, eng::Key::k4, eng::Key::k1}) {
        in.key_down(k);
        in.key_up(k);
    }
    r->frames(1);
    EXPECT_EQ(pad()->typed, "8441");
}

TEST_F(ChosenRun, ThePadRefusesSeedsOutOfRangeAndKeepsTheRun) {
    heroes(5);
    double seed_before = s().seed;
    open_pad();
    struct Case {
        const char* typed;
        bool accepted;
    } cases[] = {{"", false}, {"9007199254740992", false}, {"99999999999999999", false}};
    for (const Case& c : cases) {
        pad()->typed.clear();
        for (const char* p = c.typed; *p; ++p) pad()->type_digit(*p - '0');
        EXPECT_LE(pad()->typed.size(), obj_seedpad::max_digits) << c.typed;
        r->audio().take_plays();
        tap_key(obj_seedkey::ok);
        ASSERT_NE(pad(), nullptr) << c.typed;
        EXPECT_GT(pad()->refused, 0) << c.typed;
        bool error = false;
        for (auto& p : r->audio().take_plays()) error = error || p.name == "s_error";
        EXPECT_TRUE(error) << c.typed;
        EXPECT_EQ(s().seed, seed_before) << c.typed;
        EXPECT_EQ(g().screen(), "rm_heroes");
    }
    // Delete takes the last digit; the close mark shuts the pad, nothing changed.
    pad()->typed = "123";
    tap_key(obj_seedkey::del);
    EXPECT_EQ(pad()->typed, "12");
    tap_key(obj_seedkey::shut);
    r->frames(1);
    EXPECT_EQ(pad(), nullptr);
    EXPECT_EQ(s().msj, 0);
    EXPECT_EQ(s().seed, seed_before);
}

TEST_F(ChosenRun, WhileThePadIsOpenOnlyItsKeysTakeFocusAndEscapeClosesIt) {
    heroes(5);
    open_pad();
    obj_focus* f = g().first<obj_focus>();
    ASSERT_NE(f, nullptr);
    auto places = f->places();
    ASSERT_FALSE(places.empty());
    for (const FocusPlace& p : places) {
        eng::Entity* e = g().find(p.id);
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->kind(), "obj_seedkey");
    }
    // The ring walks onto a digit and Enter types it.
    run("key down");
    ASSERT_GE(f->focus, 0);
    auto* k = dynamic_cast<obj_seedkey*>(g().find(f->focus));
    ASSERT_NE(k, nullptr);
    int code = k->code;
    run("key enter");
    r->frames(2);
    if (code <= 9) {
        EXPECT_EQ(pad()->typed, std::string(1, char('0' + code)));
    }
    // Escape closes the pad and stays on the hero screen.
    run("key escape");
    r->frames(2);
    EXPECT_EQ(pad(), nullptr);
    EXPECT_EQ(g().screen(), "rm_heroes");
    // Without the pad the hero screen's buttons take focus again.
    bool buttons = false;
    for (const FocusPlace& p : f->places())
        if (auto* e = g().find(p.id))
            buttons = buttons || std::string(e->kind()) == "obj_runbutton";
    EXPECT_TRUE(buttons);
}

TEST_F(ChosenRun, TheTutorialRunOffersNoChosenRun) {
    heroes(5);
    s().tutorial = 20;
    g().goto_screen_now("rm_heroes");
    r->frames(2);
    EXPECT_FALSE(g().exists<obj_runbutton>());
}

// The seed of the day is fixed by the date alone (see daily_run.h).
TEST(DailySeed, FollowsTheDocumentedDerivation) {
    struct Case {
        int date;
        std::uint64_t seed;
    } cases[] = {
        {20261223, 692159299}, {20261224, 538099145}, {20000101, 223584694}, {20280229, 929030064}};
    for (const Case& c : cases) EXPECT_EQ(daily_seed(c.date), c.seed) << c.date;
}

TEST(DailyDate, ReadsOnlyRealDates) {
    struct Case {
        const char* text;
        int date; // 0: refused
    } cases[] = {{"2026-12-23", 20261223}, {"2028-02-29", 20280229}, {"2027-02-29", 0},
                 {"2026-13-01", 0},        {"2026-12-32", 0},        {"1999-12-31", 0},
                 {"2026-1-23", 0},         {"2026/12/23", 0},        {"", 0},
                 {"abcd-ef-gh", 0}};
    for (const Case& c : cases) {
        int d = 0;
        EXPECT_EQ(parse_daily_date(c.text, d), c.date != 0) << c.text;
        if (c.date) {
            EXPECT_EQ(d, c.date);
        }
    }
    EXPECT_EQ(daily_date_text(20260105), "2026-01-05");
}

TEST_F(ChosenRun, TheDailyRunPlaysTheSeedOfTheDayOncePerDay) {
    heroes(5, "2026-12-23");
    r->tap(daily_x, buttons_y);
    EXPECT_EQ(s().seed, 692159299);
    EXPECT_EQ(s().daily, 1);
    EXPECT_EQ(s().dailydate, 20261223);
    wait_for("rm_levels");
    std::string daily_map = world0();
    // Another player's game on the same day gets the same map.
    std::string first_dir = dir;
    heroes(77, "2026-12-23");
    r->tap(daily_x, buttons_y);
    wait_for("rm_levels");
    EXPECT_EQ(world0(), daily_map);

    // The run ends: its record carries the daily flag and the day's result.
    s().levelcomplete[1] = 1;
    s().levelcomplete[2] = 1;
    s().creatkill = 9;
    s().life = 0;
    g().goto_screen_now("rm_runend");
    r->frames(2);
    auto runs = read_run_history(g());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].daily);
    EXPECT_EQ(runs[0].seed, 692159299u);
    auto day = daily_result(g(), 20261223);
    ASSERT_TRUE(day.has_value());
    EXPECT_TRUE(day->finished);
    EXPECT_EQ(day->level, 2);
    EXPECT_EQ(day->kills, 9);

    // Back on the hero screen the same day: the daily is refused with a message.
    g().goto_screen_now("rm_heroes");
    r->frames(40);
    ASSERT_EQ(read_run_history(g()).size(), 1u); // the run reset did not add it again
    double seed = s().seed;
    r->tap(daily_x, buttons_y);
    EXPECT_EQ(s().seed, seed);
    EXPECT_EQ(s().daily, 0);
    EXPECT_TRUE(g().exists<obj_dialog>());
    EXPECT_EQ(g().screen(), "rm_heroes");
    for (auto* b : g().all<obj_runbutton>())
        if (b->mode == obj_runbutton::daily) {
            EXPECT_TRUE(b->daily_done);
        }

    // The next day brings a new daily.
    heroes(5, "2026-12-24", std::nullopt, false);
    r->tap(daily_x, buttons_y);
    EXPECT_EQ(s().seed, 538099145);
    EXPECT_EQ(s().dailydate, 20261224);
}

TEST_F(ChosenRun, ADailyRunPlayedPastMidnightScoresForTheDayItBegan) {
    heroes(5, "2026-12-23");
    r->tap(daily_x, buttons_y);
    wait_for("rm_levels");
    s().levelcomplete[1] = 1;
    run("call scr_savegame");
    // The game is started again after midnight: the run goes on as the 23rd's.
    r.reset();
    ScriptRunner::Options o = game_options(dir, 6);
    o.game.date = "2026-12-24";
    r = std::make_unique<ScriptRunner>(o);
    r->frames(2);
    EXPECT_EQ(s().daily, 1);
    EXPECT_EQ(s().dailydate, 20261223);
    EXPECT_EQ(s().seed, 692159299);
    s().creatkill = 4;
    s().life = 0;
    s().load = 0;
    g().goto_screen_now("rm_runend");
    r->frames(2);
    EXPECT_TRUE(daily_result(g(), 20261223)->finished);
    EXPECT_FALSE(daily_result(g(), 20261224).has_value()); // the 24th's daily is still open
}

TEST_F(ChosenRun, ADamagedDailyMarkOrFileReadsAsNoDaily) {
    heroes(5, "2026-12-23");
    r->tap(daily_x, buttons_y);
    wait_for("rm_levels");
    // A daily mark whose seed is not the day's, or whose date is not real, is dropped.
    struct Case {
        const char* date;
        double seed;
    } cases[] = {{"20261223", 5}, {"20261340", 692159299}, {"garbage", 692159299}};
    for (const Case& c : cases) {
        r.reset();
        eng::IniFile f(dir + "/save.ini");
        f.write_string("run", "dailydate", c.date);
        f.write_real("run", "seed", c.seed);
        f.write_real("run", "daily", 1);
        ASSERT_TRUE(f.save());
        r = game_in_folder(dir, 6);
        r->frames(2);
        EXPECT_EQ(s().daily, 0) << c.date;
        EXPECT_EQ(s().dailydate, 0) << c.date;
    }
    // A daily file of garbage: no day played, and a new day can be kept.
    { std::ofstream(dir + "/daily.ini", std::ios::binary) << "\x01\x02[20261223\nlevel=zz\n[1]\n"; }
    EXPECT_FALSE(daily_result(g(), 20261223).has_value());
    EXPECT_FALSE(best_daily(g()).has_value());
    RunRecord rec;
    rec.hero = "spr_wizard";
    rec.level = 3;
    EXPECT_TRUE(record_daily_result(g(), rec, 20261222));
    ASSERT_TRUE(daily_result(g(), 20261222).has_value());
    EXPECT_EQ(daily_result(g(), 20261222)->level, 3);
}

} // namespace
