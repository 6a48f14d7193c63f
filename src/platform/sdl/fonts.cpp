#include "platform/sdl/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/ini.h"

namespace sdl {

bool ttf_ready() {
    // The static makes TTF_Init run once, at the first call; a failure is remembered and not tried
    // again.
    static const bool ok = TTF_Init() == 0;
    return ok;
}

// A broken sequence costs one byte and gives one U+FFFD, so decoding picks up again at the very
// next byte and the loop always moves forward.
std::vector<char32_t> code_points(std::string_view s) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte matches no case and gives 0, which counts as broken.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? c : len == 2 ? c & 0x1f : len == 3 ? c & 0x0f : c & 0x07;
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            unsigned char n = static_cast<unsigned char>(s[i + k]);
            ok = (n >> 6) == 2;
            // Each continuation byte adds six bits: for C3 A9, 0x03 << 6 | 0x29 gives 0xE9.
            cp = cp << 6 | (n & 0x3f);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += std::size_t(len);
    }
    return out;
}

namespace {

// The way back from code_points for one character: 0xE9 becomes 0xC0 | 0x03 and 0x80 | 0x29, the
// bytes C3 A9.
void append_utf8(std::string& s, char32_t cp) {
    if (cp < 0x80) {
        s += char(cp);
    } else if (cp < 0x800) {
        s += char(0xC0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        s += char(0xE0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3f));
        s += char(0x80 | (cp & 0x3f));
    } else {
        s += char(0xF0 | (cp >> 18));
        s += char(0x80 | ((cp >> 12) & 0x3f));
        s += char(0x80 | ((cp >> 6) & 0x3f));
        s += char(0x80 | (cp & 0x3f));
    }
}

} // namespace

// Starts with one empty line, so the result is never empty and callers may take size() - 1. A
// break at the end counts: "a#" gives "a" and "". Dropping '\r' makes "\r\n" a single break.
std::vector<std::string> split_lines(std::string_view s) {
    std::vector<std::string> lines(1);
    for (char c : s) {
        if (c == '#' || c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    return lines;
}

Fonts::Fonts(const std::string& data_dir) {
    eng::IniFile ini(data_dir + "/fonts.ini");
    std::error_code ec;
    for (const auto& sec : ini.section_names()) {
        Face f;
        for (const char* key : {"file", "fallback", "fallback2"}) {
            std::string path = ini.read_string(sec, key, "");
            // The path is used as written, not joined to data_dir. The first of the three keys
            // that names an existing file wins, and the error_code overload keeps a filesystem
            // error from throwing.
            if (!path.empty() && std::filesystem::exists(path, ec)) {
                f.file = path;
                break;
            }
        }
        // Without a size the face gets 34; a size of 1000 becomes 400.
        f.size = std::clamp(int(ini.read_real(sec, "size", 34)), 4, 400);
        if (std::string path = ini.read_string(sec, "letters", "");
            !path.empty() && std::filesystem::exists(path, ec))
            f.letters = path;
        f.letters_bold = ini.read_real(sec, "letters_bold", 0) > 0.5;
        // A section is stored even when none of its files exists, and face() then answers with the
        // default for it.
        faces_[sec] = f;
    }
    if (!faces_.count("default") || faces_["default"].file.empty()) {
        // Without a usable table: the first DejaVu face there is.
        for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
            if (std::filesystem::exists(p, ec)) {
                Face d;
                d.file = p;
                faces_["default"] = d;
                break;
            }
    }
}

Fonts::~Fonts() {
    if (!ttf_ready()) return;
    for (auto& [k, f] : open_)
        if (f) TTF_CloseFont(f);
}

// Tries the name, then "default", then an empty Face, whose empty file makes open() return null. A
// name without a usable file takes the whole default entry, its size included.
Fonts::Face Fonts::face(std::string_view name) const {
    auto it = faces_.find(name);
    if (it != faces_.end() && !it->second.file.empty()) return it->second;
    auto d = faces_.find("default");
    return d != faces_.end() ? d->second : Face{};
}

TTF_Font* Fonts::open(const std::string& file, int size, int outline) {
    if (file.empty() || !ttf_ready()) return nullptr;
    // Size and stroke are settings of the handle, so each combination needs a handle of its own:
    // "a.ttf@34o0" and "a.ttf@34o1" are two fonts.
    std::string key = file + "@" + std::to_string(size) + "o" + std::to_string(outline);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), size);
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(f, outline);
    }
    // A failed open is stored as null as well, so a bad file is not tried again at each draw.
    open_[key] = f;
    return f;
}

