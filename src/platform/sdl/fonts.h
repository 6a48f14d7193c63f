#pragma once
// The game's fonts on SDL2_ttf: each font name of the drawing code maps to a
// font file and size read from data/fonts.ini. A name may also name a second
// face for the letters its own face lacks (EB Garamond's bold has no accented
// letters), drawn letter by letter in its place. Also the glyph source of the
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
    // The face that stands in for the letters `f` lacks (same size), or null.
    TTF_Font* letters_for(TTF_Font* f) const;
    // Whether every character of `s` (line breaks aside) can be drawn in the
    // font of `name`, by its own face or its stand-in; `missing` gets those
    // that cannot (as UTF-8).
    bool covers(std::string_view s, std::string_view name, std::string* missing = nullptr);
    // White text of one or more lines ('#' or '\n' between), each line placed
    // by halign inside the widest; a 32-bit surface with alpha, or null.
    SDL_Surface* render_lines(std::string_view s, TTF_Font* f, eng::HAlign ha);

    bool emoji(std::string_view glyphs, fx::Image& out) override;
    bool text(std::string_view s, std::string_view font, double size, fx::Image& out) override;

  private:
    struct Face {
        std::string file;
        int size = 34;
        // The face for letters `file` lacks, and whether it is emboldened.
        std::string letters;
        bool letters_bold = false;
    };
    // The stand-in of a face at one size; `outline` (stroked `grow` px wide)
    // thickens its letters to the face's weight.
    struct StandIn {
        TTF_Font* font = nullptr;
        TTF_Font* outline = nullptr;
        int grow = 0;
        double weight = 1; // the stroke's opacity: thinner than a pixel at small sizes
    };
    // A run of one line drawn in one face.
    struct Run {
        TTF_Font* font;
        std::string text;
        const StandIn* stand_in = nullptr; // set when drawn by the stand-in
    };
    Face face(std::string_view name) const;
    TTF_Font* open(const std::string& file, int size, int outline = 0);
    TTF_Font* open_face(const Face& f, int size);
    std::vector<Run> runs(TTF_Font* f, const std::string& line) const;
    int line_width(TTF_Font* f, const std::string& line) const;
    SDL_Surface* render_line(TTF_Font* f, const std::string& line) const;

    std::map<std::string, Face, std::less<>> faces_;
    std::map<std::string, TTF_Font*> open_;    // file + size + style
    std::map<TTF_Font*, StandIn> letters_for_; // a face -> its stand-in at that size
};

// The Unicode code points of UTF-8 text; a broken sequence gives U+FFFD.
std::vector<char32_t> code_points(std::string_view s);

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
