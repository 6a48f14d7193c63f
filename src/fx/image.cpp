/*
 * Converts between 8-bit straight colour and the premultiplied float grid, and composes one grid
 * onto another. draw_image shrinks its source with halve when needed, then walks the destination
 * pixels, maps each back into the source, reads it with sample and lays it down through over.
 * Pixels stay premultiplied on the way, so averaging and filtering are plain weighted sums;
 * to_rgba8 divides the alpha out at the end.
 */
#include "fx/image.h"

#include <algorithm>
#include <cmath>

namespace fx {

Rgba rgba(eng::Colour c, double alpha) {
    return Rgba{float(eng::colour_red(c)) / 255.f, float(eng::colour_green(c)) / 255.f,
                float(eng::colour_blue(c)) / 255.f, float(std::clamp(alpha, 0.0, 1.0))};
}

void channels(eng::Colour c, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
    Rgba x = rgba(c);
    r = std::uint8_t(std::lround(x.r * 255));
    g = std::uint8_t(std::lround(x.g * 255));
    b = std::uint8_t(std::lround(x.b * 255));
}

// w and h are declared before px, so they are already clamped when px is sized; a negative size
// gives an empty image.
Image::Image(int width, int height)
    : w(std::max(0, width)), h(std::max(0, height)), px(std::size_t(w) * std::size_t(h) * 4, 0.f) {}

// The source colour already carries its alpha, so it is scaled by opacity alone. Half-transparent
// red (0.5, 0, 0, 0.5) at opacity 1 over opaque white gives (1, 0.5, 0.5, 1).
void Image::over(int x, int y, const float* s, float opacity) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    float a = s[3] * opacity;
    if (a <= 0) return;
    float* d = at(x, y);
    float k = 1 - a;
    d[0] = s[0] * opacity + d[0] * k;
    d[1] = s[1] * opacity + d[1] * k;
    d[2] = s[2] * opacity + d[2] * k;
    d[3] = a + d[3] * k;
}

std::vector<std::uint8_t> Image::to_rgba8() const {
    std::vector<std::uint8_t> out(std::size_t(w) * std::size_t(h) * 4);
    // Rounds v (0 to 255, or not a number) to the nearest whole number, halves
    // away from zero, as lround does but without its call per channel: v + 0.5
    // is exact in double for any float of this range, so dropping the fraction
    // rounds as lround would. Not a number gives 0, as lround's value would.
    auto round8 = [](float v) {
        return v >= 0 ? std::uint8_t(unsigned(double(v) + 0.5)) : std::uint8_t(0);
    };
    const std::size_t n = std::size_t(w) * std::size_t(h);
    for (std::size_t i = 0; i < n; ++i) {
        const float* p = &px[i * 4];
        float a = std::clamp(p[3], 0.f, 1.f);
        auto ch = [a, round8](float v) {
            // Dividing by alpha restores the straight colour: 0.5 red at alpha 0.5 becomes 255,
            // with 128 stored as alpha. Zero alpha gives black instead of a division by zero.
            return round8(std::clamp(a > 0 ? v / a : 0.f, 0.f, 1.f) * 255);
        };
        std::uint8_t* o = &out[i * 4];
        o[0] = ch(p[0]);
        o[1] = ch(p[1]);
        o[2] = ch(p[2]);
        o[3] = round8(a * 255);
    }
    return out;
}

Image Image::from_rgba8(const std::uint8_t* data, int w, int h, int pitch) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // pitch is the byte length of a source row, which may be more than w * 4 when rows are
            // padded.
            const std::uint8_t* s = data + std::size_t(y) * std::size_t(pitch) + std::size_t(x) * 4;
            float a = s[3] / 255.f;
            float* d = img.at(x, y);
            d[0] = s[0] / 255.f * a;
            d[1] = s[1] / 255.f * a;
            d[2] = s[2] / 255.f * a;
            d[3] = a;
        }
    return img;
}

