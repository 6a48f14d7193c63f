/*
 * Each voice here (tone, noise, fm, pluck, kick) turns a start time into a sample index and adds
 * its samples to whatever the Buffer already holds, so voices can be mixed in any order. The
 * filters and reverb rewrite the whole buffer, so they colour what was mixed before them and
 * nothing added later. finish belongs last: it scales by the loudest sample, so gains before it
 * matter only relative to each other. Random numbers are seeded from the voice's own settings, so
 * the same calls give the same samples.
 */
#include "fx/synth.h"

#include <algorithm>
#include <cmath>

namespace fx::synth {

namespace {

constexpr double two_pi = 6.283185307179586;

// A xorshift generator. A state of zero would stay zero, so the seed is scrambled with an offset:
// seed 0 starts at 12345. next() gives -1 to 1.
struct Rng {
    std::uint32_t s;
    explicit Rng(std::uint32_t seed) : s(seed * 2654435761u + 12345u) {}
    float next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return float(s) / 4294967296.0f * 2 - 1;
    }
};

// Phase counts cycles, not radians, and only its fraction matters: 2.25 gives 1 for sine, 0 for
// triangle, -0.5 for saw. Noise ignores phase and takes a new random number per call.
double wave_at(Wave w, double phase, Rng& rng) {
    double p = phase - std::floor(phase);
    switch (w) {
    case Wave::sine:
        return std::sin(two_pi * p);
    case Wave::triangle:
        return 4 * std::abs(p - 0.5) - 1;
    case Wave::saw:
        return 2 * p - 1;
    case Wave::square:
        return p < 0.5 ? 1 : -1;
    case Wave::noise:
        return rng.next();
    }
    return 0;
}

// A negative time becomes 0, since converting a negative double to an unsigned index is undefined.
std::size_t index_of(const Buffer&, double seconds) {
    return std::size_t(std::max(0.0, seconds) * sample_rate);
}

} // namespace

// At least one frame, so a wrapping add never takes a remainder by zero.
Buffer::Buffer(double seconds, bool wrap_) : wrap(wrap_) {
    std::size_t n = std::max<std::size_t>(1, std::size_t(seconds * sample_rate));
    l.assign(n, 0.f);
    r.assign(n, 0.f);
}

// The pan becomes an angle from 0 to a quarter turn. The factor of root 2 makes the centre 1 on
// both sides, and hard left 1.41 and 0.
void pan_gains(double pan, float& gl, float& gr) {
    double a = (std::clamp(pan, -1.0, 1.0) + 1) * 0.25 * 3.141592653589793;
    gl = float(std::cos(a) * 1.41421356);
    gr = float(std::sin(a) * 1.41421356);
}

void Buffer::add(std::size_t i, float v, double pan) {
    float gl, gr;
    pan_gains(pan, gl, gr);
    add(i, v, gl, gr);
}

// With a or d at 0 its branch is never entered, so neither divides by zero.
double Env::at(double t, double len) const {
    if (t < 0) return 0;
    double level;
    if (t < a)
        level = t / a;
    else if (t < a + d)
        level = 1 - (1 - s) * (t - a) / d;
    else
        level = s;
    // Release starts from the level reached at len, even in mid-attack or mid-decay. With the
    // default envelope and len 0.055, held is 0.85, and halfway through the release the square
    // leaves a quarter of it, about 0.21.
    if (t > len) {
        double held = len < a ? len / a : len < a + d ? 1 - (1 - s) * (len - a) / d : s;
        double k = (t - len) / std::max(1e-4, r);
        return k >= 1 ? 0 : held * (1 - k) * (1 - k);
    }
    return level;
}

