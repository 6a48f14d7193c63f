#pragma once
// The game's fonts on SDL2_ttf: each font name of the drawing code maps to a
// font file and size read from data/fonts.ini. Also the glyph source of the
// picture art (colour emoji and letters on art).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas.h"
#include "fx/frame_art.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace sdl {

// Starts SDL2_ttf once for the process; false when it cannot.
bool ttf_ready();

class Fonts : public fx::GlyphSource {
  public:
    explicit Fonts(const std::string& data_dir);
    ~Fonts() override;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The font a name is drawn with (the default font for unknown names); null
    // when no font file could be opened.
    TTF_Font* font(std::string_view name);
    // The same face at another pixel size (letters on art).
    TTF_Font* font_at(std::string_view name, int px);
    // The size a name is drawn at, in canvas pixels.
    int size_of(std::string_view name) const { return face(name).size; }
    TTF_Font* emoji_font();
    bool have_text() { return font("default") != nullptr; }
    bool have_emoji() { return emoji_font() != nullptr; }

    // Size of a text as drawn: its widest line, and its lines' height.
    eng::TextSize measure(std::string_view s, std::string_view font);
    // White text of one or more lines ('#' or '\n' between), each line placed
    // by halign inside the widest; a 32-bit surface with alpha, or null.
    SDL_Surface* render_lines(std::string_view s, TTF_Font* f, eng::HAlign ha);

    bool emoji(std::string_view glyphs, fx::Image& out) override;
    bool text(std::string_view s, std::string_view font, double size, fx::Image& out) override;

  private:
    struct Face {
        std::string file;
        int size = 34;
    };
    Face face(std::string_view name) const;
    TTF_Font* open(const std::string& file, int size);

    std::map<std::string, Face, std::less<>> faces_;
    std::map<std::string, TTF_Font*> open_; // file + size
};

std::vector<std::string> split_lines(std::string_view s);

// Measures text with the real fonts and draws nothing: what the headless
// game lays its text out with, so it measures as the window game does.
class MetricsCanvas : public eng::NullCanvas {
  public:
    explicit MetricsCanvas(std::shared_ptr<Fonts> fonts) : fonts_(std::move(fonts)) {}
    eng::TextSize measure(std::string_view s, std::string_view font) override;

  private:
    std::shared_ptr<Fonts> fonts_;
};

// One set of fonts per data folder for the whole process.
std::shared_ptr<Fonts> shared_fonts(const std::string& data_dir);

} // namespace sdl
