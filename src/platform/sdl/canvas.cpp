/*
 * Draws pictures, text and shapes through an SDL renderer, turning canvas coordinates (960 by
 * 1280) into screen pixels with the offset and scale from set_view(). Textures are made at first
 * use and kept; text, stretched copies and outlined text have limited stores that drop what was
 * used longest ago. With painting threads on, the first frame handed to them makes later draws
 * queue in `held_`, and flush_held() replays them in order. A frame of output runs from
 * begin_frame(), which sets the clip and `area_`, through the draws to end_frame(), which makes
 * the queued ones.
 */
#include "platform/sdl/canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#include "engine/picture.h"
#include "fx/frame_art.h"

namespace sdl {

namespace {

SDL_Color sdl_colour(eng::Colour c, double alpha) {
    SDL_Color out;
    fx::channels(c, out.r, out.g, out.b);
    out.a = Uint8(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    return out;
}

// Drops the least recently used kept textures (at the back of `lru`) until
// their bytes fit `budget`; the newest one always stays.
template <class Entry, class Index>
void evict_over_budget(std::list<Entry>& lru, Index& index, std::size_t& bytes,
                       std::size_t budget) {
    while (bytes > budget && lru.size() > 1) {
        // `last` refers into the list, so its texture, size and key are used before pop_back()
        // destroys it. As one entry stays, callers can go on using the one they just put at the
        // front.
        Entry& last = lru.back();
        SDL_DestroyTexture(last.tex);
        bytes -= last.bytes;
        index.erase(last.key);
        lru.pop_back();
    }
}

} // namespace

// Threads that paint frames, first come first served. The drawing thread
// lends a hand while it waits for them.
class Canvas::PaintPool {
  public:
    explicit PaintPool(int threads) {
        for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { run(); });
    }
    // `quit_` is set under the lock so that a thread between testing the condition and going to
    // sleep can't miss the wake-up.
    ~PaintPool() {
        {
            std::lock_guard<std::mutex> lock(mu_);
            quit_ = true;
        }
        cv_.notify_all();
        for (auto& t : threads_) t.join();
    }
    std::future<Painted> submit(std::function<Painted()> fn) {
        std::packaged_task<Painted()> task(std::move(fn));
        std::future<Painted> f = task.get_future();
        {
            std::lock_guard<std::mutex> lock(mu_);
            queue_.push_back(std::move(task));
        }
        cv_.notify_one();
        return f;
    }
    // Paints on the calling thread what no painting thread has taken yet.
    void help() {
        while (auto task = take(false)) (*task)();
    }

