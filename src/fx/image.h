#pragma once
// A picture being painted: a grid of premultiplied RGBA pixels (0..1) that
// the painters, the emoji glyphs and the letters of the art are composed
// into before the platform turns it into a texture once. Nothing here knows
// of SDL, so the art can be checked without a display.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/colour.h"

namespace fx {

// A colour with straight (not premultiplied) alpha, channels 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

// The one place where the game's colour numbers (blue in the top byte) become
// channels; every painter and the platform's canvas go through these.
Rgba rgba(eng::Colour c, double alpha = 1);
void channels(eng::Colour c, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b);
// Mixing, shading and blending run at every pixel of every painter: they
// are defined here so that the painters get them inline.
inline Rgba mix(Rgba a, Rgba b, double t) {
    float u = float(std::clamp(t, 0.0, 1.0));
    return Rgba{a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u,
                a.a + (b.a - a.a) * u};
}
// f < 1 darker, > 1 lighter (toward white)
inline Rgba shade(Rgba c, double f) {
    if (f <= 1) return Rgba{c.r * float(f), c.g * float(f), c.b * float(f), c.a};
    return mix(c, Rgba{1, 1, 1, c.a}, f - 1);
}

struct Image {
    int w = 0, h = 0;
    std::vector<float> px; // premultiplied r, g, b, a per pixel, rows from the top

    Image() = default;
    Image(int width, int height);
    bool empty() const { return w <= 0 || h <= 0; }
    float* at(int x, int y) { return &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4]; }
    const float* at(int x, int y) const {
        return &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
    }
    float alpha(int x, int y) const { return at(x, y)[3]; }
    // Lays colour c over the pixel with the given coverage (0..1).
    void blend(int x, int y, Rgba c, float cover) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        float a = std::clamp(c.a * cover, 0.f, 1.f);
        if (a <= 0) return;
        float* d = at(x, y);
        float k = 1 - a;
        d[0] = c.r * a + d[0] * k;
        d[1] = c.g * a + d[1] * k;
        d[2] = c.b * a + d[2] * k;
        d[3] = a + d[3] * k;
    }
    // Lays a premultiplied source pixel over the pixel.
    void over(int x, int y, const float* src, float opacity);
    // 8-bit straight RGBA, rows from the top (what textures and PNGs take).
    std::vector<std::uint8_t> to_rgba8() const;
    static Image from_rgba8(const std::uint8_t* data, int w, int h, int pitch);
};

struct Placement {
    double cx = 0, cy = 0; // where the source's centre goes
    double scale = 1;      // source pixels to destination pixels
    double angle = 0;      // degrees, counter-clockwise
    bool flip = false;     // mirrored left to right
    Rgba tint{1, 1, 1, 1}; // multiplied in; its alpha is the opacity
    bool gray = false;
};

// Draws src into dst, filtered (halved first while it shrinks a lot, then
// sampled bilinearly), turned, mirrored, tinted.
void draw_image(Image& dst, const Image& src, const Placement& p);
// Half size, each pixel the mean of four.
Image halve(const Image& src);

} // namespace fx
