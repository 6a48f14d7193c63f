#pragma once
// A software renderer over an offscreen 960 x 1280 surface: draws a frame
// with the same canvas as the window, without a window or a video device,
// and writes it as a PNG.
#include <memory>
#include <string>

#include "platform/sdl/canvas.h"

struct SDL_Surface;

namespace sdl {

class Offscreen {
  public:
    explicit Offscreen(std::shared_ptr<Fonts> fonts, int w = 960, int h = 1280);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;
    bool ok() const { return canvas_ != nullptr; }
    Canvas& canvas() { return *canvas_; }
    bool save_png(const std::string& file);
    // Pixel at (x, y) as 0xRRGGBB (tests).
    unsigned pixel(int x, int y);

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
};

// The process's offscreen target for a data folder, made on first use.
Offscreen* shared_offscreen(const std::string& data_dir);

} // namespace sdl