  private:
    // Gives the oldest task, or null. Without waiting, null means the queue is empty right now;
    // with waiting, that it is empty and the pool is closing, which ends run(). The caller runs
    // the task after the lock is gone, so frames are painted side by side.
    std::unique_ptr<std::packaged_task<Painted()>> take(bool wait) {
        std::unique_lock<std::mutex> lock(mu_);
        if (wait) cv_.wait(lock, [this] { return quit_ || !queue_.empty(); });
        if (queue_.empty()) return nullptr;
        auto task = std::make_unique<std::packaged_task<Painted()>>(std::move(queue_.front()));
        queue_.pop_front();
        return task;
    }
    void run() {
        // Whatever is queued is painted before the threads stop.
        while (auto task = take(true)) (*task)();
    }
    std::mutex mu_;
    std::condition_variable cv_;
    std::deque<std::packaged_task<Painted()>> queue_;
    bool quit_ = false;
    std::vector<std::thread> threads_;
};

Canvas::Canvas(SDL_Renderer* r, std::shared_ptr<Fonts> fonts) : r_(r), fonts_(std::move(fonts)) {}

// Held draws may still wait for frames from the pool, so they are made before the pool goes, and
// the textures they use go last. The renderer must still exist here.
Canvas::~Canvas() {
    flush_held();
    pool_.reset();
    drop_textures();
}

// Draws held under the old pool are made first, since their frames come from it. With `threads` 0
// there is no pool, and frames are painted on the drawing thread when first drawn.
void Canvas::paint_in_parallel(int threads) {
    flush_held();
    pool_.reset();
    painting_.clear();
    if (threads > 0) pool_ = std::make_unique<PaintPool>(threads);
}

void Canvas::drop_textures() {
    // Stretched copies are found by their source texture's address, so they must go too: a new
    // texture may get the address of a destroyed one.
    drop_stretched();
    for (auto& [k, t] : pictures_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    pictures_.clear();
    for (auto& e : lru_)
        if (e.tex.tex) SDL_DestroyTexture(e.tex.tex);
    lru_.clear();
    texts_.clear();
}

int Canvas::detail_level() const {
    return s_ < 0.25 ? 2 : s_ < 0.5 ? 1 : 0;
}

void Canvas::set_view(double ox, double oy, double scale, int out_w, int out_h) {
    ox_ = ox;
    oy_ = oy;
    s_ = scale;
    out_w_ = out_w;
    out_h_ = out_h;
    // Letters are rendered at the shown size below 90%, in steps of 5%.
    int text_px = s_ < 0.9 ? std::max(5, int(std::lround(s_ * 20)) * 5) : 0;
    // Scale 0.62 gives 12.4, rounded to 12, so `text_px` is 60 percent; the rest of the difference
    // is stretched when drawn. 0 stands for the fonts' own size. The steps keep small changes of
    // scale from throwing the textures away.
    if (detail_level() != level_ || text_px != text_px_) {
        drop_textures();
        level_ = detail_level();
        text_px_ = text_px;
    }
    // Copies stretched for another scale are no use now.
    if (scale != stretch_scale_) {
        drop_stretched();
        stretch_scale_ = scale;
    }
}

void Canvas::keep_stretched(bool on) {
    keep_stretched_ = on;
    if (!on) drop_stretched();
}

// Lists, indexes and byte counts are emptied together: the indexes hold list iterators, and a
// leftover count would make the next copies seem over budget. The notes of what was asked for go
// too, so the first-draw rule in stretched() starts afresh.
void Canvas::drop_stretched() {
    for (auto& e : outlined_lru_) SDL_DestroyTexture(e.tex);
    outlined_lru_.clear();
    outlined_.clear();
    outlined_asked_.clear();
    outlined_bytes_ = 0;
    for (auto& e : stretch_lru_) SDL_DestroyTexture(e.tex);
    stretch_lru_.clear();
    stretch_.clear();
    stretch_asked_.clear();
    stretched_textures_.clear();
    stretch_bytes_ = 0;
}

// Must be called before `t` is destroyed. SDL may give its address to a later texture, which would
// then match the old key and be drawn as the old text.
void Canvas::forget_stretched(SDL_Texture* t) {
    for (auto it = stretch_lru_.begin(); it != stretch_lru_.end();) {
        if (it->key.tex != t) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->tex);
        stretch_bytes_ -= it->bytes;
        stretch_.erase(it->key);
        it = stretch_lru_.erase(it);
    }
    std::erase_if(stretch_asked_, [t](const auto& a) { return a.first.tex == t; });
    stretched_textures_.erase(t);
}

// Makes a w by h copy of `t`, which the caller has to destroy, and with `px` also hands back its
// pixels as ARGB words. Null means failure. The renderer's target and clip and the modulation and
// blending of `t` are put back in either case, so it can be called in the middle of a frame.
SDL_Texture* Canvas::stretched_copy(SDL_Texture* t, int w, int h, std::vector<std::uint32_t>* px) {
    Uint32 format = 0;
    if (SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    SDL_Texture* s = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!s) return nullptr;
    // The texture is stretched onto the copy as a draw at that size would
    // stretch it, before modulation and blending (which each draw applies).
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(r_);
    SDL_RenderGetClipRect(r_, &clip);
    Uint8 cr = 255, cg = 255, cb = 255, ca = 255;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(t, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(t, &ca);
    SDL_GetTextureBlendMode(t, &mode);
    SDL_Texture* target = SDL_GetRenderTarget(r_);
    bool ok = SDL_SetRenderTarget(r_, s) == 0;
    if (ok) {
        // Without these the tint of the last draw would be baked into the copy, and blending would
        // mix see-through pixels with the new texture's undefined content.
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        ok = SDL_RenderCopy(r_, t, nullptr, nullptr) == 0;
        SDL_SetTextureColorMod(t, cr, cg, cb);
        SDL_SetTextureAlphaMod(t, ca);
        SDL_SetTextureBlendMode(t, mode);
        if (ok && px) {
            px->assign(std::size_t(w) * std::size_t(h), 0);
            ok =
                SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, px->data(), w * 4) == 0;
        }
    }
    SDL_SetRenderTarget(r_, target);
    SDL_RenderSetClipRect(r_, clipped ? &clip : nullptr);
    if (!ok) {
        SDL_DestroyTexture(s);
        return nullptr;
    }
    return s;
}

// Gives the kept copy of `t` at this size, or makes one when it is worth it. Null tells copy() to
// draw the ordinary way, so a refusal or a failure costs speed, not the picture.
SDL_Texture* Canvas::stretched(SDL_Texture* t, int w, int h) {
    const StretchKey key{t, w, h};
    if (auto it = stretch_.find(key); it != stretch_.end()) {
        stretch_lru_.splice(stretch_lru_.begin(), stretch_lru_, it->second);
        return it->second->tex;
    }
    const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
    // Only what is asked for again is kept: a size seen once (a card growing
    // as it pops in) is drawn the ordinary way. A picture covering much of
    // the canvas (a backdrop layer), though, is kept from its first draw at
    // its first size: making the copy and laying it on costs less than one
    // ordinary draw at that size, so the first frame of a screen gains.
    if (bytes > stretch_budget / 4) return nullptr;
    if (stretch_asked_.size() > 4096) stretch_asked_.clear();
    // Bytes are compared with a pixel count, so large means a quarter of the canvas or more: at
    // 480 by 640 there are 307,200 pixels, and a 240 by 320 copy takes 240 * 320 * 4 = 307,200
    // bytes.
    const bool large =
        bytes >= std::size_t(std::max(0, area_.w)) * std::size_t(std::max(0, area_.h));
    const bool first_size = stretched_textures_.insert(t).second;
    // The count goes up whichever way the test ends. A small size gives 1 and null at the first
    // request, 2 and a copy at the second; a large one passes at once, but just for the first size
    // its texture is seen at.
    if (++stretch_asked_[key] < 2 && !(large && first_size)) return nullptr;
    stretch_asked_.erase(key);
    SDL_Texture* s = stretched_copy(t, w, h, nullptr);
    if (!s) return nullptr;
    stretch_lru_.push_front(Stretched{key, s, bytes});
    stretch_[key] = stretch_lru_.begin();
    stretch_bytes_ += bytes;
    evict_over_budget(stretch_lru_, stretch_, stretch_bytes_, stretch_budget);
    return s;
}

void Canvas::copy(SDL_Texture* t, int tw, int th, const SDL_FRect& dst, double angle,
                  const SDL_FPoint& centre, int flip) {
    if (keep_stretched_ && angle == 0 && flip == 0) {
        // The software renderer places a draw at whole pixels, cutting off
        // the fractions; a kept copy of that size is drawn in the same place.
        // (Turned or mirrored draws gain nothing: turning costs far more
        // than the stretch.)
        const int w = int(dst.w), h = int(dst.h);
        if (w > 0 && h > 0 && (w != tw || h != th)) {
            if (SDL_Texture* s = stretched(t, w, h)) {
                // Tint, alpha and blending belong to a texture, so those the caller set on `t` are
                // carried over to the copy for this draw.
                Uint8 r = 255, g = 255, b = 255, a = 255;
                SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
                SDL_GetTextureColorMod(t, &r, &g, &b);
                SDL_GetTextureAlphaMod(t, &a);
                SDL_GetTextureBlendMode(t, &mode);
                SDL_SetTextureColorMod(s, r, g, b);
                SDL_SetTextureAlphaMod(s, a);
                SDL_SetTextureBlendMode(s, mode);
                t = s;
            }
        }
    }
    // SDL turns clockwise for positive angles, the canvas the other way round, hence the minus.
    SDL_RenderCopyExF(r_, t, nullptr, &dst, -angle, &centre, SDL_RendererFlip(flip));
}

void Canvas::begin_frame(eng::Colour clear) {
    SDL_RenderSetClipRect(r_, nullptr);
    // The whole output is cleared to the screen's colour (a clear is far
    // cheaper than filling), then the bars beside the canvas, if any, are
    // filled with the letterbox colour.
    SDL_Color c = sdl_colour(clear, 1);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, 255);
    SDL_RenderClear(r_);
    SDL_Rect area{int(std::lround(ox_)), int(std::lround(oy_)), int(std::lround(960 * s_)),
                  int(std::lround(1280 * s_))};
    SDL_Color lb = sdl_colour(letterbox, 1);
    SDL_SetRenderDrawColor(r_, lb.r, lb.g, lb.b, 255);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    const int right = area.x + area.w, bottom = area.y + area.h;
    const SDL_Rect bars[4] = {{0, 0, out_w_, area.y},
                              {0, bottom, out_w_, out_h_ - bottom},
                              {0, area.y, area.x, area.h},
                              {right, area.y, out_w_ - right, area.h}};
    for (const SDL_Rect& b : bars)
        if (b.w > 0 && b.h > 0) SDL_RenderFillRect(r_, &b);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    // Draws reaching past the canvas edge are cut here instead of painting over the bars.
    // covers_canvas(), rect() and stretched() read `area_`, so begin_frame() must come before the
    // draws.
    SDL_RenderSetClipRect(r_, &area);
    area_ = area;
}

