/*
 * Runs the game's window: it picks a renderer, turns SDL events into canvas input and fits the 960
 * x 1280 canvas into the window. The constructor stops at the first failure with error_ set,
 * leaving the later members unmade. After that pump() feeds input, begin_draw() works out where
 * the canvas is shown, and present() shows the frame. begin_draw() and to_canvas() share the shown
 * rectangle, so pointer positions match the last frame laid out. Window places are checked by
 * kept_window_place, applied by restore() and confirmed some pumps later.
 */
#include "platform/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>
#ifdef DECKWOOD_HAVE_X11
#include <X11/Xlib.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace sdl {

namespace {

// Maps by keycode, so letters follow the keyboard layout. Keypad digits and Enter count as the
// main ones, and Delete as backspace. `out` is untouched when the result is false.
bool key_of(SDL_Keycode k, eng::Key& out) {
    switch (k) {
    case SDLK_LEFT:
        out = eng::Key::left;
        return true;
    case SDLK_RIGHT:
        out = eng::Key::right;
        return true;
    case SDLK_UP:
        out = eng::Key::up;
        return true;
    case SDLK_DOWN:
        out = eng::Key::down;
        return true;
    case SDLK_SPACE:
        out = eng::Key::space;
        return true;
    case SDLK_r:
        out = eng::Key::r;
        return true;
    case SDLK_y:
        out = eng::Key::y;
        return true;
    case SDLK_u:
        out = eng::Key::u;
        return true;
    case SDLK_i:
        out = eng::Key::i;
        return true;
    case SDLK_o:
        out = eng::Key::o;
        return true;
    case SDLK_ESCAPE:
        out = eng::Key::escape;
        return true;
    case SDLK_F11:
        out = eng::Key::f11;
        return true;
    case SDLK_w:
        out = eng::Key::w;
        return true;
    case SDLK_a:
        out = eng::Key::a;
        return true;
    case SDLK_s:
        out = eng::Key::s;
        return true;
    case SDLK_d:
        out = eng::Key::d;
        return true;
    case SDLK_f:
        out = eng::Key::f;
        return true;
    case SDLK_TAB:
        out = eng::Key::tab;
        return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        out = eng::Key::enter;
        return true;
    case SDLK_1:
    case SDLK_KP_1:
        out = eng::Key::k1;
        return true;
    case SDLK_2:
    case SDLK_KP_2:
        out = eng::Key::k2;
        return true;
    case SDLK_3:
    case SDLK_KP_3:
        out = eng::Key::k3;
        return true;
    case SDLK_0:
    case SDLK_KP_0:
        out = eng::Key::k0;
        return true;
    case SDLK_4:
    case SDLK_KP_4:
        out = eng::Key::k4;
        return true;
    case SDLK_5:
    case SDLK_KP_5:
        out = eng::Key::k5;
        return true;
    case SDLK_6:
    case SDLK_KP_6:
        out = eng::Key::k6;
        return true;
    case SDLK_7:
    case SDLK_KP_7:
        out = eng::Key::k7;
        return true;
    case SDLK_8:
    case SDLK_KP_8:
        out = eng::Key::k8;
        return true;
    case SDLK_9:
    case SDLK_KP_9:
        out = eng::Key::k9;
        return true;
    case SDLK_BACKSPACE:
    case SDLK_DELETE:
        out = eng::Key::backspace;
        return true;
    default:
        return false;
    }
}

// An environment variable that is present but empty counts as not set.
bool set(const char* v) {
    return v && *v;
}

} // namespace

// The prefix test takes in "opengl" and "opengles2" alike. A driver name such as "llvmpipe (LLVM)"
// gives true; an empty one, when the driver could not be asked, gives false and the renderer is
// kept.
bool prefer_software_renderer(const std::string& renderer, const std::string& gl_renderer) {
    if (renderer.rfind("opengl", 0) != 0) return false;
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (gl_renderer.find(cpu) != std::string::npos) return true;
    return false;
}

