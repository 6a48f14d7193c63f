/*
 * Plays the game's sounds on mixer channels. Helper threads load or render samples and pass them
 * through `rendered_` under `mu_`; update() moves them into `sounds_`, which the calling thread
 * keeps to itself. From there play() leads through start() and chunk() to a channel, and a Voice
 * notes which chunk that channel was given. A loop asked for too early waits in `waiting_music_`
 * until update() finds its samples. With no device open, loops are just names and gains in
 * `silent_loops_`.
 */
#include "platform/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/ini.h"

namespace sdl {

namespace {

constexpr int pitch_steps = 40; // pitch is played in steps of 1/40

std::string cache_file(const std::string& dir, const std::string& name) {
    return dir + "/" + name + ".pcm";
}

// A cached sound: "DWPCM" + version byte + frame count (4 bytes) + samples.
bool load_cached(const std::string& dir, const std::string& name, fx::Pcm& out) {
    if (dir.empty()) return false;
    std::string data = eng::read_file(cache_file(dir, name), 64u << 20);
    if (data.size() < 10 || data.compare(0, 5, "DWPCM") != 0 ||
        data[5] != char(fx::sound_bank_version & 0x7F))
        return false;
    // Copied with memcpy because offset 6 is not aligned for a 32-bit read. A frame is two 16-bit
    // samples, 4 bytes, so 100 frames need a file of exactly 10 + 400 = 410 bytes; a cut or
    // overlong file is refused and the sound is rendered anew.
    std::uint32_t frames = 0;
    std::memcpy(&frames, data.data() + 6, 4);
    if (frames == 0 || data.size() != 10 + std::size_t(frames) * 4) return false;
    out.samples.resize(std::size_t(frames) * 2);
    std::memcpy(out.samples.data(), data.data() + 10, std::size_t(frames) * 4);
    return true;
}

void save_cached(const std::string& dir, const std::string& name, const fx::Pcm& pcm) {
    if (dir.empty() || pcm.frames() == 0) return;
    std::string data = "DWPCM";
    data += char(fx::sound_bank_version & 0x7F);
    std::uint32_t frames = std::uint32_t(pcm.frames());
    data.append(reinterpret_cast<const char*>(&frames), 4);
    data.append(reinterpret_cast<const char*>(pcm.samples.data()), pcm.samples.size() * 2);
    eng::write_file_atomic(cache_file(dir, name), data);
}

// Resamples stereo samples to play `pitch` times faster (linear interpolation).
std::vector<std::int16_t> resample(const std::vector<std::int16_t>& in, double pitch) {
    std::size_t frames = in.size() / 2;
    // Pitch 2 turns 1000 frames into 500, pitch 0.5 into 2000. The input must hold at least one
    // frame, or `frames - 1` below would wrap around; chunk() checks for that.
    std::size_t out_frames = std::max<std::size_t>(1, std::size_t(double(frames) / pitch));
    std::vector<std::int16_t> out(out_frames * 2);
    for (std::size_t i = 0; i < out_frames; ++i) {
        // Output frame 3 at pitch 1.5 reads position 4.5, halfway between input frames 4 and 5. At
        // the end both indexes stay on the last frame.
        double pos = double(i) * pitch;
        std::size_t a = std::min(frames - 1, std::size_t(pos));
        std::size_t b = std::min(frames - 1, a + 1);
        double t = pos - double(a);
        for (int c = 0; c < 2; ++c)
            out[i * 2 + std::size_t(c)] = std::int16_t(
                std::lround(in[a * 2 + std::size_t(c)] * (1 - t) + in[b * 2 + std::size_t(c)] * t));
    }
    return out;
}

// The ALSA library prints its own complaints to standard error while SDL
// looks for a sound device, several lines of them on a machine with no sound
// card. The game says in one line of its own when it plays without sound, so
// ALSA's error printer is silenced before SDL opens the device. SDL loads the
// library itself; here it is only looked up, and nothing happens without it.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void alsa_quiet(const char*, int, const char*, int, const char*, ...) {}

void silence_alsa_messages() {
    // Loads in one process share one copy of a library, so a handler set here is still in place
    // when SDL uses it. Where the library isn't installed, dlopen returns null and nothing is
    // changed.
    void* lib = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!lib) return;
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler")))
        set(alsa_quiet);
    // The library stays loaded: SDL uses it, and the handler must outlive it.
}

} // namespace

std::string sound_cache_dir() {
    std::string base;
    if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x == '/')
        base = x;
    else if (const char* h = std::getenv("HOME"); h && *h)
        base = std::string(h) + "/.cache";
    else
        return "";
    std::string dir = base + "/deckwood/sounds-v" + std::to_string(fx::sound_bank_version);
    return eng::make_dirs(dir) ? dir : "";
}

std::string no_sound_message(const std::string& why) {
    std::string line = "deckwood: no sound device (" + why + "); playing without sound";
    // One plain line, whatever the driver's message holds.
    for (char& c : line)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return line;
}

