/*
 * Synthesises the game's sound effects and music from code. Small builders mix tones, FM voices
 * and filtered noise into a Buffer at start times in seconds; the s_ and m_ functions layer those
 * builders, and most then filter or reverberate the whole mix. A table ties each name to its
 * function and a peak level. render_sound finds the name, runs the function and hands the buffer
 * to finish for the final Pcm. Rendered sounds are not cached here, so each request does the full
 * work again.
 */
#include "fx/sound_bank.h"

#include <cmath>
#include <functional>
#include <map>

#include "fx/synth.h"

namespace fx {

namespace {

using namespace synth;

// ------------------------------------------------------------ building blocks

// A soft papery swish: band-passed noise sweeping down.
void swish(Buffer& b, double at, double len, double gain, double f0, double f1, double pan,
           std::uint32_t seed) {
    Noise n;
    n.gain = gain;
    // The third envelope value is a level and does not scale with len; the other three are times
    // and do. The note itself is half of len because the last stage takes the other half.
    n.env = Env{len * 0.25, len * 0.3, 0.4, len * 0.5};
    n.f0 = f0;
    n.f1 = f1;
    n.q = 2.4;
    n.pan = pan;
    n.seed = seed;
    noise(b, at, len * 0.5, n);
}

// A blade through the air, and its ring.
void blade(Buffer& b, double at, double gain, double pitch, std::uint32_t seed) {
    Noise n;
    n.gain = gain;
    n.env = Env{0.05, 0.08, 0.3, 0.12};
    n.f0 = 900 * pitch;
    n.f1 = 5200 * pitch;
    n.q = 3;
    n.seed = seed;
    noise(b, at, 0.12, n);
    // The ratios are not whole numbers, which makes the ring metallic. Higher partials are quieter
    // and shorter: at pitch 1 the 2.34 partial sits at 4329 Hz and its decay is about 0.15 instead
    // of 0.35.
    for (double ratio : {1.0, 1.52, 2.34, 3.17}) {
        Fm f;
        f.freq = 1850 * pitch * ratio;
        f.ratio = 1.41;
        f.index = 0.6;
        f.gain = gain * 0.12 / ratio;
        f.decay = 0.35 / ratio;
        f.pan = 0.2;
        // The ring starts at 0.11, just before the 0.12 swing of noise ends, so the two join
        // without a gap.
        fm(b, at + 0.11, f);
    }
}

// A falling kick gives the body and a short burst of noise the contact. The noise seed is fixed,
// so thuds differ only by their arguments.
void thud(Buffer& b, double at, double gain, double f0 = 120, double f1 = 40) {
    kick(b, at, gain, f0, f1, 0.4);
    Noise n;
    n.gain = gain * 0.6;
    n.env = Env{0.002, 0.05, 0.1, 0.06};
    n.f0 = 600;
    n.f1 = 200;
    n.seed = 77;
    noise(b, at, 0.04, n);
}

// Two FM voices: the main one, and a copy an octave up at half the gain and half the decay, so the
// brightness dies away before the note does. The pitch is a MIDI note number, not Hz.
void bell(Buffer& b, double at, int midi, double gain, double decay = 0.8, double pan = 0) {
    Fm f;
    f.freq = note_hz(midi);
    f.ratio = 3.5;
    f.index = 2.2;
    f.index_decay = 4;
    f.gain = gain;
    f.decay = decay;
    f.pan = pan;
    fm(b, at, f);
    // Copied after f is filled in, so the upper voice keeps its index decay and pan; later changes
    // to f would not reach it.
    Fm g = f;
    g.ratio = 2;
    g.index = 0.5;
    g.gain = gain * 0.5;
    g.freq = f.freq * 2;
    g.decay = decay * 0.5;
    fm(b, at, g);
}

void blip(Buffer& b, double at, double len, double freq, double gain, Wave w = Wave::triangle,
          double freq_end = 0, double pan = 0) {
    Tone t;
    t.freq = freq;
    t.freq_end = freq_end;
    t.gain = gain;
    t.wave = w;
    t.env = Env{0.004, len * 0.5, 0.5, len * 0.5};
    t.pan = pan;
    tone(b, at, len * 0.5, t);
}

void bubble(Buffer& b, double at, double f, double gain, double pan) {
    Tone t;
    t.freq = f;
    // The pitch rises almost an octave as the bubble sounds: 420 Hz ends at 798 Hz.
    t.freq_end = f * 1.9;
    t.gain = gain;
    t.env = Env{0.003, 0.04, 0.3, 0.03};
    t.pan = pan;
    tone(b, at, 0.045, t);
}

void sparkle(Buffer& b, double at, double len, int count, int low, int high, double gain,
             std::uint32_t seed) {
    // Multiplying by a large odd number spreads neighbouring seeds far apart before the generator
    // starts. The arithmetic relies on unsigned wrap-around, so the type must stay unsigned. The
    // same seed gives the same sparkle.
    std::uint32_t s = seed * 2654435761u + 1;
    for (int i = 0; i < count; ++i) {
        s = s * 1664525u + 1013904223u;
        // Each bell gets its own slot of len / count and a random place inside it, so the bells
        // stay in order and spread evenly. With len 0.3 and count 5, the third bell falls between
        // 0.12 and 0.18 after at.
        double t = at + len * double(i) / count + (s % 1000) / 1000.0 * len / count;
        // Both ends are included, so 84 to 100 gives 17 possible notes. high must not be below
        // low: one less would make the divisor 0.
        int note = low + int((s >> 12) % std::uint32_t(high - low + 1));
        // Time, note, gain and pan are read from different bits of one random value. The gain lies
        // between 0.6 and just under 1 times the given one, and the pan runs from -1 to just under
        // 1.
        bell(b, t, note, gain * (0.6 + 0.4 * ((s >> 20) % 100) / 100.0), 0.25,
             ((s >> 8) % 200) / 100.0 - 1);
    }
}

// A brassy chord note for fanfares.
void brass(Buffer& b, double at, double len, int midi, double gain, double pan = 0) {
    Tone t;
    t.freq = note_hz(midi);
    t.gain = gain;
    t.wave = Wave::saw;
    t.env = Env{0.03, 0.1, 0.75, 0.25};
    // The cutoff opens a little with pitch, from 1856 for note 38 to 2348 for note 79, so high
    // notes are not dulled.
    t.lowpass = 1400 + midi * 12;
    t.detune = 7;
    t.vibrato = 0.08;
    t.pan = pan;
    tone(b, at, len, t);
}

// ------------------------------------------------------------ sounds

using Maker = std::function<Buffer()>;

Buffer s_card() {
    Buffer b(0.35);
    swish(b, 0, 0.28, 0.8, 4200, 1500, 0.1, 3);
    // Acts on what is already in the buffer, so it has to come after the layers it softens. The
    // same holds for reverb in the other sounds.
    lowpass(b, 6000);
    return b;
}
Buffer s_cardopen() {
    Buffer b(0.5);
    swish(b, 0, 0.3, 0.7, 4200, 1400, -0.1, 5);
    thud(b, 0.05, 0.35, 220, 90);
    bell(b, 0.06, 84, 0.08, 0.3);
    reverb(b, 0.2);
    return b;
}
Buffer s_deck() {
    Buffer b(0.7);
    // Five swishes 0.09 apart on alternating sides, each starting 300 Hz lower than the last, from
    // 5000 down to 3800. The last begins at 0.36 and fits in the 0.7 buffer.
    for (int i = 0; i < 5; ++i)
        swish(b, i * 0.09, 0.16, 0.6, 5000 - i * 300, 1900, (i % 2 ? 0.3 : -0.3), 10 + i);
    lowpass(b, 6500);
    return b;
}
Buffer s_cardie() {
    Buffer b(0.6);
    swish(b, 0, 0.4, 0.7, 3000, 500, 0, 21);
    Noise n;
    n.gain = 0.35;
    n.env = Env{0.01, 0.2, 0.2, 0.2};
    n.f0 = 900;
    n.f1 = 250;
    n.q = 0.7;
    n.seed = 22;
    noise(b, 0.08, 0.25, n);
    return b;
}
Buffer s_click() {
    Buffer b(0.12);
    blip(b, 0, 0.05, 1900, 0.5, Wave::sine, 1500);
    Noise n;
    n.gain = 0.2;
    n.env = Env{0.001, 0.01, 0.1, 0.01};
    // Equal ends keep the noise band still instead of sweeping it.
    n.f0 = n.f1 = 4000;
    noise(b, 0, 0.01, n);
    return b;
}
Buffer s_direct() {
    Buffer b(0.3);
    blip(b, 0, 0.08, note_hz(76), 0.4);
    blip(b, 0.07, 0.12, note_hz(83), 0.4);
    reverb(b, 0.2);
    return b;
}
Buffer s_changelev() {
    Buffer b(0.7);
    Noise n;
    n.gain = 0.7;
    n.env = Env{0.25, 0.1, 0.6, 0.3};
    n.f0 = 400;
    n.f1 = 3000;
    n.q = 1.5;
    n.seed = 31;
    noise(b, 0, 0.35, n);
    blip(b, 0.1, 0.4, 300, 0.15, Wave::sine, 600);
    reverb(b, 0.3);
    return b;
}
Buffer s_enterlevel() {
    Buffer b(1.2);
    int notes[] = {69, 72, 76, 81};
    // An A minor arpeggio, with the bells moving across the stereo field from -0.3 to 0.3.
    for (int i = 0; i < 4; ++i) bell(b, i * 0.07, notes[i], 0.25, 0.6, -0.3 + i * 0.2);
    swish(b, 0, 0.5, 0.4, 1200, 4000, 0, 33);
    reverb(b, 0.35);
    return b;
}
Buffer s_error() {
    Buffer b(0.3);
    Tone t;
    t.freq = 150;
    t.freq_end = 120;
    t.gain = 0.6;
    t.wave = Wave::triangle;
    t.lowpass = 450;
    t.env = Env{0.005, 0.08, 0.6, 0.08};
    tone(b, 0, 0.16, t);
    // The copy shares the envelope and filter of the first tone, then drops both ends of the glide
    // an octave: 150 to 120 becomes 75 to 60.
    Tone sub = t;
    sub.freq = 75;
    sub.freq_end = 60;
    sub.wave = Wave::sine;
    sub.gain = 0.5;
    tone(b, 0, 0.16, sub);
    lowpass(b, 1200);
    return b;
}
Buffer s_coin() {
    Buffer b(0.7);
    bell(b, 0, 91, 0.35, 0.35);
    bell(b, 0.06, 96, 0.35, 0.45);
    reverb(b, 0.2);
    return b;
}
Buffer s_coinget() {
    Buffer b(0.9);
    bell(b, 0, 88, 0.3, 0.3, -0.2);
    bell(b, 0.07, 95, 0.3, 0.35, 0.2);
    bell(b, 0.14, 100, 0.3, 0.5, 0);
    reverb(b, 0.25);
    return b;
}
Buffer s_potion() {
    Buffer b(0.9);
    double freqs[] = {420, 560, 480, 700, 610, 820};
    // The bubbles start between 0.03 and 0.38, which leaves the gulp at 0.5 on its own.
    for (int i = 0; i < 6; ++i) bubble(b, 0.03 + i * 0.07, freqs[i], 0.35, (i % 2 ? 0.25 : -0.25));
    // The gulp.
    Tone g;
    g.freq = 260;
    g.freq_end = 140;
    g.gain = 0.5;
    g.env = Env{0.01, 0.08, 0.5, 0.08};
    g.lowpass = 800;
    tone(b, 0.5, 0.12, g);
    reverb(b, 0.15);
    return b;
}
Buffer s_manajar() {
    Buffer b(1.1);
    for (int i = 0; i < 5; ++i) bubble(b, i * 0.05, 700 + i * 120, 0.2, 0);
    sparkle(b, 0.15, 0.5, 7, 84, 100, 0.15, 41);
    Tone t;
    t.freq = note_hz(72);
    // The glide covers exactly one octave, from C to C, under the bubbles and sparkle.
    t.freq_end = note_hz(84);
    t.gain = 0.15;
    t.env = Env{0.05, 0.2, 0.5, 0.3};
    t.vibrato = 0.15;
    tone(b, 0.1, 0.4, t);
    reverb(b, 0.4);
    return b;
}
Buffer s_manaexp() {
    Buffer b(1.4);
    Noise n;
    n.gain = 0.5;
    n.env = Env{0.005, 0.3, 0.2, 0.4};
    n.f0 = 3000;
    n.f1 = 600;
    n.seed = 43;
    noise(b, 0, 0.3, n);
    sparkle(b, 0.02, 0.6, 14, 79, 103, 0.15, 44);
    // This sine climbs two octaves, 220 to 880, while the noise falls from 3000 to 600, so the
    // burst opens in both directions.
    blip(b, 0, 0.6, 220, 0.25, Wave::sine, 880);
    reverb(b, 0.45);
    return b;
}
Buffer s_sword() {
    Buffer b(0.8);
    blade(b, 0, 0.7, 1, 51);
    thud(b, 0.12, 0.25, 200, 80);
    reverb(b, 0.2);
    return b;
}
Buffer s_axe() {
    Buffer b(0.9);
    Noise n;
    n.gain = 0.8;
    n.env = Env{0.08, 0.06, 0.3, 0.1};
    n.f0 = 400;
    n.f1 = 2200;
    n.q = 2;
    n.seed = 52;
    noise(b, 0, 0.15, n);
    thud(b, 0.17, 0.8, 110, 38);
    // Copying n keeps its q; the gain, envelope, band and seed are replaced. The crack shares its
    // start of 0.17 with the thud, right after the 0.15 swing, so the two are heard as one blow.
    Noise crack = n;
    crack.gain = 0.5;
    crack.env = Env{0.001, 0.04, 0.1, 0.05};
    crack.f0 = crack.f1 = 1500;
    crack.seed = 53;
    noise(b, 0.17, 0.03, crack);
    reverb(b, 0.2);
    return b;
}
Buffer s_shield() {
    Buffer b(1.2);
    for (double r : {1.0, 2.76, 4.1, 5.4}) {
        Fm f;
        f.freq = 420 * r;
        f.ratio = 1.37;
        f.index = 1.2;
        f.gain = 0.25 / r;
        // Dividing by the square root shortens high partials more gently than the gain drops them:
        // at 4.1 the gain is about 0.06 but the decay is still about 0.25.
        f.decay = 0.5 / std::sqrt(r);
        fm(b, 0, f);
    }
    thud(b, 0, 0.3, 260, 120);
    reverb(b, 0.3);
    return b;
}
Buffer s_damage() {
    Buffer b(0.5);
    thud(b, 0, 0.9, 160, 50);
    Noise n;
    n.gain = 0.5;
    n.env = Env{0.002, 0.1, 0.2, 0.1};
    n.f0 = 1800;
    n.f1 = 300;
    n.q = 0.8;
    n.seed = 61;
    noise(b, 0, 0.1, n);
    return b;
}
Buffer s_explosion() {
    Buffer b(1.8);
    Noise n;
    n.gain = 1;
    n.env = Env{0.005, 0.6, 0.3, 0.8};
    n.f0 = 1200;
    n.f1 = 120;
    n.q = 0.6;
    n.seed = 71;
    noise(b, 0, 0.5, n);
    kick(b, 0, 0.9, 90, 28, 1.0);
    reverb(b, 0.35, 0.8);
    return b;
}
Buffer s_beepbomb() {
    Buffer b(0.4);
    blip(b, 0, 0.08, 1320, 0.35, Wave::square);
    blip(b, 0.14, 0.08, 1320, 0.35, Wave::square);
    lowpass(b, 5000);
    return b;
}
Buffer s_poison() {
    Buffer b(1.0);
    // The remainder scrambles the pitches without a random source: 180, 233, 286, 199 and so on,
    // all below 320 Hz. The pan cycles through -0.4, 0 and 0.4.
    for (int i = 0; i < 9; ++i) bubble(b, i * 0.075, 180 + (i * 53) % 140, 0.3, (i % 3 - 1) * 0.4);
    Noise hiss;
    hiss.gain = 0.2;
    hiss.env = Env{0.2, 0.2, 0.5, 0.3};
    hiss.f0 = hiss.f1 = 6000;
    hiss.q = 0.7;
    hiss.seed = 81;
    noise(b, 0, 0.5, hiss);
    reverb(b, 0.2);
    return b;
}
Buffer s_burning() {
    Buffer b(2.0);
    Noise roar;
    roar.gain = 0.5;
    roar.env = Env{0.2, 0.2, 0.8, 0.5};
    roar.f0 = 300;
    roar.f1 = 500;
    roar.q = 0.5;
    roar.seed = 91;
    noise(b, 0, 1.3, roar);
    std::uint32_t s = 92;
    // Scatters 28 tiny crackles over the roar. Their order in the loop is not their order in time,
    // since each takes its own start between 0.05 and 1.75, which keeps them inside the 2.0
    // buffer. The fixed first value of s makes the pattern the same on each render.
    for (int i = 0; i < 28; ++i) {
        s = s * 1664525u + 1013904223u;
        Noise c;
        c.gain = 0.4 + (s % 100) / 250.0;
        c.env = Env{0.001, 0.01, 0.1, 0.01};
        c.f0 = c.f1 = 1500 + (s >> 10) % 3000;
        c.q = 2;
        // The generator's whole state seeds the noise, so the crackles do not repeat one burst.
        c.seed = s;
        c.pan = ((s >> 4) % 200) / 100.0 - 1;
        noise(b, 0.05 + (s >> 16) % 1700 / 1000.0, 0.008, c);
    }
    return b;
}
Buffer s_dust() {
    Buffer b(0.5);
    Noise n;
    n.gain = 0.6;
    n.env = Env{0.01, 0.15, 0.2, 0.2};
    n.f0 = 900;
    n.f1 = 300;
    n.q = 0.6;
    n.seed = 101;
    noise(b, 0, 0.15, n);
    return b;
}
Buffer s_change() {
    Buffer b(0.8);
    swish(b, 0, 0.3, 0.5, 2000, 5000, -0.6, 111);
    // Mirrors the swish before it: the band falls instead of rising, on the other side and 0.05
    // later, so the sound seems to trade places.
    swish(b, 0.05, 0.3, 0.5, 5000, 2000, 0.6, 112);
    sparkle(b, 0.15, 0.3, 5, 86, 98, 0.12, 113);
    reverb(b, 0.3);
    return b;
}
Buffer s_hitline() {
    Buffer b(0.7);
    Tone z;
    z.freq = 1800;
    z.freq_end = 200;
    z.gain = 0.35;
    z.wave = Wave::saw;
    z.lowpass = 3000;
    z.env = Env{0.002, 0.1, 0.5, 0.15};
    tone(b, 0, 0.25, z);
    // Lands at 0.2, while the 0.25 zap is still sounding, and uses the default fall from 120 to
    // 40.
    thud(b, 0.2, 0.5);
    reverb(b, 0.25);
    return b;
}
Buffer s_bossdie() {
    Buffer b(2.4);
    for (int i = 0; i < 3; ++i) {
        Tone t;
        // Three voices at 1, 1.5 and 2 times the base. Start and end use the same factor, so the
        // root, fifth and octave stay in tune all the way down: 110, 165 and 220 fall to 35, 52.5
        // and 70.
        t.freq = 110 * (1 + i * 0.5);
        t.freq_end = 35 * (1 + i * 0.5);
        t.gain = 0.3;
        t.wave = Wave::saw;
        t.lowpass = 700;
        t.detune = 15;
        t.env = Env{0.05, 0.4, 0.6, 0.6};
        tone(b, 0, 1.2, t);
    }
    Noise n;
    n.gain = 0.7;
    n.env = Env{0.005, 0.8, 0.3, 0.8};
    n.f0 = 900;
    n.f1 = 100;
    n.q = 0.6;
    n.seed = 121;
    noise(b, 0.1, 0.6, n);
    kick(b, 0.1, 0.8, 80, 25, 1.2);
    reverb(b, 0.45, 0.9);
    return b;
}
Buffer s_boss() {
    Buffer b(2.2);
    // D minor in a low register: D, A, D, F.
    int chord[] = {38, 45, 50, 53};
    for (int n : chord) brass(b, 0, 1.2, n, 0.22);
    kick(b, 0, 0.6, 70, 30, 0.9);
    reverb(b, 0.4, 0.8);
    return b;
}
Buffer s_skill() {
    Buffer b(1.0);
    Tone t;
    t.freq = note_hz(60);
    t.freq_end = note_hz(84);
    t.gain = 0.2;
    t.wave = Wave::triangle;
    t.env = Env{0.05, 0.2, 0.6, 0.3};
    t.vibrato = 0.2;
    tone(b, 0, 0.4, t);
    sparkle(b, 0.1, 0.4, 8, 84, 100, 0.12, 131);
    reverb(b, 0.45);
    return b;
}
Buffer s_spell() {
    Buffer b(1.1);
    Fm f;
    f.freq = note_hz(67);
    f.ratio = 1.5;
    f.index = 5;
    f.index_decay = 2;
    f.gain = 0.25;
    f.decay = 0.4;
    fm(b, 0, f);
    swish(b, 0, 0.5, 0.4, 1500, 6000, 0, 141);
    sparkle(b, 0.2, 0.35, 6, 88, 100, 0.1, 142);
    reverb(b, 0.45);
    return b;
}
Buffer s_info() {
    Buffer b(0.8);
    bell(b, 0, 79, 0.25, 0.4);
    bell(b, 0.09, 86, 0.2, 0.5);
    reverb(b, 0.35);
    return b;
}
Buffer s_reward() {
    Buffer b(1.6);
    int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) bell(b, i * 0.08, notes[i], 0.22, 0.8, -0.4 + i * 0.2);
    sparkle(b, 0.4, 0.5, 6, 91, 103, 0.08, 151);
    reverb(b, 0.4);
    return b;
}
Buffer s_bonus() {
    Buffer b(0.9);
    for (int i = 0; i < 6; ++i) blip(b, i * 0.05, 0.07, note_hz(79 + i * 2), 0.25, Wave::square);
    // Filters only the square blips. The sparkle is added afterwards and keeps its high end, while
    // the reverb that follows covers both.
    lowpass(b, 4000);
    sparkle(b, 0.25, 0.3, 4, 96, 103, 0.1, 161);
    reverb(b, 0.3);
    return b;
}
Buffer s_win() {
    Buffer b(2.2);
    // G C E, then a held C major chord.
    brass(b, 0, 0.12, 67, 0.3);
    brass(b, 0.15, 0.12, 72, 0.3);
    brass(b, 0.3, 0.12, 76, 0.3);
    // Each note is quieter than the 0.3 of the lead-in notes because five of them add up.
    for (int n : {60, 64, 67, 72, 79}) brass(b, 0.45, 0.9, n, 0.18);
    kick(b, 0.45, 0.5, 110, 45);
    sparkle(b, 0.5, 0.6, 6, 84, 96, 0.08, 171);
    reverb(b, 0.35);
    return b;
}
Buffer s_loose() {
    Buffer b(2.6);
    // A falling phrase in A minor, on a soft, dark reed.
    int notes[] = {76, 74, 72, 69};
    for (int i = 0; i < 4; ++i) {
        Tone t;
        // The phrase is written an octave above where it sounds.
        t.freq = note_hz(notes[i] - 12);
        t.gain = 0.35;
        t.wave = Wave::saw;
        t.lowpass = 1100;
        t.detune = 6;
        // The last note is held for 1.0 instead of 0.26 and gets a wider vibrato, so the phrase
        // settles there.
        t.vibrato = i == 3 ? 0.12 : 0.04;
        t.env = Env{0.04, 0.1, 0.7, 0.3};
        tone(b, i * 0.32, i == 3 ? 1.0 : 0.26, t);
    }
    // A and E underneath. They enter at 0.96, which is 3 * 0.32, the start of the last note;
    // changing the spacing of the phrase means moving them too.
    for (int n : {45, 52}) {
        Tone p;
        p.freq = note_hz(n);
        p.gain = 0.15;
        p.wave = Wave::triangle;
        p.env = Env{0.3, 0.4, 0.7, 0.6};
        tone(b, 0.96, 1.0, p);
    }
    reverb(b, 0.4, 0.8);
    return b;
}
Buffer s_start() {
    Buffer b(1.6);
    int notes[] = {60, 67, 72, 76, 79};
    // Starts 0.03 apart make a strum of a C major chord, spread from -0.5 to 0.5.
    for (int i = 0; i < 5; ++i) pluck(b, i * 0.03, note_hz(notes[i]), 0.4, 0.7, -0.5 + i * 0.25);
    swish(b, 0, 0.6, 0.3, 800, 4000, 0, 181);
    bell(b, 0.15, 84, 0.15, 0.8);
    reverb(b, 0.4);
    return b;
}
Buffer s_convo() {
    Buffer b(0.6);
    bell(b, 0, 86, 0.3, 0.25);
    blip(b, 0, 0.1, note_hz(93), 0.15, Wave::sine);
    reverb(b, 0.25);
    return b;
}
// The warrior: blades and heavy blows.
Buffer s_warrior_skill1() {
    Buffer b(0.9);
    blade(b, 0, 0.8, 0.85, 191);
    thud(b, 0.14, 0.5, 150, 50);
    reverb(b, 0.25);
    return b;
}
Buffer s_warrior_skill2() {
    Buffer b(1.0);
    blade(b, 0, 0.7, 1.1, 192);
    // The second cut follows 0.16 later at a lower pitch and with its own seed, so it is not heard
    // as an echo of the first.
    blade(b, 0.16, 0.7, 0.9, 193);
    reverb(b, 0.25);
    return b;
}
Buffer s_warrior_skill3() {
    Buffer b(1.3);
    blade(b, 0, 0.6, 0.7, 194);
    thud(b, 0.12, 1.0, 120, 35);
    // These partials ring from 0.12, the moment of the thud. All three share one decay, unlike the
    // shield's, so only the gain sets them apart.
    for (double r : {1.0, 2.4, 3.9}) {
        Fm f;
        f.freq = 300 * r;
        f.ratio = 1.41;
        f.index = 1.5;
        f.gain = 0.2 / r;
        f.decay = 0.5;
        fm(b, 0.12, f);
    }
    reverb(b, 0.35, 0.7);
    return b;
}
// The ranger: bowstrings and arrows.
Buffer s_ranger_skill1() {
    Buffer b(1.0);
    // pluck takes a frequency in Hz, so 98 is a low string here; bell and brass would read the
    // same number as a MIDI note.
    pluck(b, 0, 98, 0.8, 0.25, 0, 0.9);
    swish(b, 0.03, 0.3, 0.5, 3000, 7000, 0.4, 201);
    reverb(b, 0.2);
    return b;
}
Buffer s_ranger_skill2() {
    Buffer b(1.1);
    pluck(b, 0, 110, 0.7, 0.2, -0.3, 0.9);
    Tone w;
    w.freq = 2400;
    w.freq_end = 1500;
    w.gain = 0.12;
    w.env = Env{0.05, 0.1, 0.8, 0.1};
    w.pan = 0.3;
    tone(b, 0.05, 0.4, w);
    // Comes just after the whistling tone, which starts at 0.05 and is held for 0.4, so the arrow
    // is heard to fly and then hit.
    thud(b, 0.5, 0.5, 300, 120);
    reverb(b, 0.25);
    return b;
}
Buffer s_ranger_skill3() {
    Buffer b(1.5);
    pluck(b, 0, 73, 0.9, 0.35, 0, 1);
    Noise n;
    n.gain = 0.7;
    n.env = Env{0.15, 0.1, 0.7, 0.2};
    n.f0 = 800;
    n.f1 = 5000;
    n.q = 2;
    n.seed = 211;
    noise(b, 0.05, 0.4, n);
    thud(b, 0.55, 0.9, 140, 40);
    sparkle(b, 0.55, 0.3, 5, 84, 96, 0.1, 212);
    reverb(b, 0.35, 0.7);
    return b;
}

// ------------------------------------------------------------ music

struct Song {
    // Lengths below are in seconds and a bar has four beats. At 60 bpm and 8 bars a beat is 1, a
    // bar 4 and the song 32.
    double bpm;
    int bars;
    double beat() const { return 60.0 / bpm; }
    double bar() const { return beat() * 4; }
    double length() const { return bar() * bars; }
};

// A soft pad chord held over a bar.
void pad(Buffer& b, double at, double len, const std::vector<int>& notes, double gain,
         Wave w = Wave::saw, double cutoff = 1200) {
    for (std::size_t i = 0; i < notes.size(); ++i) {
        Tone t;
        t.freq = note_hz(notes[i]);
        t.gain = gain;
        t.wave = w;
        t.detune = 9;
        t.lowpass = cutoff;
        t.vibrato = 0.03;
        // Each voice wavers slightly faster than the one below, so the vibratos drift apart and
        // the chord sounds like several players.
        t.vibrato_rate = 4.5 + 0.3 * double(i);
        // The note is held for 0.85 of len and its last stage adds 0.35, so a pad runs past len
        // and blends into the next chord.
        t.env = Env{len * 0.3, len * 0.2, 0.8, len * 0.35};
        // Spreads the voices evenly from -0.6 to 0.6; four notes land at -0.6, -0.2, 0.2 and 0.6.
        // The max prevents a division by zero for a single note, which then sits at -0.6.
        t.pan = (double(i) / std::max<std::size_t>(1, notes.size() - 1)) * 1.2 - 0.6;
        tone(b, at, len * 0.85, t);
    }
}
void bass(Buffer& b, double at, double len, int note, double gain) {
    Tone t;
    t.freq = note_hz(note);
    t.gain = gain;
    t.wave = Wave::triangle;
    t.lowpass = 600;
    t.env = Env{0.01, 0.2, 0.7, 0.15};
    tone(b, at, len, t);
}
void flute(Buffer& b, double at, double len, int note, double gain, double pan = 0.2) {
    Tone t;
    t.freq = note_hz(note);
    t.gain = gain;
    t.wave = Wave::sine;
    t.vibrato = 0.12;
    t.vibrato_rate = 5;
    t.env = Env{0.06, 0.1, 0.8, 0.2};
    t.pan = pan;
    tone(b, at, len, t);
    // A faint octave above, at 0.15 of the gain, gives the plain sine some colour. The breath
    // noise below is centred on that same octave.
    Tone h = t;
    h.freq *= 2;
    h.gain *= 0.15;
    tone(b, at, len, h);
    Noise breath;
    breath.gain = gain * 0.25;
    breath.env = Env{0.03, 0.05, 0.3, 0.1};
    breath.f0 = breath.f1 = note_hz(note) * 2;
    breath.q = 6;
    breath.pan = pan;
    // Derived from the pitch and the start time, so repeated notes get different breath while the
    // song still renders the same. Note 72 at 2.5 gives 2482.
    breath.seed = std::uint32_t(note * 31 + int(at * 100));
    noise(b, at, len * 0.5, breath);
}
void shaker(Buffer& b, double at, double gain, std::uint32_t seed) {
    Noise n;
    n.gain = gain;
    n.env = Env{0.004, 0.03, 0.1, 0.03};
    n.f0 = n.f1 = 8000;
    n.q = 0.8;
    n.pan = 0.3;
    n.seed = seed;
    noise(b, at, 0.02, n);
}
void frame_drum(Buffer& b, double at, double gain) {
    kick(b, at, gain, 180, 90, 0.25);
    Noise n;
    n.gain = gain * 0.3;
    n.env = Env{0.002, 0.05, 0.1, 0.05};
    n.f0 = n.f1 = 900;
    n.seed = std::uint32_t(at * 1000);
    noise(b, at, 0.03, n);
}

// Chords as MIDI notes: root for the bass, notes for the pad.
struct Chord {
    // The songs pick single entries out of notes by index for their arpeggios, so the order and
    // number of entries matter as well as the pitches.
    int root;
    std::vector<int> notes;
};

Buffer m_logo() {
    // Slow and mysterious in D minor: a dark pad, a low drone and sparse bells.
    Song s{60, 8};
    Buffer b(s.length(), true);
    // D minor, B flat, G minor and A major, played twice. The A major at the end leads back to D
    // minor when the piece repeats.
    std::vector<Chord> prog = {{38, {50, 53, 57, 62}},
                               {34, {50, 53, 58, 62}},
                               {31, {50, 55, 58, 62}},
                               {33, {49, 52, 57, 61}}};
    for (int bar = 0; bar < s.bars; ++bar) {
        const Chord& c = prog[std::size_t(bar % 4)];
        double t = bar * s.bar();
        pad(b, t, s.bar() * 1.1, c.notes, 0.07, Wave::saw, 900);
        bass(b, t, s.bar() * 0.9, c.root, 0.18);
    }
    int melody[] = {74, 77, 76, 72, 74, 69, 70, 73};
    for (int i = 0; i < 8; ++i) {
        bell(b, i * s.bar() + s.beat() * 0.5, melody[i], 0.1, 1.6, (i % 2 ? 0.5 : -0.5));
        // Answers two beats later, an octave higher and on the other side, with the melody note
        // three places ahead. The remainder wraps the end: bar index 6 takes entry 1, 77, and
        // plays 89.
        bell(b, i * s.bar() + s.beat() * 2.5, melody[(i + 3) % 8] + 12, 0.05, 1.2,
             (i % 2 ? -0.4 : 0.4));
    }
    reverb(b, 0.55, 0.9);
    return b;
}

Buffer m_menu() {
    // Calm, in F major: a harp's arpeggios, a soft pad and a wooden flute.
    Song s{84, 10};
    Buffer b(s.length(), true);
    // Five chords over ten bars: the cycle runs exactly twice. The flute phrases count on the same
    // five, so the bars, the chords and the phrase length have to change together.
    std::vector<Chord> prog = {{41, {53, 57, 60, 65}},
                               {40, {52, 55, 60, 64}},
                               {38, {50, 53, 57, 62}},
                               {34, {50, 53, 58, 62}},
                               {36, {48, 52, 55, 60}}};
    for (int bar = 0; bar < s.bars; ++bar) {
        const Chord& c = prog[std::size_t(bar % 5)];
        double t = bar * s.bar();
        pad(b, t, s.bar(), c.notes, 0.045, Wave::triangle, 1500);
        bass(b, t, s.beat() * 1.8, c.root, 0.2);
        bass(b, t + s.beat() * 2, s.beat() * 1.8, c.root + 7, 0.14);
        for (int k = 0; k < 8; ++k) {
            // Runs up the chord and back down: entries 0 1 2 3 3 2 1 0. The last chord gives 60 64
            // 67 72 72 67 64 60. It needs four notes in each chord.
            int n = c.notes[std::size_t((k < 4 ? k : 7 - k) % 4)] + 12;
            pluck(b, t + k * s.beat() / 2, note_hz(n), 0.16, 0.9, -0.4 + 0.1 * k, 0.4);
        }
    }
    // The flute, in the second half of each five-bar phrase.
    int tune[] = {72, 74, 76, 72, 69, 70, 72, 67};
    // Each phrase begins one bar in and plays eight notes of half a bar, which fills the remaining
    // four bars. The second pass starts at bar index 6 and its last note at 9.5, inside the ten
    // bars.
    for (int phrase = 0; phrase < 2; ++phrase)
        for (int i = 0; i < 8; ++i)
            flute(b, (phrase * 5 + 1) * s.bar() + i * s.beat() * 2, s.beat() * 1.7,
                  tune[i] + (phrase ? 0 : 0), 0.11);
    lowpass(b, 7000);
    reverb(b, 0.45, 0.7);
    return b;
}

Buffer m_play() {
    // Livelier, in A minor: a plucked ostinato, a walking bass and light drums.
    Song s{112, 14};
    Buffer b(s.length(), true);
    // Three notes a chord, as the ostinato below expects. Fourteen bars cut the fourth cycle after
    // its second chord, so the piece ends on F and returns to A minor.
    std::vector<Chord> prog = {
        {45, {57, 60, 64}}, {41, {57, 60, 65}}, {36, {55, 60, 64}}, {43, {55, 59, 62}}};
    for (int bar = 0; bar < s.bars; ++bar) {
        const Chord& c = prog[std::size_t(bar % 4)];
        double t = bar * s.bar();
        pad(b, t, s.bar(), c.notes, 0.03, Wave::saw, 1000);
        for (int k = 0; k < 8; ++k) {
            // A cycle of three notes runs against an octave jump on each fourth step, so the two
            // halves of the bar differ. With the further octave added below, A minor plays 69 72
            // 76 81 72 76 69 84.
            int n = c.notes[std::size_t(k % 3)] + (k % 4 == 3 ? 12 : 0);
            pluck(b, t + k * s.beat() / 2, note_hz(n + 12), 0.15, 0.35, (k % 2 ? 0.35 : -0.35),
                  0.6);
        }
        // Three beats on the low root, then its fifth on the fourth beat to push into the next
        // bar: for root 45 that is 33 33 33 40.
        for (int k = 0; k < 4; ++k)
            bass(b, t + k * s.beat(), s.beat() * 0.8, c.root - 12 + (k == 3 ? 7 : 0), 0.22);
        for (int k = 0; k < 4; ++k) {
            if (k % 2 == 0)
                kick(b, t + k * s.beat(), 0.35, 120, 45, 0.3);
            else
                frame_drum(b, t + k * s.beat(), 0.25);
        }
        // Eighth notes, softer between the beats. Counting hits across bars gives each its own
        // seed, so the noise does not repeat audibly.
        for (int k = 0; k < 8; ++k)
            shaker(b, t + k * s.beat() / 2, k % 2 ? 0.08 : 0.14, std::uint32_t(bar * 8 + k));
    }
    // A tune over bars 5 to 12.
    int tune[] = {76, 74, 72, 71, 72, 74, 76, 81, 79, 77, 76, 74, 72, 71, 69, 69};
    for (int i = 0; i < 16; ++i)
        flute(b, 4 * s.bar() + i * s.beat() * 2, s.beat() * 1.6, tune[i], 0.08, -0.2);
    lowpass(b, 8000);
    reverb(b, 0.3, 0.5);
    return b;
}

Buffer m_rewards() {
    // Bright, in C major: bell arpeggios over a warm pad.
    Song s{120, 12};
    Buffer b(s.length(), true);
    // C, G, A minor and F, three full cycles in the twelve bars, so the end falls on F and moves
    // back to C.
    std::vector<Chord> prog = {{36, {60, 64, 67, 72}},
                               {43, {59, 62, 67, 71}},
                               {45, {57, 60, 64, 69}},
                               {41, {57, 60, 65, 69}}};
    for (int bar = 0; bar < s.bars; ++bar) {
        const Chord& c = prog[std::size_t(bar % 4)];
        double t = bar * s.bar();
        pad(b, t, s.bar(), c.notes, 0.04, Wave::triangle, 2000);
        bass(b, t, s.beat() * 1.5, c.root, 0.2);
        bass(b, t + s.beat() * 2, s.beat() * 1.5, c.root + 12, 0.14);
        for (int k = 0; k < 8; ++k) {
            // Climbs the four chord notes twice a bar, an octave above the pad, with the bells
            // alternating sides.
            int n = c.notes[std::size_t(k % 4)] + 12;
            bell(b, t + k * s.beat() / 2, n, 0.07, 0.5, (k % 2 ? 0.4 : -0.4));
        }
        for (int k = 0; k < 4; ++k)
            shaker(b, t + k * s.beat() + s.beat() / 2, 0.08, std::uint32_t(bar * 4 + k + 500));
        if (bar % 2 == 0) kick(b, t, 0.3, 110, 45, 0.3);
    }
    lowpass(b, 9000);
    reverb(b, 0.4, 0.6);
    return b;
}

Buffer m_runend() {
    // Sombre, in C minor: a slow pad and low, tolling notes.
    Song s{66, 8};
    Buffer b(s.length(), true);
    std::vector<Chord> prog = {{36, {48, 51, 55, 60}},
                               {32, {48, 51, 56, 60}},
                               {39, {46, 51, 55, 58}},
                               {31, {47, 50, 55, 59}}};
    for (int bar = 0; bar < s.bars; ++bar) {
        const Chord& c = prog[std::size_t(bar % 4)];
        double t = bar * s.bar();
        pad(b, t, s.bar() * 1.05, c.notes, 0.065, Wave::saw, 700);
        bass(b, t, s.bar() * 0.8, c.root, 0.2);
        // Tolls on the first and third beats with the chord's first and third notes raised an
        // octave, so the order inside each chord decides what is heard.
        pluck(b, t, note_hz(c.notes[0] + 12), 0.2, 1.6, -0.2, 0.3);
        pluck(b, t + s.beat() * 2, note_hz(c.notes[2] + 12), 0.14, 1.4, 0.2, 0.3);
    }
    int tune[] = {67, 68, 67, 63, 65, 63, 62, 60};
    // One long note a bar, entering a beat late so that it follows the toll instead of covering
    // it.
    for (int i = 0; i < 8; ++i)
        flute(b, i * s.bar() + s.beat(), s.beat() * 2.5, tune[i], 0.07, 0.3);
    reverb(b, 0.55, 0.85);
    return b;
}

struct Entry {
    const char* name;
    // A plain function pointer: each maker takes nothing and returns a finished mix by value, so
    // renders share no state through the table.
    Buffer (*make)();
    double peak = 0.8; // loudness: soft paper and clicks lower, blasts higher
};

const std::vector<Entry>& table() {
    // Built once, on first use. Rows without a third value get the default peak of 0.8. The order
    // of the rows is the order sound_names() reports, so moving a row changes what callers see
    // first.
    static const std::vector<Entry> t = {
        {"s_card", s_card, 0.5},
        {"s_cardopen", s_cardopen, 0.6},
        {"s_deck", s_deck, 0.55},
        {"s_cardie", s_cardie, 0.6},
        {"s_click", s_click, 0.45},
        {"s_direct", s_direct, 0.5},
        {"s_changelev", s_changelev, 0.55},
        {"s_enterlevel", s_enterlevel},
        {"s_error", s_error, 0.55},
        {"s_coin", s_coin, 0.65},
        {"s_coinget", s_coinget, 0.7},
        {"s_potion", s_potion},
        {"s_manajar", s_manajar},
        {"s_manaexp", s_manaexp},
        {"s_sword", s_sword},
        {"s_axe", s_axe},
        {"s_shield", s_shield},
        {"s_damage", s_damage},
        {"s_explosion", s_explosion, 0.95},
        {"s_beepbomb", s_beepbomb, 0.55},
        {"s_poison", s_poison},
        {"s_burning", s_burning},
        {"s_dust", s_dust, 0.6},
        {"s_change", s_change},
        {"s_hitline", s_hitline},
        {"s_bossdie", s_bossdie, 0.95},
        {"s_boss", s_boss, 0.9},
        {"s_skill", s_skill},
        {"s_spell", s_spell},
        {"s_info", s_info, 0.55},
        {"s_reward", s_reward},
        {"s_bonus", s_bonus},
        {"s_win", s_win, 0.85},
        {"s_loose", s_loose, 0.8},
        {"s_start", s_start},
        {"s_convo", s_convo, 0.6},
        {"s_warrior_skill1", s_warrior_skill1},
        {"s_warrior_skill2", s_warrior_skill2},
        {"s_warrior_skill3", s_warrior_skill3},
        {"s_ranger_skill1", s_ranger_skill1},
        {"s_ranger_skill2", s_ranger_skill2},
        {"s_ranger_skill3", s_ranger_skill3},
        {"m_logo", m_logo, 0.7}, // first: it plays from start-up
        {"m_menu", m_menu, 0.7},
        {"m_play", m_play, 0.7},
        {"m_rewards", m_rewards, 0.7},
        {"m_runend", m_runend, 0.7},
    };
    return t;
}

} // namespace

const std::vector<std::string>& sound_names() {
    // Copied from the table on the first call and kept for the rest of the program, so the
    // returned reference stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (auto& e : table()) v.push_back(e.name);
        return v;
    }();
    return names;
}

bool is_music(const std::string& name) {
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // It does not check that the name is in the table.
    return name.rfind("m_", 0) == 0;
}

// Compares names in table order and stops at the first match. An unknown name returns false and
// leaves out untouched.
bool render_sound(const std::string& name, Pcm& out) {
    for (auto& e : table())
        if (name == e.name) {
            Buffer b = e.make();
            // The peak is applied last, to the complete mix, so gains inside a maker set the
            // balance between its layers and the table sets how loud the sound is against others.
            out = finish(b, e.peak);
            return true;
        }
    return false;
}

} // namespace fx