// Looks at three corners, so it holds for an upright rectangle in the corner order rect() uses:
// top left, top right, bottom right, bottom left.
bool Canvas::covers_canvas(const float* xs, const float* ys) const {
    // The pixels of the canvas area, whose centres the triangles must cover.
    const double l = area_.x + 0.5, t = area_.y + 0.5;
    const double r = area_.x + area_.w - 0.5, b = area_.y + area_.h - 0.5;
    return ox_ + xs[0] * s_ < l && ox_ + xs[1] * s_ > r && oy_ + ys[0] * s_ < t &&
           oy_ + ys[2] * s_ > b;
}

void Canvas::end_frame() {
    // The held draws are made while the clip to the canvas still stands.
    flush_held();
    SDL_RenderSetClipRect(r_, nullptr);
}

std::string Canvas::frame_key(const eng::Picture& pic, int frame) {
    // The separator keeps name and number apart: without it `card1` frame 2 and `card` frame 12
    // would share a key. Two pictures of one name share their textures.
    return pic.name + '\x1f' + std::to_string(frame);
}

// Runs on painting threads as well, so it works on its arguments alone and touches neither the
// canvas nor the renderer. Those threads pass null for `glyphs`.
Canvas::Painted Canvas::paint_frame(const std::string& desc, double pic_w, double pic_h, int level,
                                    Fonts* glyphs) {
    // A picture larger than any texture could hold is left blank rather than painted.
    const double limit = 4096;
    bool fits = pic_w >= 1 && pic_h >= 1 && pic_w <= limit && pic_h <= limit;
    int w = fits ? int(std::lround(pic_w)) : 1, h = fits ? int(std::lround(pic_h)) : 1;
    fx::Image img = fx::compose_frame(fits ? desc : std::string(), w, h, glyphs);
    // Halving stops once either side is 8 or less, so a 200 by 8 strip stays whole even at level
    // 2. The result carries the size reached, from which the drawing code works out the stretch.
    for (int i = 0; i < level && img.w > 8 && img.h > 8; ++i) img = fx::halve(img);
    return Painted{img.to_rgba8(), img.w, img.h};
}