// Any one of these extensions is taken as a sign of OpenGL on the graphics card. An empty list
// gives true, so the caller must first rule out that the extensions are simply unknown.
bool x11_opengl_on_cpu(const std::vector<std::string>& extensions) {
    for (const std::string& e : extensions)
        if (e == "DRI3" || e == "DRI2" || e == "NV-GLX") return false;
    return true;
}

namespace {

// The X display's extensions, or nothing when the window is not on X.
std::vector<std::string> x11_extensions(SDL_Window* w) {
    std::vector<std::string> out;
#ifdef DECKWOOD_HAVE_X11
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the struct, so it has to be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return out;
    int n = 0;
    if (char** names = XListExtensions(info.info.x11.display, &n)) {
        // The names are copied into strings because the X list is freed just after.
        for (int i = 0; i < n; ++i) out.emplace_back(names[i]);
        XFreeExtensionList(names);
    }
#else
    (void)w;
#endif
    return out;
}

} // namespace

// Asked twice at start: before SDL starts, with no chosen driver, to catch missing variables, and
// after, with the driver SDL took, to catch a display that cannot be opened. A driver the user
// asked for is accepted as it is, invisible ones included. An empty string means no problem.
std::string display_problem(const char* asked_driver, const char* display,
                            const char* wayland_display, const char* chosen) {
    if (set(asked_driver)) return "";
    if (!set(display) && !set(wayland_display))
        return "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start deckwood "
               "from a desktop session, or set SDL_VIDEODRIVER to choose a video driver";
    // A display is named but cannot be reached: SDL falls back to a driver
    // that shows nothing.
    if (chosen && (std::string(chosen) == "offscreen" || std::string(chosen) == "dummy"))
        return std::string("no display found (the display named by DISPLAY or WAYLAND_DISPLAY "
                           "cannot be opened; SDL chose its invisible '") +
               chosen + "' driver)";
    return "";
}

// Each failure returns with error_ filled in, and the order matters: video before the window, the
// window before the renderer, the renderer before the canvas.
Window::Window(const std::string& title, const std::string& data_dir) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    error_ = display_problem(asked, display, wayland);
    if (!error_.empty()) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = SDL_GetError();
        return;
    }
    error_ = display_problem(asked, display, wayland, SDL_GetCurrentVideoDriver());
    if (!error_.empty()) return;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Stops SDL from making mouse events out of touches; pump() handles fingers itself and would
    // otherwise see each tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    pads_ = std::make_unique<Gamepads>();
    device_.fullscreen_hook = [this](bool on) { set_fullscreen(on); };
    // A first size that fits the desktop: most of its height, the canvas's shape.
    int w = 720, h = 960;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 200) {
        // Nine tenths of the usable height, at most 1280: a height of 1040 gives 936 x 702 (height
        // by width). If the desktop cannot be measured or is 200 high or less, 720 x 960 stays.
        h = std::min(1280, int(usable.h * 0.9));
        w = h * 3 / 4;
    }
    win_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win_) {
        error_ = SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(win_, 240, 320);
    // On an X display that can only run OpenGL on the CPU the software
    // renderer is taken at once: making SDL's OpenGL renderer just to drop
    // it takes a quarter of a second there.
    bool cpu_gl = false;
    SDL_RendererInfo first{};
    // Driver 0 is the first in SDL's own list. The test is skipped when SDL_RENDER_DRIVER is set,
    // so the user's choice is not overruled.
    if (!set(std::getenv("SDL_RENDER_DRIVER")) && SDL_GetRenderDriverInfo(0, &first) == 0 &&
        first.name && std::string(first.name).rfind("opengl", 0) == 0) {
        std::vector<std::string> ext = x11_extensions(win_);
        // An empty list means the window is not on X or could not be asked, which says nothing
        // about OpenGL.
        cpu_gl = !ext.empty() && x11_opengl_on_cpu(ext);
    }
    if (!cpu_gl)
        ren_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (ren_ && !set(std::getenv("SDL_RENDER_DRIVER"))) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(ren_, &info);
        using GetString = const unsigned char* (*)(unsigned int);
        std::string gl;
        if (info.name && std::string(info.name).rfind("opengl", 0) == 0)
            if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
                if (const unsigned char* r = get(0x1F01 /* GL_RENDERER */))
                    gl = reinterpret_cast<const char*>(r);
        if (prefer_software_renderer(info.name ? info.name : "", gl)) {
            // A window can have only one renderer, so this one must go before the software
            // renderer is made below.
            SDL_DestroyRenderer(ren_);
            ren_ = nullptr;
        }
    }
    if (!ren_) {
        // SDL would show the software renderer's frames through an OpenGL
        // texture, which on a CPU OpenGL driver costs more than all the
        // drawing; the display's own shared-memory images cost little.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ren_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_SOFTWARE);
        software_ = true;
    }
    if (!ren_) {
        error_ = SDL_GetError();
        return;
    }
    canvas_ = std::make_unique<Canvas>(ren_, shared_fonts(data_dir));
    SDL_RendererInfo info{};
    // Asks the renderer itself instead of software_, since SDL_RENDER_DRIVER can make the first
    // attempt a software renderer too.
    if (SDL_GetRendererInfo(ren_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        canvas_->keep_stretched(true);
    // New pictures (a whole screen's at its first frame) are painted side by
    // side; a few threads are enough, the drawing thread helps as well.
    const unsigned cores = std::thread::hardware_concurrency();
    // One core is left to the drawing thread, within 1 to 3 threads: 2 cores give 1 and 16 give 3.
    // hardware_concurrency() may return 0 for unknown, which also gives 1.
    canvas_->paint_in_parallel(int(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 3u)));
    // Must come before fit_canvas, which is given the area measured here.
    update_area();
    // Until the game fits itself, the surface is the canvas shown whole.
    device_.fit_canvas(960, 1280, device_.area_w, device_.area_h, true);
}

