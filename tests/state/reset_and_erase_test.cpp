// The new-run reset and the data erase change several files of the save
// area. A game killed at any moment of either must start again in a state
// the game means: the old run whole, or the reset run; the old profile, or a
// first start with only the settings kept. Never a run whose maps are gone.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "state/profile.h"
#include "state/save_dir.h"

using namespace state_test;

namespace {

const char* const world_files[] = {"world0.ini", "world1.ini", "world2.ini", "world3.ini",
                                   "rewards.ini"};
const char* const record_files[] = {"cardsopen.ini", "cardsview.ini", "helpms.ini"};

// A run in progress in act 3 with five kills, its maps and rewards on disk,
// the collection and help records, and settings that are not the defaults.
void write_run_in_progress(const std::string& dir) {
    std::string levels;
    for (int i = 1; i <= 30; ++i) levels += std::to_string(i) + "=1\n";
    write(dir, "save.ini",
          "[data]\ncoins=123\nworld=2\ntutorial=35\n[levels]\n" + levels + "[levelsr]\n" + levels +
              "[lvboss]\n1=1\n4=1\n[other]\ncreatkill=5\nattempt=30\nNG=1\ncinema=1\n");
    write(dir, "creatkill.ini", "[cuant]\ncuant=5\n[creat]\n0=50\n1=51\n2=52\n3=53\n4=54\n");
    write(dir, "permanent.ini", "[config]\nmaster=0.35\n[other]\nlang=0\nhmessages=0\n");
    for (const char* f : world_files) write(dir, f, "[map]\nseed=42\n");
    for (const char* f : record_files) write(dir, f, "[seen]\n45=1\n");
}

bool exists(const std::string& dir, const std::string& f) {
    return eng::file_exists(dir + "/" + f);
}

// Nothing of an interrupted change is left once the game has started.
void expect_no_litter(const std::string& dir) {
    for (auto& e : std::filesystem::directory_iterator(dir)) {
        std::string n = e.path().filename().string();
        EXPECT_EQ(n.find(".tmp"), std::string::npos) << "left behind: " << n;
        EXPECT_EQ(n.find(".new"), std::string::npos) << "left behind: " << n;
        EXPECT_NE(n, "profile.commit");
    }
}

enum class Found { old_state, new_state, mixed };

// The run in progress, whole, exactly as written above.
bool run_whole(const GameState& s, const std::string& dir) {
    bool files = exists(dir, "creatkill.ini");
    for (const char* f : world_files) files = files && exists(dir, f);
    return files && s.world == 2 && s.ng == 1 && s.attempt == 30 && s.levelcomplete[30] == 1 &&
           s.lvboss[4] == 1 && s.creatkill == 5 && s.creatmap.size() == 5 &&
           s.creatmap.at("4") == 54;
}

// The run reset: coins and settings kept, nothing of the run left.
bool run_cleared(const GameState& s, const std::string& dir) {
    bool files = !exists(dir, "creatkill.ini");
    for (const char* f : world_files) files = files && !exists(dir, f);
    bool flags = true;
    for (int i = 1; i <= max_level_index; ++i)
        flags = flags && s.levelcomplete[i] == 0 && s.levelreward[i] == 0;
    for (int i = 1; i <= max_level_slot; ++i) flags = flags && s.lvboss[i] == 0;
    return files && flags && s.world == 0 && s.ng == 0 && s.attempt == 0 && s.creatkill == 0 &&
           s.creatmap.empty() && s.coins == 123 && s.cinema == 1;
}

Found after_reset(const GameState& s, const std::string& dir) {
    if (run_whole(s, dir)) return Found::old_state;
    if (run_cleared(s, dir)) return Found::new_state;
    return Found::mixed;
}

// Before the erase: the whole profile; after it: a first start that kept the settings.
Found after_erase(const GameState& s, const std::string& dir) {
    bool settings = s.lang == 0 && std::abs(s.master - 0.35) < 1e-9 && s.showmsj == 0 &&
                    exists(dir, "permanent.ini");
    if (!settings) return Found::mixed;
    bool all = exists(dir, "save.ini");
    // The run history exists only once a run has ended, which this profile's has not.
    for (auto& f : data_erase_files()) all = all && (exists(dir, f) || f == "history.txt");
    if (all && run_whole(s, dir)) return Found::old_state;
    bool none = true;
    for (auto& f : data_erase_files()) none = none && !exists(dir, f);
    if (none && s.coins == 0 && s.world == 0 && s.tutorial == 1 && s.cinema == 0 &&
        s.creatkill == 0 && s.item[1] == 3)
        return Found::new_state;
    return Found::mixed;
}

struct Change {
    const char* name;
    std::function<void(Game&)> run;                                   // what the killed game does
    std::function<Found(const GameState&, const std::string&)> check; // what the next start finds
};

const Change changes[] = {
    {"reset_after_death",
     [](Game& g) {
         g.gs.life = 0; // the hero died: the reset saves the cleared run
         run_reset(g);
     },
     after_reset},
    {"reset_after_restart",
     [](Game& g) {
         g.gs.life = 30;
         g.gs.retry = 1; // a confirmed restart from level 0
         run_reset(g);
     },
     after_reset},
    {"erase", [](Game& g) { delete_all_data(g); }, after_erase},
};

void PrintTo(const Change& c, std::ostream* os) {
    *os << c.name;
}

class KilledHalfWay : public testing::TestWithParam<Change> {};

// Starts a child process on the run in progress in dir, which makes the
// change and exits; returns once the child is about to begin the change.
pid_t start_child(const Change& c, const std::string& dir) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        auto r = start_game(dir);
        char b = 1;
        (void)!::write(ready[1], &b, 1);
        close(ready[1]);
        c.run(r->game());
        _exit(0);
    }
    close(ready[1]);
    pollfd wait_ready{ready[0], POLLIN, 0};
    poll(&wait_ready, 1, 60000);
    close(ready[0]);
    return pid;
}

