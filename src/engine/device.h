#pragma once
// Facts about the machine the game runs on, and the few things it asks of it.
#include <string>

namespace eng {

struct ClockTime {
    int hour = 12, minute = 0, day = 1;
};

class Device {
  public:
    virtual ~Device() = default;
    // Two-letter language code of the desktop ("en", "es", ...).
    virtual std::string language() const = 0;
    virtual ClockTime clock() const = 0;
    virtual bool android() const { return false; }
    virtual bool online() const { return false; }
    // The area the canvas may use, in window pixels.
    virtual void display_area(double& w, double& h) const = 0;
    // Resizes the drawing surface to w x h canvas pixels shown in a window of
    // ww x wh pixels, centred when asked.
    virtual void fit_canvas(double w, double h, double ww, double wh, bool centre) = 0;
    // Opens a web address with the desktop's opener, never through a shell.
    virtual void open_url(const std::string& url) = 0;
    // A desktop window can fill the screen; phones and the headless game cannot.
    virtual bool can_fullscreen() const { return false; }
    virtual bool fullscreen() const { return false; }
    virtual void set_fullscreen(bool) {}
};

} // namespace eng