Window::~Window() {
    // Pads and canvas go first, while SDL and the renderer they rely on still exist; then the
    // renderer, its window and last the subsystems.
    pads_.reset();
    canvas_.reset();
    if (ren_) SDL_DestroyRenderer(ren_);
    if (win_) SDL_DestroyWindow(win_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The renderer's output is in pixels but the window size is in screen units, and on a high-DPI
// display they differ: 1440 pixels over 720 units gives a ratio of 2. The area is kept at 1 or
// more, so later divisions and scales have something to work with.
void Window::update_area() {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(ren_, &ow, &oh);
    SDL_GetWindowSize(win_, &ww, &wh);
    device_.area_w = std::max(1, ow);
    device_.area_h = std::max(1, oh);
    pixel_ratio_ = ww > 0 ? double(ow) / ww : 1;
}

void Window::set_icon(const std::vector<std::uint8_t>& rgba, int w, int h) {
    // The product is taken in size_t so large sizes do not overflow int. A buffer that is too
    // short is refused, as SDL would read past its end.
    if (!win_ || w <= 0 || h <= 0 || rgba.size() < std::size_t(w) * std::size_t(h) * 4) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), w,
                                                        h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_SetWindowIcon(win_, s);
    // The surface only borrows the caller's pixels, and SDL keeps its own copy of the icon, so
    // both may go after this.
    SDL_FreeSurface(s);
}

void Window::toggle_fullscreen() {
    set_fullscreen(!(SDL_GetWindowFlags(win_) & SDL_WINDOW_FULLSCREEN_DESKTOP));
}

void Window::set_fullscreen(bool on) {
    if (!win_) return;
    SDL_SetWindowFullscreen(win_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Read back from the window rather than copied from `on`, since the switch can fail.
    device_.is_fullscreen = SDL_GetWindowFlags(win_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Carries out the move that pump() put off because the window was fullscreen, and starts a new
    // check of it.
    if (!device_.is_fullscreen && place_when_windowed_) {
        place_when_windowed_ = false;
        SDL_SetWindowPosition(win_, want_x_, want_y_);
        place_check_ = 10;
    }
}

void Window::window_size(int& w, int& h) const {
    // Fullscreen reports 0 x 0, so the size of the whole screen is not mistaken for a windowed
    // size.
    w = h = 0;
    if (win_ && !(SDL_GetWindowFlags(win_) & SDL_WINDOW_FULLSCREEN_DESKTOP))
        SDL_GetWindowSize(win_, &w, &h);
}

void Window::window_position(int& x, int& y) const {
    x = y = 0;
    if (win_ && !(SDL_GetWindowFlags(win_) & SDL_WINDOW_FULLSCREEN_DESKTOP))
        SDL_GetWindowPosition(win_, &x, &y);
}

std::vector<Area> Window::displays() const {
    std::vector<Area> out;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect r;
        // The usable area leaves out taskbars and the like; the full bounds serve when it is not
        // known. A display that gives neither is left out, so positions in the list need not be
        // SDL's display numbers.
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0)
            out.push_back({r.x, r.y, r.w, r.h});
    }
    return out;
}

// The size is set before the position, so centring works with the new size. A wanted position is
// remembered, and place_check_ has pump() compare it with the real one later, as a window manager
// may move the window after the request.
void Window::restore(const WindowPlace& p) {
    if (!win_) return;
    if (p.sized) SDL_SetWindowSize(win_, p.w, p.h);
    if (p.placed) {
        SDL_SetWindowPosition(win_, p.x, p.y);
        want_x_ = p.x;
        want_y_ = p.y;
        place_check_ = 10;
    } else if (p.sized)
        SDL_SetWindowPosition(win_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    update_area();
}

// Decides from stored numbers what may be restored. Size comes first: without a valid one the
// position is ignored too. A position that no longer fits leaves `placed` false, and restore()
// then centres the window.
WindowPlace kept_window_place(double w, double h, double x, double y,
                              const std::vector<Area>& displays) {
    WindowPlace p;
    // Far beyond any screen, and safe to turn into int.
    constexpr double most = 1e6;
    // Checks before the casts below, because turning NaN or a value too large for int into int is
    // undefined.
    auto sane = [&](double v, double lo) { return std::isfinite(v) && v >= lo && v <= most; };
    auto on = [](const Area& a, double px, double py) {
        return px >= a.x && px < double(a.x) + a.w && py >= a.y && py < double(a.y) + a.h;
    };
    const Area* home = displays.empty() ? nullptr : &displays[0];
    if (sane(w, 240) && sane(h, 320)) {
        p.sized = true;
        p.w = int(w);
        p.h = int(h);
    }
    // The absolute value lets negative positions through, as a display to the left of the main one
    // has them.
    if (p.sized && sane(std::abs(x), 0) && sane(std::abs(y), 0))
        for (const Area& a : displays)
            if (on(a, x + w / 2, y)) {
                p.placed = true;
                p.x = int(x);
                p.y = int(y);
                home = &a;
                break;
            }
    if (p.sized && home) {
        // A size kept from a bigger screen is fitted to this one.
        p.w = std::max(240, std::min(p.w, home->w));
        p.h = std::max(320, std::min(p.h, home->h));
    }
    return p;
}

// Undoes the placing of begin_draw(): with a ratio of 1 and the canvas shown 720 wide from x =
// 100, a click at 460 lands on 480. Points on the dark bars are not refused; they come out below 0
// or beyond 960 and 1280.
bool Window::to_canvas(double wx, double wy, double& cx, double& cy) const {
    double px = wx * pixel_ratio_, py = wy * pixel_ratio_;
    if (shown_w_ <= 0 || shown_h_ <= 0) return false;
    cx = (px - shown_x_) / shown_w_ * 960;
    cy = (py - shown_y_) / shown_h_ * 1280;
    return true;
}

bool Window::pump(eng::Input& in) {
    // Counts pumps, so the check comes at the tenth call after restore(). It makes one more
    // attempt and does not start another count, so it cannot fight the window manager for ever. In
    // fullscreen the move is left to set_fullscreen().
    if (place_check_ > 0 && --place_check_ == 0) {
        int x = 0, y = 0;
        window_position(x, y);
        if (SDL_GetWindowFlags(win_) & SDL_WINDOW_FULLSCREEN_DESKTOP)
            place_when_windowed_ = true;
        else if (x != want_x_ || y != want_y_)
            SDL_SetWindowPosition(win_, want_x_, want_y_);
    }
    SDL_Event e;
    bool open = true;
    double cx = 0, cy = 0;
    // Empties the whole queue even after a quit event, so the input that came with it is still
    // delivered.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESIZED)
                update_area();
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && to_canvas(e.motion.x, e.motion.y, cx, cy)) {
                in.pointer_move(cx, cy);
                in.player_pointer();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // The pointer moves before the button changes, so a press acts at the place of the
            // click and not at the last motion.
            if (to_canvas(e.button.x, e.button.y, cx, cy)) in.pointer_move(cx, cy);
            in.player_pointer();
            eng::Button b =
                e.button.button == SDL_BUTTON_RIGHT ? eng::Button::secondary : eng::Button::primary;
            // Other buttons still move the pointer, but press nothing.
            if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                in.button_down(b);
            else
                in.button_up(b);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // Notches away from the player are positive, whatever the desktop's
            // natural-scrolling setting flips.
            double n = e.wheel.y;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) n = -n;
            if (n != 0) in.wheel(n);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(win_, &ww, &wh);
            // Finger positions run from 0 to 1 across the window, so they are scaled to window
            // units first: 0.5 of 800 is 400.
            if (to_canvas(e.tfinger.x * ww, e.tfinger.y * wh, cx, cy)) in.pointer_move(cx, cy);
            in.player_pointer();
            if (e.type == SDL_FINGERDOWN) in.button_down(eng::Button::primary);
            if (e.type == SDL_FINGERUP) in.button_up(eng::Button::primary);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            eng::Key k;
            if (!key_of(e.key.keysym.sym, k)) break;
            if (e.type == SDL_KEYDOWN) {
                // Drops the system's key repeat, so a held key gives a single key_down until its
                // release.
                if (e.key.repeat) break;
                if (k == eng::Key::f11) toggle_fullscreen();
                in.key_down(k);
            } else {
                in.key_up(k);
            }
            break;
        }
        // Whatever no case above took may be a controller's event; the pads ignore the rest.
        default:
            if (pads_) pads_->handle(e, in);
            break;
        }
    }
    return open;
}