Image halve(const Image& src) {
    Image out(std::max(1, src.w / 2), std::max(1, src.h / 2));
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            float* d = out.at(x, y);
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    // The clamp matters for a side one pixel long, where the same pixel is read
                    // twice; with an odd side such as 5, the output is 2 wide and the last column
                    // is not read.
                    const float* s =
                        src.at(std::min(src.w - 1, x * 2 + dx), std::min(src.h - 1, y * 2 + dy));
                    for (int c = 0; c < 4; ++c) d[c] += s[c] * 0.25f;
                }
        }
    return out;
}

namespace {

// Bilinear sample of premultiplied pixels; outside the image is transparent.
void sample(const Image& s, double x, double y, float out[4]) {
    // Pixel centres lie at half coordinates. x = 0.5 becomes 0 and reads pixel 0 alone, while x =
    // 1 becomes 0.5 and mixes pixels 0 and 1 equally.
    x -= 0.5;
    y -= 0.5;
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = float(x - x0), fy = float(y - y0);
    out[0] = out[1] = out[2] = out[3] = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            int xi = x0 + i, yj = y0 + j;
            if (xi < 0 || yj < 0 || xi >= s.w || yj >= s.h) continue;
            float wgt = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
            const float* p = s.at(xi, yj);
            for (int c = 0; c < 4; ++c) out[c] += p[c] * wgt;
        }
}

} // namespace

void draw_image(Image& dst, const Image& src_in, const Placement& p) {
    if (src_in.empty() || p.scale <= 0) return;
    const Image* src = &src_in;
    Image reduced;
    double scale = p.scale;
    // Bilinear sampling reads only four pixels, so a strong reduction would skip source detail. At
    // scale 0.2 the source is halved twice and the rest is drawn at 0.8. halve builds its result
    // before the assignment, so src may already point at reduced.
    while (scale < 0.5 && src->w > 2 && src->h > 2) {
        reduced = halve(*src);
        src = &reduced;
        scale *= 2;
    }
    double rad = p.angle * M_PI / 180.0;
    double ca = std::cos(rad), sa = std::sin(rad);
    double hw = src->w * scale / 2, hh = src->h * scale / 2;
    // Half the diagonal covers the picture at any angle; the extra 2 leaves room for the filtered
    // edge.
    double ext = std::sqrt(hw * hw + hh * hh) + 2;
    int x0 = std::max(0, int(std::floor(p.cx - ext))),
        x1 = std::min(dst.w - 1, int(std::ceil(p.cx + ext)));
    int y0 = std::max(0, int(std::floor(p.cy - ext))),
        y1 = std::min(dst.h - 1, int(std::ceil(p.cy + ext)));
    float s[4];
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double dx = x + 0.5 - p.cx, dy = y + 0.5 - p.cy;
            // Undo the turn (counter-clockwise on a y-down grid).
            double ux = dx * ca - dy * sa, uy = dx * sa + dy * ca;
            // Mirroring after the turn is undone flips the source along its own horizontal axis,
            // whatever the angle.
            if (p.flip) ux = -ux;
            double sx = ux / scale + src->w / 2.0, sy = uy / scale + src->h / 2.0;
            if (sx < -1 || sy < -1 || sx > src->w + 1 || sy > src->h + 1) continue;
            sample(*src, sx, sy, s);
            if (s[3] <= 0) continue;
            if (p.gray) {
                // The weights add up to 1 and work on premultiplied values, so the gray stays
                // premultiplied and alpha is unchanged.
                float l = 0.3f * s[0] + 0.59f * s[1] + 0.11f * s[2];
                s[0] = s[1] = s[2] = l;
            }
            s[0] *= p.tint.r;
            s[1] *= p.tint.g;
            s[2] *= p.tint.b;
            // The tint's alpha goes in as opacity, because over scales colour and alpha together
            // by it.
            dst.over(x, y, s, p.tint.a);
        }
}

} // namespace fx