void tone(Buffer& b, double start, double len, const Tone& t) {
    std::size_t i0 = index_of(b, start);
    std::size_t n = std::size_t(t.env.total(len) * sample_rate);
    double ph1 = 0, ph2 = 0, lp = 0;
    // With alpha at 1 the filter below passes its input unchanged.
    double alpha = t.lowpass > 0 ? 1 - std::exp(-two_pi * t.lowpass / sample_rate) : 1;
    Rng rng(std::uint32_t(t.freq * 7));
    float gl, gr;
    pan_gains(t.pan, gl, gr);
    double f = t.freq;
    for (std::size_t k = 0; k < n; ++k) {
        double time = double(k) / sample_rate;
        // Glide and vibrato move at a control rate of one step in 16 samples.
        if ((k & 15) == 0) {
            // Worked out afresh from t.freq, so glide and vibrato don't pile up from step to step.
            f = t.freq;
            // The glide moves by equal ratios: 440 to 880 is at about 622 halfway. Capping at 1
            // holds the end pitch through the release.
            if (t.freq_end > 0)
                f = t.freq *
                    std::pow(t.freq_end / t.freq, std::min(1.0, time / std::max(1e-3, len)));
            if (t.vibrato > 0)
                f *= std::exp2(t.vibrato * std::sin(two_pi * t.vibrato_rate * time) / 12);
        }
        // Phase is accumulated rather than computed as f * time, which would jump whenever f
        // changes.
        ph1 += f / sample_rate;
        double v = wave_at(t.wave, ph1, rng);
        if (t.detune != 0) {
            ph2 += f * std::pow(2.0, t.detune / 1200) / sample_rate;
            // The offset starts the second voice at another point of its cycle; halving keeps the
            // sum within -1 to 1.
            v = (v + wave_at(t.wave, ph2 + 0.31, rng)) * 0.5;
        }
        lp += alpha * (v - lp);
        b.add(i0 + k, float(lp * t.gain * t.env.at(time, len)), gl, gr);
    }
}

void noise(Buffer& b, double start, double len, const Noise& n) {
    std::size_t i0 = index_of(b, start);
    std::size_t count = std::size_t(n.env.total(len) * sample_rate);
    Rng rng(n.seed);
    float gl, gr;
    pan_gains(n.pan, gl, gr);
    // A state-variable band-pass.
    double low = 0, band = 0;
    double fc = 0;
    for (std::size_t k = 0; k < count; ++k) {
        double time = double(k) / sample_rate;
        if ((k & 15) == 0) {
            // Unlike tone's glide, the sweep spans the release too.
            double u = std::min(1.0, time / std::max(1e-3, n.env.total(len)));
            // Both frequencies must be above zero. 500 to 2000 passes 1000 halfway.
            double f = n.f0 * std::pow(n.f1 / n.f0, u);
            // The centre is capped at a sixth of the sample rate, 7350 Hz, where fc reaches 1.
            fc = 2 * std::sin(3.141592653589793 * std::min(f, sample_rate / 6.0) / sample_rate);
        }
        double x = rng.next();
        double high = x - low - band / std::max(0.5, n.q);
        band += fc * high;
        low += fc * band;
        b.add(i0 + k, float(band * n.gain * n.env.at(time, len)), gl, gr);
    }
}

void fm(Buffer& b, double start, const Fm& f) {
    std::size_t i0 = index_of(b, start);
    // Rung until about 2% of its strength, the last tenth faded out.
    std::size_t n = std::size_t((f.decay * 4 + f.attack) * sample_rate);
    std::size_t fade_from = n - n / 10;
    // The two decays run opposite ways: decay is a time in seconds, so larger rings longer, while
    // index_decay is a rate, so larger dulls the tone sooner.
    double env_k = std::exp(-1.0 / (f.decay * sample_rate)),
           idx_k = std::exp(-f.index_decay / sample_rate);
    double env = 1, idx = f.index;
    float gl, gr;
    pan_gains(f.pan, gl, gr);
    const double wc = two_pi * f.freq / sample_rate, wm = wc * f.ratio;
    for (std::size_t k = 0; k < n; ++k) {
        double t = double(k) / sample_rate;
        double a = (t < f.attack ? t / f.attack : 1) * env;
        // Fade_from is below k here, so the divisor is never zero, even for a tiny n.
        if (k > fade_from) a *= double(n - k) / double(n - fade_from);
        double v = std::sin(wc * double(k) + idx * std::sin(wm * double(k)));
        b.add(i0 + k, float(v * a * f.gain), gl, gr);
        env *= env_k;
        idx *= idx_k;
    }
}