// Tells whether this draw must be queued, and sends a frame seen for the first time to the
// painting threads. Once a draw is held, later ones are held as well, even those with a texture
// ready, as they would otherwise land beneath it.
bool Canvas::hold_for(const eng::Picture& pic, int frame) {
    if (!pool_ || replaying_) return false;
    std::string key = frame_key(pic, frame);
    if (pictures_.count(key) || painting_.count(key)) return holding_;
    const std::string desc =
        frame >= 0 && frame < int(pic.frames.size()) ? pic.frames[std::size_t(frame)] : "";
    bool glyphs = false;
    for (const fx::Layer& l : fx::parse_frame(desc))
        glyphs |= l.kind == "emoji" || l.kind == "text";
    // Letters need the fonts, which stay on the drawing thread. A frame noted twice does no harm:
    // frame_texture() finds it the second time.
    if (glyphs) {
        // Painted here, at once when nothing is held back yet.
        if (holding_) held_glyph_frames_.emplace_back(&pic, frame);
        return holding_;
    }
    const double w = pic.width, h = pic.height;
    const int level = level_;
    painting_.emplace(std::move(key), pool_->submit([desc, w, h, level] {
        return paint_frame(desc, w, h, level, nullptr);
    }));
    holding_ = true;
    return true;
}

// `holding_` goes off first, or the replayed draws would queue themselves again. Letters are
// painted while the threads work, help() takes what is left, and the replay waits in
// frame_texture() for frames still being painted. Held draws keep their pictures by address, so a
// picture must live until this has run.
void Canvas::flush_held() {
    if (!holding_) return;
    holding_ = false;
    // This thread paints the frames with letters, and then whatever frames
    // are still waiting for a painting thread, before making the draws.
    for (const auto& [pic, frame] : held_glyph_frames_) frame_texture(*pic, frame);
    held_glyph_frames_.clear();
    if (pool_) pool_->help();
    std::vector<std::function<void()>> held;
    held.swap(held_);
    replaying_ = true;
    for (auto& draw : held) draw();
    replaying_ = false;
}

// Gives the texture of one frame, made from the painting thread's result if there is one, or else
// painted here. A failure is stored too, with a null texture, which the draws skip without trying
// again until the textures are dropped. Must run on the drawing thread, as it uses the renderer.
const Canvas::Tex& Canvas::frame_texture(const eng::Picture& pic, int frame) {
    std::string key = frame_key(pic, frame);
    auto it = pictures_.find(key);
    if (it != pictures_.end()) return it->second;
    Tex t;
    Painted painted;
    if (auto job = painting_.find(key); job != painting_.end()) {
        painted = job->second.get();
        painting_.erase(job);
    } else {
        const std::string desc =
            frame >= 0 && frame < int(pic.frames.size()) ? pic.frames[std::size_t(frame)] : "";
        painted = paint_frame(desc, pic.width, pic.height, level_, fonts_.get());
    }
    std::vector<std::uint8_t>& px = painted.px;
    // The surface borrows the pixels, so `painted` has to outlive it; the texture gets its own
    // copy.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), painted.w, painted.h, 32,
                                                        painted.w * 4, SDL_PIXELFORMAT_RGBA32);
    if (s) {
        t.tex = SDL_CreateTextureFromSurface(r_, s);
        SDL_FreeSurface(s);
    }
    if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    t.w = painted.w;
    t.h = painted.h;
    // A frame without a see-through pixel (backdrops, panels) can be drawn
    // without blending when drawn opaque: the same pixels, and far cheaper on
    // a software OpenGL driver.
    t.opaque = true;
    for (std::size_t i = 3; i < px.size() && t.opaque; i += 4) t.opaque = px[i] == 255;
    return pictures_.emplace(key, t).first->second;
}

void Canvas::picture(const eng::Picture& pic, int frame, double x, double y, double xscale,
                     double yscale, double angle, eng::Colour tint, double alpha) {
    if (hold_for(pic, frame)) {
        held_.push_back([=, this, p = &pic] {
            picture_now(*p, frame, x, y, xscale, yscale, angle, tint, alpha);
        });
        return;
    }
    picture_now(pic, frame, x, y, xscale, yscale, angle, tint, alpha);
}

void Canvas::picture_now(const eng::Picture& pic, int frame, double x, double y, double xscale,
                         double yscale, double angle, eng::Colour tint, double alpha) {
    const Tex& t = frame_texture(pic, frame);
    if (!t.tex || xscale == 0 || yscale == 0) return;
    double sx = pic.width / t.w, sy = pic.height / t.h; // texture pixels to picture pixels
    double ax = std::abs(xscale) * s_, ay = std::abs(yscale) * s_;
    // The origin's place inside the (possibly mirrored) drawn rectangle.
    double ox = xscale < 0 ? pic.width - pic.xorig : pic.xorig;
    double oy = yscale < 0 ? pic.height - pic.yorig : pic.yorig;
    // Say width 400, xorig 100, x 300, view scale 0.5 and no offset: ax is 0.5 and the rectangle
    // runs from 150 - 50 = 100 to 300. Mirrored, the origin lies 300 from the left edge and it
    // runs from 0 to 200. The origin is at 150 both times.
    SDL_FRect dst{float(ox_ + x * s_ - ox * ax), float(oy_ + y * s_ - oy * ay),
                  float(t.w * sx * ax), float(t.h * sy * ay)};
    SDL_FPoint centre{float(ox * ax), float(oy * ay)};
    SDL_Color c = sdl_colour(tint, alpha);
    SDL_SetTextureColorMod(t.tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.tex, c.a);
    blend_for(t, c.a);
    int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    copy(t.tex, t.w, t.h, dst, angle, centre, flip);
}