// The first step to fail leaves its reason in `device_error_` with `open_` false, and the object
// stays usable. ALSA has to be silenced before SDL_InitSubSystem, which already looks for devices.
// The thread starts last, when the members it reads are set.
Audio::Audio(std::vector<std::string> only)
    : names_(only.empty() ? fx::sound_names() : std::move(only)) {
    silence_alsa_messages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        device_error_ = SDL_GetError();
    } else if (Mix_OpenAudio(fx::sample_rate, AUDIO_S16SYS, 2, 1024) != 0) {
        device_error_ = Mix_GetError();
        // SDL's sound system stays up until the game closes: closing it waits
        // for its device watcher to wake (a tenth of a second with ALSA),
        // which would hold up the first frame.
        audio_up_ = true;
    } else {
        open_ = true;
        Mix_AllocateChannels(32);
    }
    if (!open_ && device_error_.empty()) device_error_ = "unknown error";
    if (open_) worker_ = std::thread([this] { render_all(); });
}

Audio::~Audio() {
    // The threads must end before anything else goes, as they write to `rendered_`. They look at
    // `quit_` between sounds, so closing may wait for one being rendered.
    quit_ = true;
    if (worker_.joinable()) worker_.join();
    if (open_) {
        // Channels are stopped before their chunks are freed. An unpitched chunk borrows its
        // samples from `sounds_`, which are released later with the members.
        Mix_HaltChannel(-1);
        for (auto& [n, s] : sounds_)
            for (auto& [k, c] : s.chunks) Mix_FreeChunk(c);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else if (audio_up_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void Audio::render_all() {
    auto t0 = std::chrono::steady_clock::now();
    std::string dir = sound_cache_dir();
    const auto& names = names_;
    // `next` hands out each index once, so no two threads take the same one. Rendering and file
    // work happen outside the lock, which is held just for the append, so update() is hardly kept
    // waiting.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; !quit_ && (i = next++) < names.size();) {
            fx::Pcm pcm;
            if (!load_cached(dir, names[i], pcm)) {
                if (!fx::render_sound(names[i], pcm)) continue;
                save_cached(dir, names[i], pcm);
            }
            std::lock_guard<std::mutex> lock(mu_);
            rendered_.emplace_back(names[i], std::move(pcm));
        }
    };
    // Half the processors, from 1 to 4: 6 give 3 threads, 16 give 4, and an unknown count (0)
    // gives 1. The calling thread is one of them, hence the loop from 1.
    unsigned n = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    std::vector<std::thread> helpers;
    for (unsigned k = 1; k < n; ++k) helpers.emplace_back(work);
    work();
    for (auto& t : helpers) t.join();
    ready_s_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Finds or builds the playable form of a sound at one pitch step. The result is kept in `chunks`
// until the destructor, a failed one as null, so the work is done once per step.
Mix_Chunk* Audio::chunk(const std::string& name, double pitch) {
    auto it = sounds_.find(name);
    if (it == sounds_.end() || it->second.pcm.samples.empty()) return nullptr;
    // Pitch 1.01 gives 40.4, rounded to step 40, the original samples; 1.02 gives 40.8, step 41,
    // played at 41/40 = 1.025. The limits are steps 5 and 160, an eighth and four times the speed.
    int step = std::clamp(int(std::lround(pitch * pitch_steps)), pitch_steps / 8, pitch_steps * 4);
    auto c = it->second.chunks.find(step);
    if (c != it->second.chunks.end()) return c->second;
    Mix_Chunk* ch = nullptr;
    if (step == pitch_steps) {
        // Points straight at the samples in `sounds_`, so that vector must not be resized or
        // replaced while the chunk exists. Mix_FreeChunk leaves the buffer alone, because
        // `allocated` is 0 here.
        ch = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(it->second.pcm.samples.data()),
                               Uint32(it->second.pcm.samples.size() * 2));
    } else {
        auto pcm = resample(it->second.pcm.samples, double(step) / pitch_steps);
        // The mixer owns a copy it frees with the chunk.
        Uint8* buf = static_cast<Uint8*>(SDL_malloc(pcm.size() * 2));
        if (buf) {
            std::memcpy(buf, pcm.data(), pcm.size() * 2);
            ch = Mix_QuickLoad_RAW(buf, Uint32(pcm.size() * 2));
            if (ch)
                ch->allocated = 1;
            else
                SDL_free(buf);
        }
    }
    it->second.chunks[step] = ch;
    return ch;
}

void Audio::apply_volume(const Voice& v) const {
    if (v.channel >= 0)
        Mix_Volume(v.channel,
                   int(std::lround(std::clamp(v.gain * master_, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

void Audio::start(const std::string& name, bool loop, double gain, double pitch) {
    Mix_Chunk* c = chunk(name, pitch);
    if (!c) return;
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0) return;
    // The mixer picked a free channel, so an older voice still noted on it has ended. Left in the
    // list, it would send its volume and fades to the new sound's channel.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [ch](const Voice& v) { return v.channel == ch; }),
                  voices_.end());
    Voice v;
    v.name = name;
    v.channel = ch;
    v.chunk = c;
    v.loop = loop;
    v.gain = v.from = v.to = std::clamp(gain, 0.0, 1.0);
    apply_volume(v);
    voices_.push_back(v);
}

void Audio::play(const std::string& name, bool loop, double gain, double pitch) {
    if (!open_) {
        if (loop) silent_loops_[name] = gain;
        return;
    }
    if (!(pitch > 0)) pitch = 1;
    if (!sounds_.count(name)) {
        // Not rendered yet: music waits for it, a short sound is skipped.
        if (loop) {
            waiting_music_.erase(std::remove_if(waiting_music_.begin(), waiting_music_.end(),
                                                [&](const Pending& p) { return p.name == name; }),
                                 waiting_music_.end());
            waiting_music_.push_back(Pending{name, gain, pitch});
        }
        return;
    }
    start(name, loop, gain, pitch);
}

void Audio::stop(const std::string& name) {
    silent_loops_.erase(name);
    waiting_music_.erase(std::remove_if(waiting_music_.begin(), waiting_music_.end(),
                                        [&](const Pending& p) { return p.name == name; }),
                         waiting_music_.end());
    if (!open_) return;
    // Ended voices stay listed until the next update(), and their channel may have gone to another
    // sound by then. Comparing chunks keeps stop() from silencing that one.
    for (auto& v : voices_)
        if (v.name == name && Mix_GetChunk(v.channel) == v.chunk) Mix_HaltChannel(v.channel);
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [&](const Voice& v) { return v.name == name; }),
                  voices_.end());
}

bool Audio::playing(const std::string& name) const {
    if (!open_) return silent_loops_.count(name) != 0;
    for (const auto& p : waiting_music_)
        if (p.name == name) return true;
    for (const auto& v : voices_)
        if (v.name == name && Mix_Playing(v.channel) && Mix_GetChunk(v.channel) == v.chunk)
            return true;
    return false;
}

void Audio::set_gain(const std::string& name, double gain, int ms) {
    gain = std::clamp(gain, 0.0, 1.0);
    if (!open_) {
        if (auto it = silent_loops_.find(name); it != silent_loops_.end()) it->second = gain;
        return;
    }
    for (auto& p : waiting_music_)
        if (p.name == name) p.gain = gain;
    std::uint32_t now = SDL_GetTicks();
    for (auto& v : voices_) {
        if (v.name != name) continue;
        // The fade sets out from the gain reached so far, so one started in the middle of another
        // goes on without a jump.
        v.from = v.gain;
        v.to = gain;
        v.fade_start = now;
        v.fade_ms = std::uint32_t(std::max(0, ms));
        if (ms <= 0) {
            v.gain = gain;
            apply_volume(v);
        }
    }
}

double Audio::gain(const std::string& name) const {
    if (!open_) {
        auto it = silent_loops_.find(name);
        return it == silent_loops_.end() ? 0 : it->second;
    }
    for (const auto& p : waiting_music_)
        if (p.name == name) return p.gain;
    for (const auto& v : voices_)
        if (v.name == name) return v.gain;
    return 0;
}

void Audio::set_master(double gain) {
    master_ = std::clamp(gain, 0.0, 1.0);
    for (const auto& v : voices_) apply_volume(v);
}

void Audio::stop_all() {
    silent_loops_.clear();
    waiting_music_.clear();
    if (open_) Mix_HaltChannel(-1);
    voices_.clear();
}

void Audio::update() {
    if (!open_) return;
    {
        std::lock_guard<std::mutex> lock(mu_);
        for (auto& [name, pcm] : rendered_) sounds_[name].pcm = std::move(pcm);
        rendered_.clear();
    }
    for (std::size_t i = 0; i < waiting_music_.size();) {
        if (sounds_.count(waiting_music_[i].name)) {
            Pending p = waiting_music_[i];
            waiting_music_.erase(waiting_music_.begin() + std::ptrdiff_t(i));
            start(p.name, true, p.gain, p.pitch);
        } else {
            ++i;
        }
    }
    std::uint32_t now = SDL_GetTicks();
    for (auto& v : voices_) {
        if (v.fade_ms == 0 || v.gain == v.to) continue;
        // Unsigned subtraction stays right when the tick counter wraps. A fade from 1 to 0 over
        // 500 ms has t = 0.25 after 125 ms, so the gain is 0.75.
        double t = std::clamp(double(now - v.fade_start) / v.fade_ms, 0.0, 1.0);
        v.gain = v.from + (v.to - v.from) * t;
        apply_volume(v);
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) {
                                     return !Mix_Playing(v.channel) ||
                                            Mix_GetChunk(v.channel) != v.chunk;
                                 }),
                  voices_.end());
}

} // namespace sdl
