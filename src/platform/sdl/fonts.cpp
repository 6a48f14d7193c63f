#include "platform/sdl/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/ini.h"

namespace sdl {

bool ttf_ready() {
    static const bool ok = TTF_Init() == 0;
    return ok;
}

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
            if (!path.empty() && std::filesystem::exists(path, ec)) {
                f.file = path;
                break;
            }
        }
        f.size = std::clamp(int(ini.read_real(sec, "size", 34)), 4, 400);
        faces_[sec] = f;
    }
    if (!faces_.count("default") || faces_["default"].file.empty()) {
        // Without a usable table: the first DejaVu face there is.
        for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
            if (std::filesystem::exists(p, ec)) {
                faces_["default"] = Face{p, 34};
                break;
            }
    }
}

Fonts::~Fonts() {
    if (!ttf_ready()) return;
    for (auto& [k, f] : open_)
        if (f) TTF_CloseFont(f);
}

Fonts::Face Fonts::face(std::string_view name) const {
    auto it = faces_.find(name);
    if (it != faces_.end() && !it->second.file.empty()) return it->second;
    auto d = faces_.find("default");
    return d != faces_.end() ? d->second : Face{};
}

TTF_Font* Fonts::open(const std::string& file, int size) {
    if (file.empty() || !ttf_ready()) return nullptr;
    std::string key = file + "@" + std::to_string(size);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), size);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    open_[key] = f;
    return f;
}

TTF_Font* Fonts::font(std::string_view name) {
    Face f = face(name);
    return open(f.file, f.size);
}

TTF_Font* Fonts::font_at(std::string_view name, int px) {
    Face f = face(name);
    return open(f.file, std::clamp(px, 4, 400));
}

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
    for (auto& l : lines) {
        int w = 0, h = 0;
        if (!l.empty() && TTF_SizeUTF8(f, l.c_str(), &w, &h) == 0)
            out.w = std::max(out.w, double(w));
    }
    out.h = double(TTF_FontLineSkip(f)) * double(lines.size() - 1) + TTF_FontHeight(f);
    return out;
}

SDL_Surface* Fonts::render_lines(std::string_view s, TTF_Font* f, eng::HAlign ha) {
    if (!f) return nullptr;
    auto lines = split_lines(s);
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Surface*> parts;
    int w = 1;
    for (auto& l : lines) {
        SDL_Surface* p = l.empty() ? nullptr : TTF_RenderUTF8_Blended(f, l.c_str(), white);
        if (p) {
            SDL_Surface* c = SDL_ConvertSurfaceFormat(p, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(p);
            p = c;
        }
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
    int x0 = img.w, y0 = img.h, x1 = -1, y1 = -1;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            if (img.alpha(x, y) > 0.01f) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) return;
    fx::Image t(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) std::copy_n(img.at(x + x0, y + y0), 4, t.at(x, y));
    img = std::move(t);
}

} // namespace

bool Fonts::emoji(std::string_view glyphs, fx::Image& out) {
    TTF_Font* f = emoji_font();
    if (!f || glyphs.empty()) return false;
    std::string g(glyphs);
    if (!surface_to_image(TTF_RenderUTF8_Blended(f, g.c_str(), SDL_Color{255, 255, 255, 255}), out))
        return false;
    trim(out);
    return true;
}

bool Fonts::text(std::string_view s, std::string_view name, double size, fx::Image& out) {
    TTF_Font* f = font_at(name, int(std::lround(size)));
    if (!f) return false;
    return surface_to_image(render_lines(s, f, eng::HAlign::centre), out);
}

eng::TextSize MetricsCanvas::measure(std::string_view s, std::string_view font) {
    return fonts_->measure(s, font);
}

std::shared_ptr<Fonts> shared_fonts(const std::string& data_dir) {
    static std::map<std::string, std::shared_ptr<Fonts>> all;
    auto& f = all[data_dir];
    if (!f) f = std::make_shared<Fonts>(data_dir);
    return f;
}

} // namespace sdl
