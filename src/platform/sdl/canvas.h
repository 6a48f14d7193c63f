#pragma once
// The game's canvas on an SDL_Renderer: a window's (GPU, or software) or a
// software renderer over an offscreen surface for screenshots. Canvas
// coordinates are mapped to the renderer's pixels by a scale and an offset
// (the fitted area of the window). Picture frames and texts are rendered
// once into textures and kept.
#include <cstdint>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SDL_rect.h>

#include "engine/canvas.h"
#include "platform/sdl/fonts.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sdl {

class Canvas : public eng::Canvas {
  public:
    Canvas(SDL_Renderer* r, std::shared_ptr<Fonts> fonts);
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Where the canvas goes on the renderer: its top left and its scale.
    void set_view(double ox, double oy, double scale, int out_w, int out_h);
    // Colour of the bars around the fitted canvas.
    eng::Colour letterbox = eng::make_colour_rgb(14, 10, 18);
    Fonts& fonts() { return *fonts_; }

    void begin_frame(eng::Colour clear) override;
    void end_frame() override;
    void picture(const eng::Picture& pic, int frame, double x, double y, double xscale,
                 double yscale, double angle, eng::Colour tint, double alpha) override;
    void picture_part(const eng::Picture& pic, int frame, double left, double top, double w,
                      double h, double x, double y, double xscale, double yscale, eng::Colour tint,
                      double alpha) override;
    void rect(double x1, double y1, double x2, double y2, eng::Colour c1, eng::Colour c2,
              eng::Colour c3, eng::Colour c4, double alpha, bool outline) override;
    void line(double x1, double y1, double x2, double y2, double width, eng::Colour c,
              double alpha) override;
    void circle(double x, double y, double r, eng::Colour c, double alpha, bool outline) override;
    void text(double x, double y, std::string_view s, std::string_view font, eng::HAlign ha,
              eng::VAlign va, double xscale, double yscale, double angle, eng::Colour c,
              double alpha) override;
    eng::TextSize measure(std::string_view s, std::string_view font) override;
    void text_outlined(double x, double y, std::string_view s, std::string_view font,
                       eng::HAlign ha, eng::VAlign va, double xscale, double yscale, double angle,
                       eng::Colour c, double alpha, double thickness, eng::Colour outline,
                       int copies) override;

    // Textures kept (pictures, texts), for tests and the gallery.
    std::size_t cached_pictures() const { return pictures_.size(); }
    std::size_t cached_texts() const { return texts_.size(); }
    static constexpr std::size_t text_cache_limit = 600;

    // SDL's software renderer stretches a texture afresh on every draw at
    // another size than its own (a temporary surface, a filtered stretch,
    // then the blend). With this on, a picture or text drawn upright at the
    // same shown size more than once is kept stretched to that size, so each
    // later draw is a plain copy of the same pixels. For software renderers
    // only: a GPU stretches for free.
    void keep_stretched(bool on);
    // Frames not painted yet are painted on this many painting threads (0,
    // the default: each on the drawing thread when first drawn). A frame
    // that draws one holds its draws back from there on and makes them, in
    // order, at its end, once its pictures are painted: the first frame of a
    // screen paints its pictures side by side instead of one after another.
    // Frames with letters or emoji in them are painted on the drawing thread
    // (the fonts are used there only), while the others are being painted.
    void paint_in_parallel(int threads);
    std::size_t stretched_count() const { return stretch_.size(); }
    std::size_t stretched_bytes() const { return stretch_bytes_; }
    std::size_t outlined_count() const { return outlined_.size(); }
    static constexpr std::size_t stretch_budget = std::size_t(40) << 20;
    static constexpr std::size_t outlined_budget = std::size_t(12) << 20;