void fresh_run(const std::string& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    write_run_in_progress(dir);
}

// Each round a child process starts on a run in progress and makes the
// change; it is killed at a random moment within the time the change takes
// (measured first on a child left to finish).
TEST_P(KilledHalfWay, NextStartFindsTheOldStateOrTheNewOne) {
    const Change& c = GetParam();
    auto dir = fresh_dir(std::string("killed_") + c.name);
    fresh_run(dir);
    pid_t pid = start_child(c, dir);
    ASSERT_GT(pid, 0);
    auto t1 = std::chrono::steady_clock::now();
    int status = 0;
    waitpid(pid, &status, 0);
    auto span = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - t1);
    {
        auto r = start_game(dir);
        ASSERT_EQ(c.check(r->game().gs, dir), Found::new_state) << "the change itself";
    }

    std::mt19937 rng(777);
    int killed = 0, old_found = 0, new_found = 0;
    for (int round = 0; round < 40; ++round) {
        fresh_run(dir);
        pid = start_child(c, dir);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % (span.count() + 1)));
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        if (WIFSIGNALED(status)) ++killed;

        auto r = start_game(dir);
        SCOPED_TRACE("round " + std::to_string(round));
        Found f = c.check(r->game().gs, dir);
        EXPECT_NE(f, Found::mixed);
        old_found += f == Found::old_state;
        new_found += f == Found::new_state;
        expect_no_litter(dir);
    }
    RecordProperty("span_us", int(span.count()));
    RecordProperty("killed", killed);
    RecordProperty("old", old_found);
    RecordProperty("new", new_found);
}

INSTANTIATE_TEST_SUITE_P(ResetAndErase, KilledHalfWay, testing::ValuesIn(changes),
                         [](const auto& info) { return std::string(info.param.name); });

// A note naming files that are not the game's own deletes nothing.
TEST(ResetAndErase, CommitNoteOnlyReachesTheGamesFiles) {
    auto dir = fresh_dir("foreign_note");
    write_run_in_progress(dir);
    write(dir, "notes.txt", "mine\n");
    std::filesystem::create_directories(dir + "/sub");
    write(dir, "sub/keep.ini", "[a]\nb=1\n");
    write(dir, "profile.commit",
          "delete notes.txt\ndelete ../" + std::filesystem::path(dir).filename().string() +
              "/permanent.ini\ndelete sub/keep.ini\ndelete world1.ini\n");
    auto r = start_game(dir);
    EXPECT_TRUE(exists(dir, "notes.txt"));
    EXPECT_TRUE(exists(dir, "permanent.ini"));
    EXPECT_TRUE(exists(dir, "sub/keep.ini"));
    EXPECT_FALSE(exists(dir, "world1.ini")); // a committed deletion of a game file is finished
    EXPECT_FALSE(exists(dir, "profile.commit"));
}

} // namespace
