#pragma once
// The desktop's facts for the window game: the language from the locale,
// the local clock, the window's usable area, and web links opened with
// xdg-open (started directly with its arguments, never through a shell).
#include <functional>
#include <string>

#include "engine/device.h"

namespace sdl {

// "es_ES.UTF-8" -> "es"; "C", "POSIX" and anything unreadable -> "en".
std::string language_from_locale(const std::string& locale);
// The locale that decides the messages' language (LC_ALL, LC_MESSAGES, LANG).
std::string desktop_locale();
// Only plain web addresses are handed to the opener.
bool openable_url(const std::string& url);
// Whether a routing table (the text of /proc/net/route) has a default route
// through an interface other than the loopback: the desktop's sign that it
// is online, read without sending anything.
bool has_default_route(const std::string& route_table);

class Device : public eng::Device {
  public:
    std::string language() const override;
    eng::ClockTime clock() const override;
    void display_area(double& w, double& h) const override;
    void fit_canvas(double w, double h, double ww, double wh, bool centre) override;
    void open_url(const std::string& url) override;
    bool online() const override;
    bool can_fullscreen() const override { return bool(fullscreen_hook); }
    bool fullscreen() const override { return is_fullscreen; }
    void set_fullscreen(bool on) override {
        if (fullscreen_hook) fullscreen_hook(on);
    }
    // Set by the window: whether it fills the screen, and how to change that.
    bool is_fullscreen = false;
    std::function<void(bool)> fullscreen_hook;

    // Set by the window every frame: its drawable size.
    double area_w = 960, area_h = 1280;
    // What the game asked for: the drawing surface and the window area.
    double surface_w = 960, surface_h = 1280, window_w = 960, window_h = 1280;
    bool centred = true;
};

} // namespace sdl