void Window::begin_draw() {
    // The canvas is drawn straight into the window, scaled by the canvas,
    // as large as the window allows with the canvas's shape, centred, over
    // dark bars. (Drawing it into a texture first and showing that costs a
    // whole extra pass over the window's pixels, which a software OpenGL
    // driver pays in full every frame.)
    double aw = device_.area_w, ah = device_.area_h;
    // The tighter side sets the scale. An area of 1920 x 1080 gives min(2, 0.84375), so the canvas
    // is shown 810 x 1080, and starts at x = 555 when centred.
    double s = std::min(aw / 960.0, ah / 1280.0);
    shown_w_ = std::floor(960 * s);
    shown_h_ = std::floor(1280 * s);
    shown_x_ = device_.centred ? std::floor((aw - shown_w_) / 2) : 0;
    shown_y_ = device_.centred ? std::floor((ah - shown_h_) / 2) : 0;
    // The scale is taken from the rounded width, so that drawing and to_canvas() agree on the same
    // rectangle.
    canvas_->set_view(shown_x_, shown_y_, shown_w_ / 960.0, int(aw), int(ah));
}

void Window::present() {
    SDL_RenderPresent(ren_);
}

// Reads the pixels back from the renderer, so it belongs between drawing and present(): SDL does
// not promise the frame's contents after it is presented. The picture has the size of the window's
// output, bars included, not the canvas's.
bool Window::save_png(const std::string& file) {
    int w = 0, h = 0;
    if (!ren_ || SDL_GetRendererOutputSize(ren_, &w, &h) != 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    bool ok =
        SDL_RenderReadPixels(ren_, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) == 0 &&
        IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

} // namespace sdl
