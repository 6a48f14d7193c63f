#pragma once
// Sound and music playback by name ("s_card", "m_play"). Gains are 0..1,
// pitch 1 is the recorded speed. Music tracks are sounds that loop.
#include <string>

namespace eng {

class Audio {
  public:
    virtual ~Audio() = default;
    virtual void play(const std::string& name, bool loop, double gain, double pitch) = 0;
    virtual void stop(const std::string& name) = 0;
    virtual bool playing(const std::string& name) const = 0;
    // Gain of every playing voice of that sound, reached over ms milliseconds.
    virtual void set_gain(const std::string& name, double gain, int ms) = 0;
    virtual double gain(const std::string& name) const = 0;
    virtual void set_master(double gain) = 0;
    virtual void stop_all() = 0;
};

} // namespace eng
