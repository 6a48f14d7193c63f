/*
 * Draws frames in memory: a software renderer paints into surface_, and Canvas draws through that
 * renderer. If a step of the constructor fails, canvas_ stays null, so ok() must be checked before
 * canvas().
 */
#include "platform/sdl/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>

namespace sdl {

Offscreen::Offscreen(std::shared_ptr<Fonts> fonts, int w, int h) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) return;
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) return;
    canvas_ = std::make_unique<Canvas>(renderer_, std::move(fonts));
    // The scale follows the width: 480 wide gives 0.5.
    canvas_->set_view(0, 0, w / 960.0, w, h);
}

Offscreen::~Offscreen() {
    // Each part uses the next, so they go in this order.
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool Offscreen::save_png(const std::string& file) {
    if (!renderer_) return false;
    // Flushes drawing that the renderer has queued, so the surface is complete.
    SDL_RenderPresent(renderer_);
    // The surface keeps the canvas's alpha; a screenshot is opaque.
    SDL_Surface* out = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
    if (!out) return false;
    bool ok = IMG_SavePNG(out, file.c_str()) == 0;
    SDL_FreeSurface(out);
    return ok;
}

// Outside the surface gives 0, the same as black. RGBA32 fixes the byte order as R, G, B, A on any
// machine.
unsigned Offscreen::pixel(int x, int y) {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    SDL_LockSurface(surface_);
    const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    unsigned v = unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2];
    SDL_UnlockSurface(surface_);
    return v;
}

Offscreen* shared_offscreen(const std::string& data_dir) {
    static std::map<std::string, std::unique_ptr<Offscreen>> all;
    auto& o = all[data_dir];
    // A failed target is kept too, so later calls also return null.
    if (!o) o = std::make_unique<Offscreen>(shared_fonts(data_dir));
    return o->ok() ? o.get() : nullptr;
}

} // namespace sdl
