/*
 * Keeps books instead of making sound: each play joins a log that take_plays hands over and
 * empties, while looping names also stay in a map, which answers playing and gain.
 */
#include "platform/headless/headless.h"

namespace headless {

void RecordingAudio::play(const std::string& name, bool loop, double gain, double pitch) {
    plays_.push_back(SoundPlay{name, gain, pitch, loop});
    if (loop) looping_[name] = gain;
}

void RecordingAudio::stop(const std::string& name) {
    looping_.erase(name);
}

bool RecordingAudio::playing(const std::string& name) const {
    // One-shot sounds are over at once headless; looping ones play until stopped.
    return looping_.count(name) != 0;
}

// Names not looping are ignored, and the duration is unused, so a new gain holds at once.
void RecordingAudio::set_gain(const std::string& name, double gain, int) {
    auto it = looping_.find(name);
    if (it != looping_.end()) it->second = gain;
}

double RecordingAudio::gain(const std::string& name) const {
    auto it = looping_.find(name);
    return it == looping_.end() ? 0 : it->second;
}

std::vector<SoundPlay> RecordingAudio::take_plays() {
    std::vector<SoundPlay> out;
    out.swap(plays_);
    return out;
}

} // namespace headless