void pluck(Buffer& b, double start, double freq, double gain, double decay, double pan,
           double bright) {
    // The delay line sets the pitch in whole samples, so it is approximate: 440 Hz gets 100, not
    // 100.2.
    std::size_t period = std::max<std::size_t>(2, std::size_t(sample_rate / freq));
    std::vector<float> line(period);
    Rng rng(std::uint32_t(freq * 13 + 7));
    // The string starts as a softened burst of noise.
    float prev = 0;
    for (auto& v : line) {
        float x = rng.next();
        // Bright 1 keeps the raw noise; 0 smooths it most.
        prev = prev + float(0.3 + 0.7 * bright) * (x - prev);
        v = prev;
    }
    std::size_t i0 = index_of(b, start);
    std::size_t n = std::size_t(decay * 4 * sample_rate);
    // The line is gone round about freq times a second, so this loss per round brings the level to
    // about 37% after decay seconds. The averaging below takes high partials away faster.
    double loss = std::exp(-1.0 / (decay * freq));
    std::size_t pos = 0;
    float gl, gr;
    pan_gains(pan, gl, gr);
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t nx = (pos + 1) % period;
        float out = line[pos];
        line[pos] = float((line[pos] + line[nx]) * 0.5 * loss);
        pos = nx;
        double fade = k < 40 ? double(k) / 40 : 1;
        b.add(i0 + k, float(out * gain * fade), gl, gr);
    }
}

void kick(Buffer& b, double start, double gain, double f0, double f1, double len) {
    std::size_t i0 = index_of(b, start);
    std::size_t n = std::size_t(len * sample_rate);
    double ph = 0;
    for (std::size_t k = 0; k < n; ++k) {
        double t = double(k) / sample_rate;
        // The drop is quick: from 140 towards 45, the pitch is near 50 Hz after 0.1 s.
        double f = f1 + (f0 - f1) * std::exp(-t * 30);
        ph += f / sample_rate;
        double env = std::min(1.0, t / 0.002) * std::exp(-t / (len * 0.35));
        b.add(i0 + k, float(std::sin(two_pi * ph) * env * gain), 1.f, 1.f);
    }
}

namespace {

// One pole filters over a whole channel; a wrapping buffer is run twice so
// its start continues from its end.
template <class F> void over_channels(Buffer& b, F f) {
    for (auto* ch : {&b.l, &b.r}) f(*ch);
}

} // namespace

void lowpass(Buffer& b, double hz) {
    double a = 1 - std::exp(-two_pi * hz / sample_rate);
    over_channels(b, [&](std::vector<float>& x) {
        double y = 0;
        int passes = b.wrap ? 2 : 1;
        for (int p = 0; p < passes; ++p)
            for (std::size_t i = 0; i < x.size(); ++i) {
                y += a * (x[i] - y);
                // Only the last pass writes; writing in the first too would filter a loop twice.
                if (p == passes - 1) x[i] = float(y);
            }
    });
}

void highpass(Buffer& b, double hz) {
    double a = std::exp(-two_pi * hz / sample_rate);
    over_channels(b, [&](std::vector<float>& x) {
        double y = 0, prev = 0;
        int passes = b.wrap ? 2 : 1;
        for (int p = 0; p < passes; ++p)
            for (std::size_t i = 0; i < x.size(); ++i) {
                double v = x[i];
                y = a * (y + v - prev);
                // Keeps the unfiltered input, as x[i] may be overwritten next.
                prev = v;
                if (p == passes - 1) x[i] = float(y);
            }
    });
}

