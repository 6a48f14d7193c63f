#pragma once
// A small synthesiser for the game's sounds and music: oscillators,
// envelopes, noise, filters, plucked strings, bells and a little reverb,
// mixed into a float stereo buffer. A buffer can wrap: what runs past its
// end continues at its start, so music loops without a seam.
#include <cstdint>
#include <vector>

#include "fx/sound_bank.h"

namespace fx::synth {

enum class Wave { sine, triangle, saw, square, noise };

struct Buffer {
    std::vector<float> l, r;
    bool wrap = false; // sounds running past the end continue at the start
    explicit Buffer(double seconds, bool wrap_ = false);
    std::size_t size() const { return l.size(); }
    double seconds() const { return double(l.size()) / sample_rate; }
    void add(std::size_t i, float v, double pan); // pan -1 left .. 1 right
    // The same with the pan's gains worked out once (pan_gains).
    void add(std::size_t i, float v, float gl, float gr) {
        if (i >= l.size()) {
            if (!wrap) return;
            i %= l.size();
        }
        l[i] += v * gl;
        r[i] += v * gr;
    }
};

// Attack, decay, sustain level and release, in seconds; the note holds for
// its length, then releases.
struct Env {
    double a = 0.005, d = 0.1, s = 0.7, r = 0.2;
    double at(double t, double len) const;
    double total(double len) const { return len + r; }
};

struct Tone {
    double freq = 440, freq_end = 0; // freq_end > 0: glides there over the note
    double gain = 0.3;
    Wave wave = Wave::sine;
    Env env;
    double pan = 0;
    double vibrato = 0, vibrato_rate = 5; // depth in semitones
    double detune = 0;                    // cents between two voices (0: one voice)
    double lowpass = 0;                   // Hz, 0 none (one pole)
};
void tone(Buffer& b, double start, double len, const Tone& t);

struct Noise {
    double gain = 0.3;
    Env env;
    double pan = 0;
    // A band-pass sweeping from f0 to f1 (Hz); q is its sharpness.
    double f0 = 2000, f1 = 2000, q = 1;
    std::uint32_t seed = 1;
};
void noise(Buffer& b, double start, double len, const Noise& n);

// A two-operator FM voice: bells (ratio 3.5, index 3), metal (inharmonic ratios).
struct Fm {
    double freq = 880, ratio = 3.5, index = 3, index_decay = 3;
    double gain = 0.2, decay = 1.2, pan = 0, attack = 0.002;
};
void fm(Buffer& b, double start, const Fm& f);

// A plucked string (Karplus-Strong), for harp and bow.
void pluck(Buffer& b, double start, double freq, double gain, double decay, double pan,
           double bright = 0.5);

// A soft kick: a sine dropping from f0 to f1.
void kick(Buffer& b, double start, double gain, double f0 = 140, double f1 = 45, double len = 0.35);

void lowpass(Buffer& b, double hz);
void highpass(Buffer& b, double hz);
// A small room: mix 0..1 of wet signal, size 0..1.
void reverb(Buffer& b, double mix, double size = 0.6);
// Scales to the given peak and writes 16-bit stereo; short sounds get a tiny
// fade at both ends so they never click.
Pcm finish(Buffer& b, double peak = 0.8);

double note_hz(int midi);
// Equal-power gains of a pan position (-1 left .. 1 right).
void pan_gains(double pan, float& gl, float& gr);

} // namespace fx::synth