  private:
    class PaintPool;
    struct Painted {
        std::vector<std::uint8_t> px; // 8-bit RGBA, rows from the top
        int w = 0, h = 0;
    };
    // A frame's pixels as its texture holds them (halved for the detail
    // level); glyphs null leaves out letters and emoji.
    static Painted paint_frame(const std::string& desc, double pic_w, double pic_h, int level,
                               Fonts* glyphs);
    static std::string frame_key(const eng::Picture& pic, int frame);
    // Starts painting a frame that is not painted yet; whether the draw is to be held back.
    bool hold_for(const eng::Picture& pic, int frame);
    // Makes the held-back draws, in order.
    void flush_held();
    void picture_now(const eng::Picture& pic, int frame, double x, double y, double xscale,
                     double yscale, double angle, eng::Colour tint, double alpha);
    void picture_part_now(const eng::Picture& pic, int frame, double left, double top, double w,
                          double h, double x, double y, double xscale, double yscale,
                          eng::Colour tint, double alpha);
    void text_now(double x, double y, std::string_view s, std::string_view font, eng::HAlign ha,
                  eng::VAlign va, double xscale, double yscale, double angle, eng::Colour c,
                  double alpha);
    void text_outlined_now(double x, double y, std::string_view s, std::string_view font,
                           eng::HAlign ha, eng::VAlign va, double xscale, double yscale,
                           double angle, eng::Colour c, double alpha, double thickness,
                           eng::Colour outline, int copies);
    struct Tex {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        double k = 1;        // texture pixels per canvas pixel (texts)
        bool opaque = false; // no see-through pixel (pictures)
    };
    // Blending only for what can show what is behind it.
    void blend_for(const Tex& t, unsigned char alpha);
    // On a small surface, textures are made smaller too (pictures halved,
    // letters rendered at the shown size), so they stay sharp instead of
    // shimmering when shrunk.
    int detail_level() const;
    void drop_textures();
    const Tex& frame_texture(const eng::Picture& pic, int frame);
    Tex* text_texture(std::string_view s, std::string_view font, eng::HAlign ha);
    void quad(const float* xs, const float* ys, const eng::Colour* cs, double alpha);
    // Draws a whole texture (its modulation and blending already set).
    void copy(SDL_Texture* t, int tw, int th, const SDL_FRect& dst, double angle,
              const SDL_FPoint& centre, int flip);
    SDL_Texture* stretched(SDL_Texture* t, int w, int h);
    // A new texture of w x h holding t stretched as a draw would stretch it;
    // its pixels (8-bit ARGB) go to px when given.
    SDL_Texture* stretched_copy(SDL_Texture* t, int w, int h, std::vector<std::uint32_t>* px);
    // Where a text's texture goes for a draw at (x, y), and the point it turns about.
    SDL_FRect text_rect(const Tex& t, double x, double y, eng::HAlign ha, eng::VAlign va,
                        double xscale, double yscale, SDL_FPoint& centre) const;
    // Whether a quad (in canvas pixels, corners clockwise from the top left)
    // covers every pixel of the canvas area.
    bool covers_canvas(const float* xs, const float* ys) const;
    void forget_stretched(SDL_Texture* t);
    void drop_stretched();

    SDL_Renderer* r_;
    std::shared_ptr<Fonts> fonts_;
    double ox_ = 0, oy_ = 0, s_ = 1;
    int out_w_ = 960, out_h_ = 1280;
    SDL_Rect area_{0, 0, 960, 1280}; // the canvas area on the output, as clipped
    int level_ = 0;                  // picture halvings in use
    int text_px_ = 0;                // 0: letters at their own size; else the shown scale in 1/100
    std::unordered_map<std::string, Tex> pictures_;
    // Text textures, most recently used first.
    struct TextEntry {
        std::string key;
        Tex tex;
    };
    std::list<TextEntry> lru_;
    std::unordered_map<std::string, std::list<TextEntry>::iterator> texts_;

    // Stretched copies, most recently used first, keyed by their texture and size.
    struct StretchKey {
        SDL_Texture* tex;
        int w, h;
        bool operator==(const StretchKey&) const = default;
    };
    struct StretchHash {
        std::size_t operator()(const StretchKey& k) const {
            return std::hash<const void*>()(k.tex) ^ (std::size_t(k.w) << 1) ^
                   (std::size_t(k.h) << 17);
        }
    };
    struct Stretched {
        StretchKey key;
        SDL_Texture* tex;
        std::size_t bytes;
    };
    bool keep_stretched_ = false;
    std::list<Stretched> stretch_lru_;
    std::unordered_map<StretchKey, std::list<Stretched>::iterator, StretchHash> stretch_;
    // Sizes asked for once so far; cleared now and then so that it stays small.
    std::unordered_map<StretchKey, int, StretchHash> stretch_asked_;
    // Textures asked for stretched at some size already.
    std::unordered_set<SDL_Texture*> stretched_textures_;
    std::size_t stretch_bytes_ = 0;
    // Outlined texts put together (outline and text in their colours, one
    // texture), most recently used first, keyed by text, font, size, where
    // each copy falls and the colours.
    struct Outlined {
        std::string key;
        SDL_Texture* tex;
        std::size_t bytes;
    };
    std::list<Outlined> outlined_lru_;
    std::unordered_map<std::string, std::list<Outlined>::iterator> outlined_;
    std::unordered_map<std::string, int> outlined_asked_;
    std::size_t outlined_bytes_ = 0;
    double stretch_scale_ = 1;

    // Painting on threads: frames being painted, by key; frames with letters
    // to paint on this thread before the held draws are made; the held draws.
    std::unordered_map<std::string, std::future<Painted>> painting_;
    std::vector<std::pair<const eng::Picture*, int>> held_glyph_frames_;
    std::vector<std::function<void()>> held_;
    bool holding_ = false, replaying_ = false;
    std::unique_ptr<PaintPool> pool_; // last: its threads stop first
};

} // namespace sdl