void Canvas::picture_part(const eng::Picture& pic, int frame, double left, double top, double w,
                          double h, double x, double y, double xscale, double yscale,
                          eng::Colour tint, double alpha) {
    if (hold_for(pic, frame)) {
        held_.push_back([=, this, p = &pic] {
            picture_part_now(*p, frame, left, top, w, h, x, y, xscale, yscale, tint, alpha);
        });
        return;
    }
    picture_part_now(pic, frame, left, top, w, h, x, y, xscale, yscale, tint, alpha);
}

void Canvas::picture_part_now(const eng::Picture& pic, int frame, double left, double top, double w,
                              double h, double x, double y, double xscale, double yscale,
                              eng::Colour tint, double alpha) {
    const Tex& t = frame_texture(pic, frame);
    if (!t.tex || xscale == 0 || yscale == 0) return;
    double kx = t.w / pic.width, ky = t.h / pic.height;
    // Asking for left -10 and width 30 leaves 0 to 20; the start then moves by 10 * xscale, so the
    // visible piece stays where it would have been.
    double l = std::clamp(left, 0.0, pic.width), tp = std::clamp(top, 0.0, pic.height);
    double r = std::clamp(left + w, 0.0, pic.width), b = std::clamp(top + h, 0.0, pic.height);
    if (r <= l || b <= tp) return;
    // With a 400-wide picture kept 200 wide, kx is 0.5, and a part from 100 to 150 becomes 25
    // texture pixels from 50 on. Thin parts keep at least one.
    SDL_Rect src{int(std::lround(l * kx)), int(std::lround(tp * ky)),
                 std::max(1, int(std::lround((r - l) * kx))),
                 std::max(1, int(std::lround((b - tp) * ky)))};
    double ax = std::abs(xscale) * s_, ay = std::abs(yscale) * s_;
    // The part's top left lands at (x, y) (offset by what was clipped off).
    double px = x + (l - left) * xscale, py = y + (tp - top) * yscale;
    double x0 = ox_ + px * s_, y0 = oy_ + py * s_;
    double x1 = x0 + (r - l) * ax * (xscale < 0 ? -1 : 1);
    double y1 = y0 + (b - tp) * ay * (yscale < 0 ? -1 : 1);
    // Parts are laid side by side (stretched bubbles and panels): the edges
    // land on whole screen pixels, so that neighbouring parts share an edge
    // exactly and leave neither a gap nor a doubled seam between them.
    x0 = std::round(x0), x1 = std::round(x1), y0 = std::round(y0), y1 = std::round(y1);
    // Edges at 10.4 and 20.6 become 10 and 21, and a neighbour starting at 20.6 starts at 21 as
    // well. A part whose edges round to the same place is skipped.
    if (x0 == x1 || y0 == y1) return;
    SDL_FRect dst{float(std::min(x0, x1)), float(std::min(y0, y1)), float(std::abs(x1 - x0)),
                  float(std::abs(y1 - y0))};
    SDL_Color c = sdl_colour(tint, alpha);
    SDL_SetTextureColorMod(t.tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.tex, c.a);
    blend_for(t, c.a);
    int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(r_, t.tex, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
}

// Decided for each draw, because the mode stays with the texture and the next draw of it may be
// faded.
void Canvas::blend_for(const Tex& t, Uint8 alpha) {
    SDL_SetTextureBlendMode(t.tex,
                            t.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// The corners go round the shape, and the triangles 0-1-2 and 0-2-3 share a diagonal. Without a
// texture SDL uses the renderer's draw blend mode, so the caller's setting counts here. Differing
// corner colours run into one another.
void Canvas::quad(const float* xs, const float* ys, const eng::Colour* cs, double alpha) {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = SDL_FPoint{float(ox_ + xs[i] * s_), float(oy_ + ys[i] * s_)};
        v[i].color = sdl_colour(cs[i], alpha);
        v[i].tex_coord = SDL_FPoint{0, 0};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
}

void Canvas::rect(double x1, double y1, double x2, double y2, eng::Colour c1, eng::Colour c2,
                  eng::Colour c3, eng::Colour c4, double alpha, bool outline) {
    if (holding_) {
        held_.push_back([=, this] { rect(x1, y1, x2, y2, c1, c2, c3, c4, alpha, outline); });
        return;
    }
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (outline) {
        line(x1, y1, x2, y1, 1, c1, alpha);
        line(x2, y1, x2, y2, 1, c2, alpha);
        line(x2, y2, x1, y2, 1, c3, alpha);
        line(x1, y2, x1, y1, 1, c4, alpha);
        return;
    }
    // Whole pixels include both corners, as the game's rectangles do.
    const float xs[4] = {float(x1), float(x2 + 1), float(x2 + 1), float(x1)};
    const float ys[4] = {float(y1), float(y1), float(y2 + 1), float(y2 + 1)};
    const eng::Colour cs[4] = {c1, c2, c3, c4};
    // An opaque rectangle needs no blending: the same pixels, cheaper.
    SDL_SetRenderDrawBlendMode(r_, sdl_colour(c1, alpha).a == 255 ? SDL_BLENDMODE_NONE
                                                                  : SDL_BLENDMODE_BLEND);
    if (keep_stretched_ && c1 == c2 && c1 == c3 && c1 == c4 && covers_canvas(xs, ys)) {
        // One colour over the whole canvas (a screen's ground, a darkening):
        // a software renderer fills the canvas far faster as a rectangle
        // than as two triangles, and the pixels are the same.
        SDL_Color c = sdl_colour(c1, alpha);
        SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(r_, &area_);
    } else {
        quad(xs, ys, cs, alpha);
    }
    // The other shapes count on blending being on and don't set it themselves.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

void Canvas::line(double x1, double y1, double x2, double y2, double width, eng::Colour c,
                  double alpha) {
    if (holding_) {
        held_.push_back([=, this] { line(x1, y1, x2, y2, width, c, alpha); });
        return;
    }
    double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    // A line is at least one screen pixel thick: at scale 0.5 that is 2 canvas units. The offsets
    // below lie at right angles to it: (0, 0) to (10, 0) with width 2 gives corners at y 1 and -1.
    double hw = std::max(width, 1.0 / s_) / 2;
    double nx = len > 0 ? -dy / len * hw : 0, ny = len > 0 ? dx / len * hw : hw;
    if (len == 0) nx = hw;
    const float xs[4] = {float(x1 + nx), float(x2 + nx), float(x2 - nx), float(x1 - nx)};
    const float ys[4] = {float(y1 + ny), float(y2 + ny), float(y2 - ny), float(y1 - ny)};
    const eng::Colour cs[4] = {c, c, c, c};
    quad(xs, ys, cs, alpha);
}

void Canvas::circle(double x, double y, double r, eng::Colour c, double alpha, bool outline) {
    if (holding_) {
        held_.push_back([=, this] { circle(x, y, r, c, alpha, outline); });
        return;
    }
    if (r <= 0) return;
    // Larger circles get more sides: a radius of 50 screen pixels gives 40, while 10 gets the
    // minimum of 16 and 200 the maximum of 96.
    int n = std::clamp(int(r * s_ * 0.8), 16, 96);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    SDL_Color col = sdl_colour(c, alpha);
    auto vert = [&](double px, double py) {
        v.push_back(SDL_Vertex{SDL_FPoint{float(ox_ + px * s_), float(oy_ + py * s_)}, col,
                               SDL_FPoint{0, 0}});
    };
    // For a filled circle the inner ring shrinks to the centre, so the same triangles fill the
    // disc, half of them with no area. A ring is 1.5 units thick, or one screen pixel where that
    // is more.
    double inner = outline ? std::max(0.0, r - std::max(1.5, 1.0 / s_)) : 0;
    for (int i = 0; i < n; ++i) {
        double a = 2 * M_PI * i / n;
        vert(x + std::cos(a) * r, y + std::sin(a) * r);
        vert(x + std::cos(a) * inner, y + std::sin(a) * inner);
    }
    for (int i = 0; i < n; ++i) {
        int a = 2 * i, b = 2 * ((i + 1) % n);
        idx.insert(idx.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
    SDL_RenderGeometry(r_, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

// Finds or renders a text and moves it to the front of `lru_`. The pointer is good until a later
// call pushes the entry out or the textures are dropped. A text that could not be rendered is
// stored with a null texture, so it is not tried again at each draw.
Canvas::Tex* Canvas::text_texture(std::string_view s, std::string_view font, eng::HAlign ha) {
    std::string key;
    key.reserve(font.size() + s.size() + 3);
    key.append(font).push_back('\x1f');
    key.push_back(char('0' + int(ha)));
    key.append(s);
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second);
        return &it->second->tex;
    }
    TextEntry e;
    e.key = key;
    TTF_Font* f = fonts_->font(font);
    if (text_px_ > 0) {
        // `k` is the rendered size over the font's own: a font of 30 at 60 percent is rendered at
        // 18, so k is 0.6. It is taken from the rounded size, so text_rect() can divide by it and
        // get the right size on screen.
        int base = fonts_->size_of(font);
        int px = std::max(4, int(std::lround(base * text_px_ / 100.0)));
        f = fonts_->font_at(font, px);
        e.tex.k = double(px) / base;
    }
    SDL_Surface* surf = fonts_->render_lines(s, f, ha);
    if (surf) {
        e.tex.tex = SDL_CreateTextureFromSurface(r_, surf);
        e.tex.w = surf->w;
        e.tex.h = surf->h;
        SDL_FreeSurface(surf);
        if (e.tex.tex) SDL_SetTextureBlendMode(e.tex.tex, SDL_BLENDMODE_BLEND);
    }
    lru_.push_front(std::move(e));
    texts_[key] = lru_.begin();
    while (lru_.size() > text_cache_limit) {
        auto& last = lru_.back();
        if (last.tex.tex) {
            forget_stretched(last.tex.tex);
            SDL_DestroyTexture(last.tex.tex);
        }
        texts_.erase(last.key);
        lru_.pop_back();
    }
    return &lru_.front().tex;
}

SDL_FRect Canvas::text_rect(const Tex& t, double x, double y, eng::HAlign ha, eng::VAlign va,
                            double xscale, double yscale, SDL_FPoint& centre) const {
    // With scale 0.62 and k 0.6 the factor is 1.033, so 60 texture pixels are drawn 62 wide.
    double ax = std::abs(xscale) * s_ / t.k, ay = std::abs(yscale) * s_ / t.k;
    double ox = ha == eng::HAlign::left ? 0 : ha == eng::HAlign::centre ? t.w / 2.0 : t.w;
    double oy = va == eng::VAlign::top ? 0 : va == eng::VAlign::middle ? t.h / 2.0 : t.h;
    if (xscale < 0) ox = t.w - ox;
    if (yscale < 0) oy = t.h - oy;
    centre = SDL_FPoint{float(ox * ax), float(oy * ay)};
    return SDL_FRect{float(ox_ + x * s_ - ox * ax), float(oy_ + y * s_ - oy * ay), float(t.w * ax),
                     float(t.h * ay)};
}

void Canvas::text(double x, double y, std::string_view s, std::string_view font, eng::HAlign ha,
                  eng::VAlign va, double xscale, double yscale, double angle, eng::Colour c,
                  double alpha) {
    if (holding_) {
        // The views may point at text that is gone by the time of the replay, so the strings are
        // copied.
        held_.push_back([=, this, s = std::string(s), font = std::string(font)] {
            text_now(x, y, s, font, ha, va, xscale, yscale, angle, c, alpha);
        });
        return;
    }
    text_now(x, y, s, font, ha, va, xscale, yscale, angle, c, alpha);
}

void Canvas::text_now(double x, double y, std::string_view s, std::string_view font, eng::HAlign ha,
                      eng::VAlign va, double xscale, double yscale, double angle, eng::Colour c,
                      double alpha) {
    if (s.empty() || xscale == 0 || yscale == 0) return;
    Tex* t = text_texture(s, font, ha);
    if (!t || !t->tex) return;
    SDL_FPoint centre;
    const SDL_FRect dst = text_rect(*t, x, y, ha, va, xscale, yscale, centre);
    SDL_Color col = sdl_colour(c, alpha);
    SDL_SetTextureColorMod(t->tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(t->tex, col.a);
    int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    copy(t->tex, t->w, t->h, dst, angle, centre, flip);
}

void Canvas::text_outlined(double x, double y, std::string_view s, std::string_view font,
                           eng::HAlign ha, eng::VAlign va, double xscale, double yscale,
                           double angle, eng::Colour c, double alpha, double thickness,
                           eng::Colour outline, int copies) {
    if (holding_) {
        held_.push_back([=, this, s = std::string(s), font = std::string(font)] {
            text_outlined_now(x, y, s, font, ha, va, xscale, yscale, angle, c, alpha, thickness,
                              outline, copies);
        });
        return;
    }
    text_outlined_now(x, y, s, font, ha, va, xscale, yscale, angle, c, alpha, thickness, outline,
                      copies);
}

void Canvas::text_outlined_now(double x, double y, std::string_view s, std::string_view font,
                               eng::HAlign ha, eng::VAlign va, double xscale, double yscale,
                               double angle, eng::Colour c, double alpha, double thickness,
                               eng::Colour outline, int copies) {
    // Only a software renderer gains from putting the copies together (each
    // copy is a blended stretch there); upright, unmirrored texts only, and
    // not while fading: each faded copy adds to the outline's darkness, so
    // a fading outline stays dark while the letters fade, which one faded
    // whole would not show.
    if (!keep_stretched_ || copies <= 0 || angle != 0 || xscale <= 0 || yscale <= 0 || s.empty() ||
        sdl_colour(c, alpha).a != 255) {
        // The qualified name calls the base class's version; a plain call would come back here
        // through the override and never end.
        eng::Canvas::text_outlined(x, y, s, font, ha, va, xscale, yscale, angle, c, alpha,
                                   thickness, outline, copies);
        return;
    }
    Tex* t = text_texture(s, font, ha);
    if (!t || !t->tex) return;
    SDL_FPoint centre;
    const SDL_FRect base = text_rect(*t, x, y, ha, va, xscale, yscale, centre);
    const int w = int(base.w), h = int(base.h);
    if (w <= 0 || h <= 0) return;
    // Where each copy would fall, in whole pixels as the renderer places it,
    // the outline's copies first and the text last.
    struct At {
        int x, y;
    };
    std::vector<At> at;
    const double stepdeg = 360.0 / copies;
    // Eight copies stand at 45, 90 and so on to 360 degrees, four at 45, 135, 225 and 315. The
    // small margin keeps rounding from adding one more at 405. Screen y grows downwards, hence the
    // minus with the sine: 45 degrees lies up and to the right.
    for (double a = 45; a < 405 - 1e-9; a += stepdeg) {
        double r = a * M_PI / 180.0;
        SDL_FRect d = text_rect(*t, x + std::cos(r) * thickness, y - std::sin(r) * thickness, ha,
                                va, xscale, yscale, centre);
        at.push_back({int(d.x), int(d.y)});
    }
    at.push_back({int(base.x), int(base.y)});
    int x0 = at[0].x, y0 = at[0].y, x1 = x0, y1 = y0;
    for (const At& p : at) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    const int cw = x1 - x0 + w, ch = y1 - y0 + h;
    std::string key;
    key.append(font).push_back('\x1f');
    key.push_back(char('0' + int(ha)));
    key.append(s).push_back('\x1f');
    auto put = [&key](long v) { key.append(std::to_string(v)).push_back(','); };
    // Places go into the key relative to the upper left, so the same text shown elsewhere finds
    // its picture when the copies fall in the same pattern. Commas keep 1,23 and 12,3 apart. The
    // rendering size of the letters is left out, because set_view() empties this store when it
    // changes.
    put(w), put(h), put(long(c)), put(long(outline));
    for (const At& p : at) put(p.x - x0), put(p.y - y0);

    auto it = outlined_.find(key);
    if (it == outlined_.end()) {
        // Only a text shown again as it is (not one sliding or growing) is kept.
        const std::size_t bytes = std::size_t(cw) * std::size_t(ch) * 4;
        if (outlined_asked_.size() > 2048) outlined_asked_.clear();
        // A text too large for the store isn't counted; others are drawn by the base class the
        // first time and put together the second.
        if (bytes > outlined_budget / 4 || ++outlined_asked_[key] < 2) {
            eng::Canvas::text_outlined(x, y, s, font, ha, va, xscale, yscale, angle, c, alpha,
                                       thickness, outline, copies);
            return;
        }
        outlined_asked_.erase(key);
        std::vector<std::uint32_t> px;
        SDL_Texture* st = stretched_copy(t->tex, w, h, &px);
        if (!st) return;
        SDL_DestroyTexture(st);
        // Each copy laid over the ones before, as drawing them in turn
        // would lay them over the screen: straight (not premultiplied)
        // colour and coverage.
        std::vector<float> rgb(std::size_t(cw) * std::size_t(ch) * 3, 0.f),
            cover(std::size_t(cw) * std::size_t(ch), 0.f);
        // The last position is the text itself, in colour `c`, and those before it are outline.
        // Multiplying by `m` does what colour modulation does for an ordinary draw.
        for (std::size_t k = 0; k < at.size(); ++k) {
            std::uint8_t mr, mg, mb;
            fx::channels(k + 1 < at.size() ? outline : c, mr, mg, mb);
            const float m[3] = {mr / 255.f, mg / 255.f, mb / 255.f};
            const int ox = at[k].x - x0, oy = at[k].y - y0;
            for (int yy = 0; yy < h; ++yy) {
                for (int xx = 0; xx < w; ++xx) {
                    const std::uint32_t p = px[std::size_t(yy) * std::size_t(w) + std::size_t(xx)];
                    const float a = float(p >> 24) / 255.f;
                    if (a <= 0) continue;
                    const std::size_t i =
                        std::size_t(oy + yy) * std::size_t(cw) + std::size_t(ox + xx);
                    // With 0.5 covered and a 0.5 pixel laid on, `under` is 0.25 and `now` 0.75, so
                    // the new colour weighs 2/3 and the old 1/3. `now` can't be 0, as pixels with
                    // no alpha were skipped above.
                    const float under = cover[i] * (1 - a), now = a + under;
                    const float src[3] = {float((p >> 16) & 255) * m[0],
                                          float((p >> 8) & 255) * m[1], float(p & 255) * m[2]};
                    for (int ch3 = 0; ch3 < 3; ++ch3)
                        rgb[i * 3 + std::size_t(ch3)] =
                            (src[ch3] * a + rgb[i * 3 + std::size_t(ch3)] * under) / now;
                    cover[i] = now;
                }
            }
        }
        std::vector<std::uint32_t> out(cover.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            auto b8 = [](float v) { return std::uint32_t(std::clamp(std::lround(v), 0L, 255L)); };
            out[i] = b8(cover[i] * 255) << 24 | b8(rgb[i * 3]) << 16 | b8(rgb[i * 3 + 1]) << 8 |
                     b8(rgb[i * 3 + 2]);
        }
        SDL_Texture* tex =
            SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, cw, ch);
        if (!tex) return;
        SDL_UpdateTexture(tex, nullptr, out.data(), cw * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        outlined_lru_.push_front(Outlined{key, tex, bytes});
        it = outlined_.emplace(key, outlined_lru_.begin()).first;
        outlined_bytes_ += bytes;
        evict_over_budget(outlined_lru_, outlined_, outlined_bytes_, outlined_budget);
    } else {
        outlined_lru_.splice(outlined_lru_.begin(), outlined_lru_, it->second);
    }
    // The joined picture starts at the leftmost and topmost place of the copies, in the same whole
    // pixels they would take. Nothing is tinted here, as the colours are already in it.
    const SDL_Rect d{x0, y0, cw, ch};
    SDL_RenderCopy(r_, it->second->tex, nullptr, &d);
}

eng::TextSize Canvas::measure(std::string_view s, std::string_view font) {
    // Neither the view scale nor `text_px_` goes in, so a layout doesn't shift with the window's
    // size.
    return fonts_->measure(s, font);
}

} // namespace sdl
