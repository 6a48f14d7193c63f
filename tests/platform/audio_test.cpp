#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/sdl/audio.h"

namespace {

// Waits (up to a few seconds) until the named sounds are rendered and taken in.
bool wait_ready(sdl::Audio& a) {
    for (int i = 0; i < 600 && a.ready_seconds() <= 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    a.update();
    return a.ready_seconds() > 0;
}

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A silent device that still mixes, and a cache folder of our own.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto dir = std::filesystem::temp_directory_path() /
                   ("deckwood_audio_cache_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        setenv("XDG_CACHE_HOME", dir.c_str(), 1);
    }
};

} // namespace

TEST_F(AudioTest, LoopsPlayUntilStoppedAndGainsFade) {
    sdl::Audio a({"s_click", "s_burning"});
    if (!a.device_open()) GTEST_SKIP() << "no audio device, even the dummy one";
    ASSERT_TRUE(wait_ready(a));
    a.play("s_burning", true, 0.5, 1);
    EXPECT_TRUE(a.playing("s_burning"));
    EXPECT_DOUBLE_EQ(a.gain("s_burning"), 0.5);
    a.set_gain("s_burning", 1, 0);
    EXPECT_DOUBLE_EQ(a.gain("s_burning"), 1);
    a.set_gain("s_burning", 0, 100);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    a.update();
    EXPECT_NEAR(a.gain("s_burning"), 0, 1e-9);
    EXPECT_TRUE(a.playing("s_burning")) << "a faded loop keeps playing";
    a.stop("s_burning");
    EXPECT_FALSE(a.playing("s_burning"));
    // Pitched plays work and unknown sounds are ignored.
    a.play("s_click", false, 1, 1.5);
    a.play("s_click", false, 1, 0.5);
    a.play("s_nothing", false, 1, 1);
    EXPECT_FALSE(a.playing("s_nothing"));
    a.stop_all();
    EXPECT_FALSE(a.playing("s_click"));
}

TEST_F(AudioTest, RenderedSoundsAreReadBackFromTheCache) {
    {
        sdl::Audio first({"s_click"});
        if (!first.device_open()) GTEST_SKIP() << "no audio device";
        ASSERT_TRUE(wait_ready(first));
    }
    std::string file = sdl::sound_cache_dir() + "/s_click.pcm";
    ASSERT_TRUE(std::filesystem::exists(file));
    // A damaged cache file is rendered again, not played as noise.
    std::filesystem::resize_file(file, 20);
    sdl::Audio second({"s_click"});
    ASSERT_TRUE(wait_ready(second));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

// Without a sound device the game plays silently and says why in one line.
TEST_F(AudioTest, NoDeviceSaysWhyInOneLine) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    {
        sdl::Audio a({"s_click"});
        EXPECT_FALSE(a.device_open());
        EXPECT_FALSE(a.device_error().empty());
        a.play("m_menu", true, 1, 1); // loops still count as playing
        EXPECT_TRUE(a.playing("m_menu"));
        std::string line = sdl::no_sound_message(a.device_error());
        EXPECT_EQ(line.rfind("deckwood: no sound device (", 0), 0u) << line;
        EXPECT_NE(line.find("playing without sound"), std::string::npos);
    }
    EXPECT_EQ(sdl::no_sound_message("driver\nsays\r\tthis").find_first_of("\n\r\t"),
              std::string::npos);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