void reverb(Buffer& b, double mix, double size) {
    // Four combs and two all-passes per channel (a small Schroeder room), the
    // right channel a little longer for width.
    static const int combs[4] = {1116, 1188, 1277, 1356};
    static const int alls[2] = {556, 441};
    // Feedback stays between 0.7 and 0.95, below 1, so the combs die away.
    double fb = 0.7 + 0.25 * std::clamp(size, 0.0, 1.0);
    for (int c = 0; c < 2; ++c) {
        std::vector<float>& x = c ? b.r : b.l;
        std::size_t n = x.size();
        std::vector<float> wet(n, 0.f);
        int passes = b.wrap ? 2 : 1;
        for (int k = 0; k < 4; ++k) {
            std::vector<float> line(std::size_t(combs[k] + c * 23), 0.f);
            std::size_t pos = 0;
            float damp = 0;
            for (int p = 0; p < passes; ++p)
                for (std::size_t i = 0; i < n; ++i) {
                    float out = line[pos];
                    // Smoothing inside the loop makes high frequencies fade sooner than low ones.
                    damp = out * 0.6f + damp * 0.4f;
                    line[pos] = x[i] + damp * float(fb);
                    pos = (pos + 1) % line.size();
                    if (p == passes - 1) wet[i] += out * 0.25f;
                }
        }
        // The all-passes run in series, each reworking wet in place.
        for (int k = 0; k < 2; ++k) {
            std::vector<float> line(std::size_t(alls[k] + c * 17), 0.f);
            std::size_t pos = 0;
            for (int p = 0; p < passes; ++p)
                for (std::size_t i = 0; i < n; ++i) {
                    float in = wet[i];
                    float buf = line[pos];
                    float out = -in + buf;
                    line[pos] = in + buf * 0.5f;
                    pos = (pos + 1) % line.size();
                    if (p == passes - 1) wet[i] = out; // the first pass only warms the line
                }
        }
        // The dry signal never drops below half for mix up to 1: mix 0.4 gives 0.8 dry and 0.4
        // wet.
        for (std::size_t i = 0; i < n; ++i) x[i] = float(x[i] * (1 - mix * 0.5) + wet[i] * mix);
    }
}

Pcm finish(Buffer& b, double peak) {
    // The tiny floor keeps a silent buffer from dividing by zero.
    float m = 1e-9f;
    for (std::size_t i = 0; i < b.size(); ++i)
        m = std::max({m, std::abs(b.l[i]), std::abs(b.r[i])});
    double k = peak / m;
    // A loop gets no fade, which would be heard as a dip at the seam. The quarter limit below
    // stops the two fades overlapping, and under four frames there is none.
    if (!b.wrap) {
        // A few milliseconds of fade at each end.
        std::size_t f = std::min<std::size_t>(b.size() / 4, 132);
        for (std::size_t i = 0; i < f; ++i) {
            float g = float(i) / float(f);
            b.l[i] *= g;
            b.r[i] *= g;
            b.l[b.size() - 1 - i] *= g;
            b.r[b.size() - 1 - i] *= g;
        }
    }
    Pcm out;
    out.samples.resize(b.size() * 2);
    for (std::size_t i = 0; i < b.size(); ++i) {
        // Clamped before conversion, so a peak above 1 clips instead of overflowing 16 bits.
        out.samples[i * 2] = std::int16_t(std::lround(std::clamp(b.l[i] * k, -1.0, 1.0) * 32767));
        out.samples[i * 2 + 1] =
            std::int16_t(std::lround(std::clamp(b.r[i] * k, -1.0, 1.0) * 32767));
    }
    return out;
}

// Note 69 is 440 Hz and 12 steps double it, so 60 is about 261.6.
double note_hz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

} // namespace fx::synth