TTF_Font* Fonts::open_face(const Face& f, int size) {
    TTF_Font* main = open(f.file, size);
    if (main && !f.letters.empty() && !letters_for_.count(main)) {
        StandIn s;
        s.font = open(f.letters, size);
        // SDL_ttf's own bold is far heavier than a bold cut; a stroke of
        // about a sixtieth of the size brings a regular face to a bold's weight.
        if (f.letters_bold) {
            // The stroke is a whole number of pixels, and its opacity makes up for the rounding.
            // Size 34 wants 0.57 px and gets 1 px at weight 0.57; size 90 wants 1.5 px and gets 2
            // px at 0.75.
            s.grow = std::max(1, int(std::lround(size / 60.0)));
            s.weight = std::min(1.0, size / 60.0 / s.grow);
            s.outline = open(f.letters, size, s.grow);
        }
        // The same file at the same size yields the same handle, which could add no letters to
        // itself.
        if (s.font && s.font != main) letters_for_[main] = s;
    }
    return main;
}

TTF_Font* Fonts::font(std::string_view name) {
    Face f = face(name);
    return open_face(f, f.size);
}

TTF_Font* Fonts::font_at(std::string_view name, int px) {
    return open_face(face(name), std::clamp(px, 4, 400));
}

// Knows only faces that open_face has already opened.
TTF_Font* Fonts::letters_for(TTF_Font* f) const {
    auto it = letters_for_.find(f);
    return it == letters_for_.end() ? nullptr : it->second.font;
}

std::vector<Fonts::Run> Fonts::runs(TTF_Font* f, const std::string& line) const {
    std::vector<Run> out;
    auto it = letters_for_.find(f);
    if (it == letters_for_.end()) {
        out.push_back({f, line});
        return out;
    }
    const StandIn& s = it->second;
    for (char32_t cp : code_points(line)) {
        // A letter goes to the stand-in only when it has it and the face does not.
        bool stand =
            !TTF_GlyphIsProvided32(f, Uint32(cp)) && TTF_GlyphIsProvided32(s.font, Uint32(cp));
        TTF_Font* use = stand ? s.font : f;
        if (out.empty() || out.back().font != use) out.push_back({use, "", stand ? &s : nullptr});
        append_utf8(out.back().text, cp);
    }
    return out;
}

