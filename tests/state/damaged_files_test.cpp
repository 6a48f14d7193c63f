// Damaged profile files give defaults for what cannot be used, never a
// crash, a hang or a huge allocation; a save killed at any moment leaves a
// whole profile, old or new.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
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

const std::string good_save =
    "[data]\ncoins=77\nhero=\"spr_heavy\"\nspr_heavy=1\nworld=1\ntutorial=35\n"
    "[levels]\n1=1\n2=1\n[max]\nmaxlife=60\n[items]\npotion=5\n[spr_heavy]\nring1=15\n"
    "[other]\ncreatkill=2\nNG=1\ncinema=1\n";

struct Damaged {
    const char* name;
    std::string permanent, save, kills; // "-" leaves the file out
    std::function<void(const GameState&)> check;
};

} // namespace

TEST(DamagedFiles, GiveDefaultsNeverACrash) {
    std::string binary;
    for (int i = 0; i < 4096; ++i) binary += char((i * 37 + 11) % 256);
    const Damaged cases[] = {
        {"empty save", "", "", "-",
         [](const GameState& s) {
             EXPECT_EQ(s.coins, 0);
             EXPECT_EQ(s.hero[0], "spr_warrior");
             EXPECT_EQ(s.tutorial, 1);
             EXPECT_EQ(s.maxlife, 30);
             EXPECT_EQ(s.master, 1);
             EXPECT_EQ(s.lang, 1);
         }},
        {"truncated save", "-", good_save.substr(0, 40), "-",
         [](const GameState& s) {
             // Cut in the middle of "spr_heavy=1": what came before stays.
             EXPECT_EQ(s.coins, 77);
             EXPECT_EQ(s.hero[0], "spr_heavy");
             EXPECT_EQ(s.buy[42], 0);
             EXPECT_EQ(s.world, 0);
         }},
        {"binary garbage", binary, binary, binary,
         [](const GameState& s) {
             EXPECT_EQ(s.coins, 0);
             EXPECT_EQ(s.creatkill, 0);
             EXPECT_TRUE(s.creatmap.empty());
         }},
        {"text where numbers belong", "[config]\nmaster=loud\n[other]\nlang=english\n",
         "[data]\ncoins=lots\nworld=two\ntutorial=\"5\"\n[max]\nmaxlife=big\n[other]\ncreatkill="
         "many\n",
         "[cuant]\ncuant=ten\n",
         [](const GameState& s) {
             EXPECT_EQ(s.master, 1);
             EXPECT_EQ(s.lang, 1);
             EXPECT_EQ(s.coins, 0);
             EXPECT_EQ(s.world, 0);
             EXPECT_EQ(s.maxlife, 30);
             EXPECT_EQ(s.creatkill, 0);
         }},
        {"out of range", "[config]\nmaster=7\n[other]\nlang=3\nopinion=9\n",
         "[data]\ncoins=-50\nworld=9\ntutorial=-3\nhero=\"../../etc/passwd\"\nspr_ranger=4\n"
         "[items]\npotion=-2\n[max]\nmaxlife=-40\nskilldec=500\n[other]\nNG=1.5\ncinema=8\n",
         "-",
         [](const GameState& s) {
             // Each number is held to the nearest end of its range.
             EXPECT_EQ(s.master, 1);
             EXPECT_EQ(s.lang, 1);
             EXPECT_EQ(s.opinion, 1); // 2, "not now", is forgotten at start-up
             EXPECT_EQ(s.coins, 0);
             EXPECT_EQ(s.world, 3);
             EXPECT_EQ(s.tutorial, 1);
             EXPECT_EQ(s.hero[0], "spr_warrior");
             EXPECT_EQ(s.buy[39], 1);
             EXPECT_EQ(s.item[1], 0);
             EXPECT_EQ(s.maxlife, 1);
             EXPECT_EQ(s.skilldec, 100);
             EXPECT_EQ(s.ng, 2); // the nearest whole cycle, halves up
             EXPECT_EQ(s.cinema, 2);
         }},
        {"absurd kill counts", "-", "[other]\ncreatkill=1e300\n",
         "[cuant]\ncuant=1e12\n[creat]\n0=50\n",
         [](const GameState& s) {
             EXPECT_EQ(s.creatkill, max_kill_records);
             EXPECT_EQ(s.creatmap.size(), std::size_t(max_kill_records));
             EXPECT_EQ(s.creatmap.at("0"), 50);
         }},
        {"negative kill counts", "-", "[other]\ncreatkill=-5\n",
         "[cuant]\ncuant=-9\n[creat]\n0=50\n",
         [](const GameState& s) {
             EXPECT_EQ(s.creatkill, 0);
             EXPECT_TRUE(s.creatmap.empty());
         }},
        {"kill records of garbage", "-", "[other]\ncreatkill=3\n",
         "[cuant]\ncuant=3\n[creat]\n0=wolf\n1=-4\n2=51\nzz\n[[[\n=\n",
         [](const GameState& s) {
             ASSERT_EQ(s.creatmap.size(), 3u);
             EXPECT_EQ(s.creatmap.at("0"), missing_kill_card);
             EXPECT_EQ(s.creatmap.at("1"), missing_kill_card);
             EXPECT_EQ(s.creatmap.at("2"), 51);
         }},
        {"garbage lines around good ones", "-",
         "\xef\xbb\xbfjunk line\n[data\ncoins=5\n[data]\n==\ncoins=12\n  "
         "\n;comment\n[levels]\n224=1\n",
         "-",
         [](const GameState& s) {
             EXPECT_EQ(s.coins, 12);
             EXPECT_EQ(s.levelcomplete[224], 1);
         }},
        {"huge line", "-", "[data]\ncoins=" + std::string(3 << 20, '9') + "\n", "-",
         [](const GameState& s) { EXPECT_EQ(s.coins, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = fresh_dir("damaged");
        if (c.permanent != "-") write(dir, "permanent.ini", c.permanent);
        if (c.save != "-") write(dir, "save.ini", c.save);
        if (c.kills != "-") write(dir, "creatkill.ini", c.kills);
        auto r = start_game(dir);
        c.check(r->game().gs);
        // The game goes on: it can save and load again.
        scr_savegame(r->game());
        auto again = start_game(dir);
        EXPECT_EQ(again->game().gs.coins, r->game().gs.coins);
    }
}

// A half-finished save found at start-up: the commit note decides.
TEST(DamagedFiles, InterruptedSaveIsFinishedOrDiscarded) {
    {
        auto dir = fresh_dir("interrupted_before");
        write(dir, "save.ini", "[data]\ncoins=1\n");
        write(dir, "save.ini.new", "[data]\ncoins=2\n"); // no commit note: not saved yet
        auto r = start_game(dir);
        EXPECT_EQ(r->game().gs.coins, 1);
        EXPECT_FALSE(eng::file_exists(dir + "/save.ini.new"));
    }
    {
        auto dir = fresh_dir("interrupted_after");
        write(dir, "save.ini", "[data]\ncoins=1\n[other]\ncreatkill=1\n");
        write(dir, "creatkill.ini", "[cuant]\ncuant=2\n[creat]\n0=60\n1=61\n"); // already moved
        write(dir, "save.ini.new", "[data]\ncoins=2\n[other]\ncreatkill=2\n");
        write(dir, "profile.commit", "permanent.ini\nsave.ini\ncreatkill.ini\n");
        auto r = start_game(dir);
        EXPECT_EQ(r->game().gs.coins, 2);
        EXPECT_EQ(r->game().gs.creatkill, 2);
        EXPECT_EQ(r->game().gs.creatmap.at("1"), 61);
        EXPECT_FALSE(eng::file_exists(dir + "/profile.commit"));
    }
}

// A child process saves in a loop, each save with a new generation number
// written into every file; it is killed at random moments. Whatever is on
// disk then must load as one generation.
TEST(DamagedFiles, SaveKilledAtAnyMomentLeavesAWholeProfile) {
    auto dir = fresh_dir("killed");
    std::mt19937 rng(12345);
    double last_seen = 0;
    int interrupted = 0; // rounds killed in the middle of a save
    for (int round = 0; round < 20; ++round) {
        // The child says when its loop is under way, so a slow machine still
        // kills it in the middle of saving rather than while it starts.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ready[0]);
            auto r = start_game(dir);
            Game& g = r->game();
            for (double gen = g.gs.coins + 1;; gen += 1) {
                GameState& s = g.gs;
                s.coins = gen;
                s.creatkill = 1 + std::fmod(gen, 40);
                s.creatmap.clear();
                for (int i = 0; i < s.creatkill; ++i) s.creatmap[std::to_string(i)] = gen;
                s.master = std::fmod(gen, 20) * 0.05;
                s.levelcomplete[224] = std::fmod(gen, 2);
                s.lvboss[32] = std::fmod(gen, 2);
                if (ready[1] >= 0) {
                    char c = 1;
                    (void)!write(ready[1], &c, 1);
                    close(ready[1]);
                    ready[1] = -1;
                }
                scr_savegame(g);
            }
        }
        close(ready[1]);
        pollfd wait_ready{ready[0], POLLIN, 0};
        poll(&wait_ready, 1, 60000);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + rng() % 60));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        for (const char* f :
             {"profile.commit", "permanent.ini.new", "save.ini.new", "creatkill.ini.new"})
            if (eng::file_exists(dir + "/" + f)) {
                ++interrupted;
                break;
            }

        auto r = start_game(dir);
        const GameState& s = r->game().gs;
        double gen = s.coins;
        SCOPED_TRACE("round " + std::to_string(round) + " generation " + std::to_string(gen));
        EXPECT_GE(gen, last_seen); // never an older profile than one already seen
        for (auto& e : std::filesystem::directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos)
                << "left behind: " << e.path();
        last_seen = gen;
        if (gen == 0) continue; // killed before the first save finished
        EXPECT_EQ(s.creatkill, 1 + std::fmod(gen, 40));
        ASSERT_EQ(s.creatmap.size(), std::size_t(s.creatkill));
        for (auto& [k, v] : s.creatmap) EXPECT_EQ(v, gen) << k;
        EXPECT_DOUBLE_EQ(s.master, std::fmod(gen, 20) * 0.05);
        EXPECT_EQ(s.levelcomplete[224], std::fmod(gen, 2));
        EXPECT_EQ(s.lvboss[32], std::fmod(gen, 2));
    }
    EXPECT_GT(last_seen, 0) << "the child never finished a save";
    RecordProperty("generations", std::to_string(last_seen));
    RecordProperty("interrupted", interrupted);
}
