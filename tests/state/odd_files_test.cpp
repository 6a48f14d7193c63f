// Profile files as players' machines leave them: a byte-order mark from an
// editor, a pipe or a folder where a file belongs, values the game reached
// that lie past the usual ranges, settings written before the language was
// chosen.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "state/obj_save.h"
#include "state/profile.h"
#include "state/save_dir.h"

using namespace state_test;

namespace {

const std::string bom = "\xEF\xBB\xBF";

// Frees a game stuck opening or reading a pipe after a while, and tells
// whether it had to.
class PipeWatch {
  public:
    explicit PipeWatch(std::vector<std::string> pipes) : pipes_(std::move(pipes)) {
        watcher_ = std::thread([this] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!done_) {
                if (std::chrono::steady_clock::now() > until) {
                    // A second opener lets a waiting reader through to an empty pipe.
                    for (auto& p : pipes_)
                        if (int fd = ::open(p.c_str(), O_RDWR | O_NONBLOCK); fd >= 0) ::close(fd);
                    rescued_ = true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~PipeWatch() {
        done_ = true;
        watcher_.join();
    }
    bool rescued() const { return rescued_; }

  private:
    std::vector<std::string> pipes_;
    std::atomic<bool> done_{false}, rescued_{false};
    std::thread watcher_;
};

bool is_pipe(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

std::vector<std::string> new_files(const std::string& dir) {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(dir)) {
        std::string n = e.path().filename().string();
        if (n.find(".new") != std::string::npos || n.find(".tmp") != std::string::npos ||
            n == "profile.commit")
            out.push_back(n);
    }
    return out;
}

} // namespace

// Editors that save UTF-8 with a byte-order mark once hid the first section
// ([data]: coins, tutorial, hero), and the next save wrote the loss into the file.
TEST(OddFiles, ByteOrderMarkReadsAsNothing) {
    auto dir = fresh_dir("bom");
    write(dir, "permanent.ini", bom + "[data]\ngplay=1\n[other]\nlang=0\n");
    write(dir, "save.ini",
          bom + "[data]\ncoins=345\ntutorial=35\nhero=\"spr_wizard\"\nspr_wizard=1\n"
                "[items]\npotion=2\n");
    write(dir, "creatkill.ini", bom + "[cuant]\ncuant=1\n[creat]\n0=50\n");
    {
        auto r = start_game(dir);
        const GameState& s = r->game().gs;
        EXPECT_EQ(s.coins, 345);
        EXPECT_EQ(s.tutorial, 35);
        EXPECT_EQ(s.hero[0], "spr_wizard");
        EXPECT_EQ(s.loged, 1);
        EXPECT_EQ(s.lang, 0);
        EXPECT_EQ(s.creatmap.at("0"), 50);
        scr_savegame(r->game());
    }
    auto again = start_game(dir);
    EXPECT_EQ(again->game().gs.coins, 345) << "the save kept the first section";
    EXPECT_EQ(again->game().gs.hero[0], "spr_wizard");
}

// Values the game itself reaches come back as they were saved; a hand-edited
// value past a range is held to its nearest end; only text that is no finite
// number gives the default.
TEST(OddFiles, NumbersOutOfRangeAreHeldToTheRange) {
    struct Case {
        const char* name;
        const char* save; // the lines of save.ini
        double GameState::*field;
        int item; // with a null field: this entry of `item`
        double want;
    } cases[] = {
        {"a fortune of coins", "[data]\ncoins=2000000000\n", &GameState::coins, 0, 2e9},
        {"a hoard of potions", "[items]\npotion=1500000000\n", nullptr, 1, 1.5e9},
        {"a giant's health", "[max]\nmaxlife=2000000\n", &GameState::maxlife, 0, 2e6},
        {"tutorial past its end", "[data]\ntutorial=36\n", &GameState::tutorial, 0, 35},
        {"infinite coins", "[data]\ncoins=inf\n", &GameState::coins, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = fresh_dir("ranges");
        write(dir, "save.ini", c.save);
        auto r = start_game(dir);
        GameState& s = r->game().gs;
        auto value = [&](GameState& st) -> double& {
            return c.field ? st.*c.field : st.item[c.item];
        };
        EXPECT_EQ(value(s), c.want);
        // Saved and loaded again, the value stays.
        scr_savegame(r->game());
        auto again = start_game(dir);
        EXPECT_EQ(value(again->game().gs), c.want);
    }
}

// A sign-in on the start screen writes permanent.ini before the language is
// ever stored; closing the game before the map left a later start without a
// `lang` key, which switched a Spanish player to English.
TEST(OddFiles, MissingLanguageFollowsTheDesktop) {
    struct Case {
        const char* device;
        const char* permanent;
        bool with_save;
        double lang;
    } cases[] = {
        {"es", "[data]\ngplay=1\n", true, 0},
        {"es", "[data]\ngplay=1\n", false, 0},
        {"en", "[data]\ngplay=1\n", true, 1},
        {"es", "[other]\nlang=1\n", true, 1}, // a stored choice wins over the desktop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + c.permanent + (c.with_save ? " with save" : ""));
        auto dir = fresh_dir("lang");
        write(dir, "permanent.ini", c.permanent);
        if (c.with_save) write(dir, "save.ini", "[data]\ncoins=5\n");
        auto r = start_game(dir, c.device);
        EXPECT_EQ(r->game().gs.lang, c.lang);
    }
}

// A pipe (or a folder) in place of a profile file once hung the game at
// start-up or at the first save. It reads as missing, is never replaced, and
// a save that cannot be written says so once and leaves nothing behind.
TEST(OddFiles, PipeInPlaceOfAProfileFileNeitherHangsNorIsReplaced) {
    for (const char* file : {"permanent.ini", "save.ini", "creatkill.ini"}) {
        SCOPED_TRACE(file);
        auto dir = fresh_dir("pipe");
        write(dir, "save.ini", "[data]\ncoins=40\n[other]\ncreatkill=1\n");
        const std::string pipe = dir + "/" + file;
        std::filesystem::remove(pipe);
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
        PipeWatch watch({pipe});
        auto r = start_game(dir);
        Game& g = r->game();
        if (std::string(file) != "save.ini") {
            EXPECT_EQ(g.gs.coins, 40);
        }
        g.gs.creatkill = 1;
        ::testing::internal::CaptureStderr();
        g.goto_screen_now("rm_levels"); // the map's opening saves
        scr_savegame(g);                // and a second save right after
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(watch.rescued()) << "the game waited on the pipe";
        EXPECT_TRUE(is_pipe(pipe)) << "the pipe was replaced";
        EXPECT_NE(told.find(file), std::string::npos) << told;
        EXPECT_EQ(told.find('\n'), told.size() - 1) << "told once: " << told;
        ASSERT_TRUE(g.exists<obj_save>());
        for (obj_save* o : g.all<obj_save>()) EXPECT_TRUE(o->failed);
        EXPECT_EQ(new_files(dir), std::vector<std::string>{});
        std::filesystem::remove(pipe);
        // Once the file can be written again, the save goes through.
        scr_savegame(g);
        EXPECT_FALSE(g.profile_unsaved);
        EXPECT_TRUE(eng::file_exists(pipe));
    }
}

TEST(OddFiles, FolderInPlaceOfTheSaveIsLeftAlone) {
    auto dir = fresh_dir("folder");
    std::filesystem::create_directories(dir + "/save.ini/inside");
    auto r = start_game(dir);
    ::testing::internal::CaptureStderr();
    scr_savegame(r->game());
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("save.ini"), std::string::npos) << told;
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/save.ini/inside"));
    EXPECT_EQ(new_files(dir), std::vector<std::string>{});
}
