#pragma once
// The game's window: a resizable SDL window whose renderer (GPU, or software
// when there is none) shows the canvas fitted with its aspect kept, with
// dark bars around it. Mouse and touch drive the pointer; F11 toggles
// fullscreen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/device.h"
#include "platform/sdl/gamepad.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace sdl {

// Why the game must not open its window, "" when it may. Without a display
// (neither DISPLAY nor WAYLAND_DISPLAY set, as over a plain remote shell) SDL
// would quietly pick an invisible driver and the game would run with nothing
// on screen; a video driver the user chose (SDL_VIDEODRIVER) is always
// honoured. `chosen` is the driver SDL started with, null before it started.
std::string display_problem(const char* asked_driver, const char* display,
                            const char* wayland_display, const char* chosen = nullptr);

// Whether SDL's own software renderer should draw instead of the renderer
// SDL chose: an OpenGL renderer that runs on the CPU (Mesa's llvmpipe,
// softpipe or swrast, as in virtual machines, remote desktops and Xvfb) costs
// this game's frames several times more CPU than SDL's software renderer
// (blended full-window layers are its slowest case), for the same picture.
// Setting SDL_RENDER_DRIVER always keeps the driver asked for.
bool prefer_software_renderer(const std::string& renderer, const std::string& gl_renderer);

// Whether an X display with these extensions can only run OpenGL on the CPU:
// without DRI3 or DRI2 (Mesa's ways to a graphics card) or NVIDIA's own GLX,
// as under Xvfb, VNC or a remote X connection, Mesa falls back to llvmpipe.
// This tells it before any OpenGL context is made; a display that has one
// of them is checked by the renderer's name once it is made.
bool x11_opengl_on_cpu(const std::vector<std::string>& extensions);

// A screen's area in desktop points.
struct Area {
    int x = 0, y = 0, w = 0, h = 0;
};

// Where and how large the window opens, from the numbers an earlier start
// kept in permanent.ini.
struct WindowPlace {
    bool sized = false;  // else the first size that fits the desktop
    bool placed = false; // else centred
    int x = 0, y = 0, w = 0, h = 0;
};

// The kept numbers made safe: a missing, damaged or absurd size (not a
// number, smaller than the window's least size) gives no size, and one kept
// on a bigger screen shrinks to the display it opens on; a place counts only
// while the middle of the window's top edge lies on one of `displays` (a
// screen unplugged since would hide it).
WindowPlace kept_window_place(double w, double h, double x, double y,
                              const std::vector<Area>& displays);

class Window {
  public:
    // Opens the window; ok() tells whether it could.
    Window(const std::string& title, const std::string& data_dir);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    bool ok() const { return canvas_ != nullptr; }
    const std::string& error() const { return error_; }

    Canvas& canvas() { return *canvas_; }
    Device& device() { return device_; }
    // Feeds the events since the last call to the input; false once the
    // window has been closed.
    bool pump(eng::Input& in);
    // Before the game draws: the canvas is fitted in the window.
    void begin_draw();
    // After: the frame is shown.
    void present();
    // The frame drawn so far, as a PNG (before present()); false when it cannot.
    bool save_png(const std::string& file);
    void toggle_fullscreen();
    void set_fullscreen(bool on);
    // The window's size and place in points while it is not filling the
    // screen (size 0 when it is).
    void window_size(int& w, int& h) const;
    void window_position(int& x, int& y) const;
    // The areas of the desktop's displays.
    std::vector<Area> displays() const;
    // Opens at a size and place kept from an earlier start.
    void restore(const WindowPlace& p);
    // The window's icon, from 8-bit RGBA pixels.
    void set_icon(const std::vector<std::uint8_t>& rgba, int w, int h);
    bool software() const { return software_; }

  private:
    void update_area();
    bool to_canvas(double wx, double wy, double& cx, double& cy) const;

    SDL_Window* win_ = nullptr;
    SDL_Renderer* ren_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
    Device device_;
    std::unique_ptr<Gamepads> pads_;
    std::string error_;
    bool software_ = false;
    // Where the surface was last shown, in window pixels.
    double shown_x_ = 0, shown_y_ = 0, shown_w_ = 960, shown_h_ = 1280;
    double pixel_ratio_ = 1; // drawable pixels per window point
    // A kept place is asked for again once the window manager has framed the
    // window (a place asked for before that can land a title bar's height off).
    // Opened filling the screen, the check waits until the window is back.
    int place_check_ = 0, want_x_ = 0, want_y_ = 0;
    bool place_when_windowed_ = false;
};

} // namespace sdl
