#pragma once
// The game's sounds and music, made by our own synthesiser (fx/synth.h) at
// start-up: every s_ sound and the five m_ music loops, by name. Pure
// computation: the platform plays what this renders, and can keep the
// rendered samples in a cache keyed by sound_bank_version.
#include <cstdint>
#include <string>
#include <vector>

namespace fx {

// Raise whenever any sound changes, so cached samples are rendered again.
constexpr int sound_bank_version = 3;
constexpr int sample_rate = 44100;

// Interleaved 16-bit stereo samples.
struct Pcm {
    std::vector<std::int16_t> samples;
    std::size_t frames() const { return samples.size() / 2; }
    double seconds() const { return double(frames()) / sample_rate; }
};

// Every sound the game plays, short sounds first, music last.
const std::vector<std::string>& sound_names();
bool is_music(const std::string& name);
// Renders a sound; false for an unknown name. Music loops seamlessly.
bool render_sound(const std::string& name, Pcm& out);

} // namespace fx
