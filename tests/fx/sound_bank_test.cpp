#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "fx/sound_bank.h"

namespace {

// Every sound name written in the game's code, as "s_..." or "m_..." literals.
std::set<std::string> names_in_source() {
    std::set<std::string> out;
    std::filesystem::path src = std::filesystem::path(DECKWOOD_SOURCE_DATA) / ".." / "src";
    std::regex lit("\"([sm]_[a-z0-9_]+)\"");
    for (auto& e : std::filesystem::recursive_directory_iterator(src)) {
        if (!e.is_regular_file()) continue;
        auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        if (e.path().filename() == "sound_bank.cpp") continue;
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        for (std::sregex_iterator it(text.begin(), text.end(), lit), end; it != end; ++it)
            out.insert((*it)[1]);
    }
    return out;
}

double rms(const fx::Pcm& p, std::size_t from, std::size_t to) {
    double s = 0;
    for (std::size_t i = from * 2; i < to * 2 && i < p.samples.size(); ++i)
        s += double(p.samples[i]) * p.samples[i];
    return std::sqrt(s / std::max<std::size_t>(1, (to - from) * 2)) / 32768.0;
}

// The largest jump between neighbouring samples, over a stretch.
int max_step(const fx::Pcm& p, std::size_t from, std::size_t to) {
    int m = 0;
    for (std::size_t i = from; i + 1 < to; ++i)
        for (int c = 0; c < 2; ++c)
            m = std::max(m, std::abs(p.samples[i * 2 + 2 + std::size_t(c)] -
                                     p.samples[i * 2 + std::size_t(c)]));
    return m;
}

} // namespace

TEST(SoundBank, HasEverySoundTheGameNames) {
    const auto& names = fx::sound_names();
    std::set<std::string> have(names.begin(), names.end());
    for (const char* m : {"m_logo", "m_menu", "m_play", "m_rewards", "m_runend"})
        EXPECT_TRUE(have.count(m)) << m;
    for (const auto& n : names_in_source()) {
        // Names that are not sounds (pictures, rooms) do not start with s_ or m_ plus a known word;
        // anything that looks like a sound must be in the bank.
        EXPECT_TRUE(have.count(n)) << n << " is played but has no sound";
    }
}

TEST(SoundBank, EverySoundIsAudibleAndShortSoundsStartAndEndQuietly) {
    for (const auto& name : fx::sound_names()) {
        if (fx::is_music(name)) continue;
        fx::Pcm p;
        ASSERT_TRUE(fx::render_sound(name, p)) << name;
        ASSERT_GT(p.frames(), 1000u) << name;
        EXPECT_LT(p.seconds(), 3.0) << name;
        EXPECT_GT(rms(p, 0, p.frames()), 0.01) << name << " is silent";
        // No click at either end.
        EXPECT_LT(std::abs(p.samples[0]), 600) << name;
        EXPECT_LT(std::abs(p.samples[p.samples.size() - 1]), 600) << name;
    }
    fx::Pcm none;
    EXPECT_FALSE(fx::render_sound("s_no_such_sound", none));
}

TEST(SoundBank, MusicLoopsRunTwentyToFortySecondsWithoutASeam) {
    for (const char* name : {"m_logo", "m_menu", "m_play", "m_rewards", "m_runend"}) {
        fx::Pcm p;
        ASSERT_TRUE(fx::render_sound(name, p)) << name;
        EXPECT_GE(p.seconds(), 20.0) << name;
        EXPECT_LE(p.seconds(), 40.0) << name;
        std::size_t n = p.frames();
        EXPECT_GT(rms(p, 0, n), 0.02) << name;
        // Played in a loop, the jump from the last sample to the first is no
        // larger than the music's own jumps around the seam.
        int seam = 0;
        for (int c = 0; c < 2; ++c)
            seam = std::max(seam, std::abs(p.samples[std::size_t(c)] -
                                           p.samples[(n - 1) * 2 + std::size_t(c)]));
        int around = std::max(max_step(p, 0, 4410), max_step(p, n - 4410, n));
        EXPECT_LE(seam, around + 64) << name;
        // And neither side of the seam is silent: the tail was wrapped into the start.
        EXPECT_GT(rms(p, 0, 2205), 0.002) << name;
        EXPECT_GT(rms(p, n - 2205, n), 0.002) << name;
    }
}