// Adds up the runs' widths as SDL_ttf measures them. Strokes are left out, because render_line
// does not let them move the next run. A run that cannot be measured counts as 0.
int Fonts::line_width(TTF_Font* f, const std::string& line) const {
    int total = 0;
    for (auto& r : runs(f, line)) {
        int w = 0, h = 0;
        if (!r.text.empty() && TTF_SizeUTF8(r.font, r.text.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

// One line in white as an ARGB surface, or null for an empty line. Runs in
// the stand-in face sit on the face's own baseline.
SDL_Surface* Fonts::render_line(TTF_Font* f, const std::string& line) const {
    if (line.empty()) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    auto parts = runs(f, line);
    if (parts.size() == 1) {
        SDL_Surface* p = TTF_RenderUTF8_Blended(parts[0].font, parts[0].text.c_str(), white);
        if (!p) return nullptr;
        SDL_Surface* c = SDL_ConvertSurfaceFormat(p, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(p);
        return c;
    }
    int w = std::max(1, line_width(f, line)), h = TTF_FontHeight(f);
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, w, std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Clear white so blending the white runs in keeps the letters' colour
    // where neighbouring runs overlap.
    SDL_FillRect(out, nullptr, 0x00FFFFFF);
    int x = 0;
    for (auto& r : parts) {
        int rw = 0, rh = 0;
        if (r.text.empty() || TTF_SizeUTF8(r.font, r.text.c_str(), &rw, &rh) != 0) continue;
        SDL_Surface* p = TTF_RenderUTF8_Blended(r.font, r.text.c_str(), white);
        int grow = 0;
        if (p && r.stand_in && r.stand_in->outline) {
            // The letters over their own stroke: each line of them grows by
            // `grow` px on both sides, the advance stays.
            // Below 60 px a whole pixel of stroke is too much: it is laid
            // on faintly.
            SDL_Surface* o = TTF_RenderUTF8_Blended(r.stand_in->outline, r.text.c_str(), white);
            SDL_Surface* c =
                o ? SDL_CreateRGBSurfaceWithFormat(0, o->w, o->h, 32, SDL_PIXELFORMAT_ARGB8888)
                  : nullptr;
            if (c) {
                grow = r.stand_in->grow;
                SDL_FillRect(c, nullptr, 0x00FFFFFF);
                SDL_SetSurfaceBlendMode(o, SDL_BLENDMODE_BLEND);
                SDL_SetSurfaceAlphaMod(o, Uint8(std::lround(255 * r.stand_in->weight)));
                SDL_BlitSurface(o, nullptr, c, nullptr);
                SDL_SetSurfaceBlendMode(p, SDL_BLENDMODE_BLEND);
                // The stroked picture is larger by `grow` on each side, so the plain letters go in
                // by that much to sit in its middle.
                SDL_Rect in{grow, grow, p->w, p->h};
                SDL_BlitSurface(p, nullptr, c, &in);
                SDL_FreeSurface(p);
                p = c;
            }
            if (o) SDL_FreeSurface(o);
        }
        if (p) {
            SDL_SetSurfaceBlendMode(p, SDL_BLENDMODE_BLEND);
            // Lines up the baselines and takes back the stroke's margin: with ascents of 32 and 30
            // and a grow of 1, the run starts at y = 1.
            SDL_Rect dst{x - grow, TTF_FontAscent(f) - TTF_FontAscent(r.font) - grow, p->w, p->h};
            SDL_BlitSurface(p, nullptr, out, &dst);
            SDL_FreeSurface(p);
        }
        x += rw;
    }
    return out;
}

bool Fonts::covers(std::string_view s, std::string_view name, std::string* missing) {
    TTF_Font* f = font(name);
    if (!f) return false;
    TTF_Font* stand_in = letters_for(f);
    bool all = true;
    for (char32_t cp : code_points(s)) {
        if (cp == '#' || cp == '\n' || cp == '\r') continue;
        if (TTF_GlyphIsProvided32(f, Uint32(cp))) continue;
        if (stand_in && TTF_GlyphIsProvided32(stand_in, Uint32(cp))) continue;
        all = false;
        if (missing) {
            std::string one;
            append_utf8(one, cp);
            if (missing->find(one) == std::string::npos) *missing += one;
        }
    }
    return all;
}

// Does not fall back to the default face: without an "emoji" section, or a file in it, the result
// is null.
TTF_Font* Fonts::emoji_font() {
    auto it = faces_.find("emoji");
    if (it == faces_.end()) return nullptr;
    return open(it->second.file, it->second.size);
}

eng::TextSize Fonts::measure(std::string_view s, std::string_view name) {
    eng::TextSize out;
    TTF_Font* f = font(name);
    if (!f) return out;
    auto lines = split_lines(s);
    for (auto& l : lines)
        if (!l.empty()) out.w = std::max(out.w, double(line_width(f, l)));
    // Line skips between the lines plus one full height for the last: three lines with a skip of
    // 40 and a height of 38 make 118. Empty text still has the height of one line.
    out.h = double(TTF_FontLineSkip(f)) * double(lines.size() - 1) + TTF_FontHeight(f);
    return out;
}

// The caller owns the surface returned. Empty lines have a null part but keep their place, as the
// row comes from the index.
SDL_Surface* Fonts::render_lines(std::string_view s, TTF_Font* f, eng::HAlign ha) {
    if (!f) return nullptr;
    auto lines = split_lines(s);
    std::vector<SDL_Surface*> parts;
    int w = 1;
    for (auto& l : lines) {
        SDL_Surface* p = render_line(f, l);
        if (p) w = std::max(w, p->w);
        parts.push_back(p);
    }
    int skip = TTF_FontLineSkip(f), h = skip * int(lines.size() - 1) + TTF_FontHeight(f);
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, w, std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        for (auto* p : parts) SDL_FreeSurface(p);
        return nullptr;
    }
    SDL_FillRect(out, nullptr, 0);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SDL_Surface* p = parts[i];
        if (!p) continue;
        // Copies colour and alpha as they are; blending onto the transparent surface would alter
        // the soft edges.
        SDL_SetSurfaceBlendMode(p, SDL_BLENDMODE_NONE);
        SDL_Rect dst{0, int(i) * skip, p->w, p->h};
        if (ha == eng::HAlign::centre) dst.x = (w - p->w) / 2;
        if (ha == eng::HAlign::right) dst.x = w - p->w;
        SDL_BlitSurface(p, nullptr, out, &dst);
        SDL_FreeSurface(p);
    }
    return out;
}

namespace {

// Takes ownership of `s` and frees it whether or not the conversion works. A null `s` gives false,
// so a render call can be passed in directly.
bool surface_to_image(SDL_Surface* s, fx::Image& out) {
    if (!s) return false;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return false;
    SDL_LockSurface(c);
    out = fx::Image::from_rgba8(static_cast<const std::uint8_t*>(c->pixels), c->w, c->h, c->pitch);
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return !out.empty();
}

// Trims fully transparent rows and columns so a glyph is centred on its ink.
void trim(fx::Image& img) {
    // The bounds start inside out, so the first inked pixel sets all four and x1 stays -1 if there
    // is none. Ink in columns 3 to 7 gives a width of 5.
    int x0 = img.w, y0 = img.h, x1 = -1, y1 = -1;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            if (img.alpha(x, y) > 0.01f) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // A picture without ink keeps its size.
    if (x1 < 0) return;
    fx::Image t(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) std::copy_n(img.at(x + x0, y + y0), 4, t.at(x, y));
    img = std::move(t);
}

} // namespace

// Draws at the size of the emoji section, as no size is passed in, then trims to the ink.
bool Fonts::emoji(std::string_view glyphs, fx::Image& out) {
    TTF_Font* f = emoji_font();
    if (!f || glyphs.empty()) return false;
    std::string g(glyphs);
    if (!surface_to_image(TTF_RenderUTF8_Blended(f, g.c_str(), SDL_Color{255, 255, 255, 255}), out))
        return false;
    trim(out);
    return true;
}

// The size is rounded to whole pixels and then held to 4..400 by font_at. Unlike emoji(), the
// result is not trimmed, so it keeps the line's full height.
bool Fonts::text(std::string_view s, std::string_view name, double size, fx::Image& out) {
    TTF_Font* f = font_at(name, int(std::lround(size)));
    if (!f) return false;
    return surface_to_image(render_lines(s, f, eng::HAlign::centre), out);
}

eng::TextSize MetricsCanvas::measure(std::string_view s, std::string_view font) {
    return fonts_->measure(s, font);
}

// The map keeps a reference to each set, so the fonts stay open until the process ends even if no
// caller holds them.
std::shared_ptr<Fonts> shared_fonts(const std::string& data_dir) {
    static std::map<std::string, std::shared_ptr<Fonts>> all;
    auto& f = all[data_dir];
    if (!f) f = std::make_shared<Fonts>(data_dir);
    return f;
}

} // namespace sdl
