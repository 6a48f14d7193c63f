#pragma once
// The headless platform: no window and no audio device. It records every
// sound played and every music change so tests and the driver can see them.
#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/device.h"

namespace headless {

struct SoundPlay {
    std::string name;
    double gain = 1, pitch = 1;
    bool loop = false;
};

class RecordingAudio : public eng::Audio {
  public:
    void play(const std::string& name, bool loop, double gain, double pitch) override;
    void stop(const std::string& name) override;
    bool playing(const std::string& name) const override;
    void set_gain(const std::string& name, double gain, int ms) override;
    double gain(const std::string& name) const override;
    void set_master(double gain) override { master = gain; }
    void stop_all() override { looping_.clear(); }
    // Sounds started since the last take, in order.
    std::vector<SoundPlay> take_plays();
    double master = 1;

  private:
    std::vector<SoundPlay> plays_;
    std::map<std::string, double> looping_; // looping sounds (music) and their gains
};

class FixedDevice : public eng::Device {
  public:
    std::string lang = "en";
    eng::ClockTime time;
    double area_w = 960, area_h = 1280;
    std::vector<std::string> opened_urls;
    bool is_online = false;
    bool is_android = false;

    std::string language() const override { return lang; }
    eng::ClockTime clock() const override { return time; }
    void display_area(double& w, double& h) const override {
        w = area_w;
        h = area_h;
    }
    void fit_canvas(double w, double h, double ww, double wh, bool) override {
        surface_w = w;
        surface_h = h;
        window_w = ww;
        window_h = wh;
    }
    void open_url(const std::string& url) override { opened_urls.push_back(url); }
    bool online() const override { return is_online; }
    bool android() const override { return is_android; }
    // A window that can fill the screen, for the options' tests.
    bool windowed = false, is_fullscreen = false;
    bool can_fullscreen() const override { return windowed; }
    bool fullscreen() const override { return is_fullscreen; }
    void set_fullscreen(bool on) override { is_fullscreen = on; }
    double surface_w = 960, surface_h = 1280, window_w = 960, window_h = 1280;
};

} // namespace headless
