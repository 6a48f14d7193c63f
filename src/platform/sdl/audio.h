#pragma once
// Sound and music on SDL2_mixer. The sounds are synthesised in a background
// thread at start-up (or read back from the cache folder), short sounds
// first; a sound asked for before it is ready is skipped, a music track
// starts as soon as it is ready. Pitch is played by resampling, kept per
// pitch step. Without an audio device everything still answers as if
// playing, silently.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio.h"
#include "fx/sound_bank.h"

struct Mix_Chunk;

namespace sdl {

// The one line the game prints on standard error when it plays without
// sound, given why the device could not be opened.
std::string no_sound_message(const std::string& why);

// The folder rendered samples are kept in ($XDG_CACHE_HOME/deckwood or
// ~/.cache/deckwood), "" when there is none.
std::string sound_cache_dir();

class Audio : public eng::Audio {
  public:
    // Renders every sound of the bank, or only the named ones (tests).
    explicit Audio(std::vector<std::string> only = {});
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    void play(const std::string& name, bool loop, double gain, double pitch) override;
    void stop(const std::string& name) override;
    bool playing(const std::string& name) const override;
    void set_gain(const std::string& name, double gain, int ms) override;
    double gain(const std::string& name) const override;
    void set_master(double gain) override;
    void stop_all() override;

    // Once a frame: takes in newly rendered sounds, starts waiting music,
    // moves fades along.
    void update();
    bool device_open() const { return open_; }
    // Why no device could be opened ("" when one is open).
    const std::string& device_error() const { return device_error_; }
    // Seconds until every sound was ready (0 while still rendering).
    double ready_seconds() const { return ready_s_.load(); }

  private:
    struct Sound {
        fx::Pcm pcm;
        std::map<int, Mix_Chunk*> chunks; // by pitch step
    };
    struct Voice {
        std::string name;
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
        bool loop = false;
        double gain = 1, from = 1, to = 1;
        std::uint32_t fade_start = 0, fade_ms = 0;
    };
    struct Pending {
        std::string name;
        double gain = 1, pitch = 1;
    };
    Mix_Chunk* chunk(const std::string& name, double pitch);
    void apply_volume(const Voice& v) const;
    void start(const std::string& name, bool loop, double gain, double pitch);
    void render_all();

    bool open_ = false;
    bool audio_up_ = false; // SDL's sound system is up though no device opened
    std::string device_error_;
    double master_ = 1;
    std::vector<std::string> names_; // what the worker renders
    std::map<std::string, Sound> sounds_;
    std::vector<Voice> voices_;
    std::vector<Pending> waiting_music_;
    // Loops that play with no device, so the game sees what it expects.
    std::map<std::string, double> silent_loops_;

    std::mutex mu_;
    std::vector<std::pair<std::string, fx::Pcm>> rendered_; // handed over by the thread
    std::thread worker_;
    std::atomic<bool> quit_{false};
    std::atomic<double> ready_s_{0};
};

} // namespace sdl
