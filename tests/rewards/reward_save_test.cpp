// A confirmed chest reward and its count in rewards.ini are saved together:
// a game killed at any moment and started again holds each confirmed reward
// exactly once, with the record agreeing with the profile.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/ini.h"
#include "rewards/reward_rules.h"
#include "test_game.h"

namespace {

// "+1 Shield items" adds one shield per confirmation, so the shields in the
// profile tell how many confirmations it holds.
constexpr int rarity = 1, code = 0;

struct Saved {
    double shields, counted;
};

Saved after_restart(const std::string& dir) {
    auto r = game_in_folder(dir, 1);
    Game& g = r->game();
    return {g.gs.item[2], double(reward_count(g, rarity, code))};
}

} // namespace

TEST(RewardSave, InterruptedSavesLeaveBothFilesOldOrBothNew) {
    // The two moments of a save: its new texts written but not committed,
    // and committed but not yet moved into place.
    for (bool committed : {false, true}) {
        std::string dir = test_folder(committed ? "rewsave_committed" : "rewsave_uncommitted");
        {
            auto r = game_in_folder(dir, 1);
            confirm_reward(r->game(), rarity, code); // one reward saved whole
        }
        std::string save = eng::read_file(dir + "/save.ini");
        std::string record = eng::read_file(dir + "/rewards.ini");
        {
            auto r = game_in_folder(dir, 1);
            Game& g = r->game();
            confirm_reward(g, rarity, code);
        }
        // Put the first state back and leave the second one half-way.
        std::string save2 = eng::read_file(dir + "/save.ini");
        std::string record2 = eng::read_file(dir + "/rewards.ini");
        eng::write_file_atomic(dir + "/save.ini", save);
        eng::write_file_atomic(dir + "/rewards.ini", record);
        eng::write_file_atomic(dir + "/save.ini.new", save2);
        eng::write_file_atomic(dir + "/rewards.ini.new", record2);
        if (committed) eng::write_file_atomic(dir + "/profile.commit", "save.ini\nrewards.ini\n");
        Saved s = after_restart(dir);
        double expect = committed ? 2 : 1;
        EXPECT_EQ(s.shields, expect) << committed;
        EXPECT_EQ(s.counted, expect) << committed;
        EXPECT_FALSE(std::filesystem::exists(dir + "/rewards.ini.new"));
    }
}

TEST(RewardSave, KilledAtRandomMomentsNoRewardIsLostOrDoubled) {
    // A child process confirms rewards as fast as it can and is killed
    // without warning; every start afterwards must agree with itself.
    const int delays_us[] = {3000, 17000, 41000, 90000, 160000};
    std::string dir = test_folder("rewsave_kill");
    double last = 0;
    for (int delay : delays_us) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            auto r = game_in_folder(dir, 1);
            for (;;) confirm_reward(r->game(), rarity, code);
        }
        usleep(useconds_t(delay));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        Saved s = after_restart(dir);
        EXPECT_EQ(s.shields, s.counted) << "killed after " << delay << " us";
        EXPECT_GE(s.counted, last); // nothing confirmed earlier went missing
        last = s.counted;
    }
}
