/*
 * Draws pictures in code: paint finds a painter by name in a fixed table and runs it on an Image
 * with a set of text options. Most painters get a centre and size from geo, then lay shapes from
 * back to front (shadow, body, outline, highlights), so the order of calls within a painter
 * decides what covers what. A shape is a signed distance function, whose value cover turns into a
 * crisp or blurred coverage, plus a colour function. Randomness comes from hashing cell
 * coordinates with a seed, so the same size and options give the same picture again. Nothing is
 * kept between calls apart from the list of names.
 */
#include "fx/painters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/ini.h"

namespace fx {

// ---------------------------------------------------------------- options

double Options::num(std::string_view k, double def) const {
    // No range is applied here, so a painter that needs one clamps the result itself, as p_star
    // does with points.
    auto it = values.find(k);
    double v = def;
    // Returns def rather than v, since a parse that fails or gives a non-finite number may already
    // have written to v. Painters can then use the result in geometry without testing for NaN or
    // infinity.
    if (it == values.end() || !eng::parse_real(it->second, v) || !std::isfinite(v)) return def;
    return v;
}

// Accepts '#' with six hex digits in red, green, blue order, or a plain number in the engine's own
// colour format, which p_backdrop uses to hand palette colours on as text. "#ff8000" gives 255,
// 128, 0. out is written only on success.
bool parse_colour(std::string_view s, eng::Colour& out) {
    if (s.empty()) return false;
    if (s[0] == '#' && s.size() == 7) {
        char* end = nullptr;
        // strtoul needs a terminated string, which a string_view does not promise, hence the copy.
        std::string hex(s.substr(1));
        unsigned long v = std::strtoul(hex.c_str(), &end, 16);
        // strtoul stops at the first character it cannot use, so "#12zz34" leaves end on a 'z' and
        // is refused instead of being read as 0x12.
        if (!end || *end) return false;
        out = eng::make_colour_rgb(int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255));
        return true;
    }
    double v = 0;
    if (!eng::parse_real(std::string(s), v)) return false;
    out = eng::to_colour(v);
    return true;
}

// Falls back to def both for a missing key and for text that parse_colour refuses.
eng::Colour Options::colour(std::string_view k, eng::Colour def) const {
    auto it = values.find(k);
    eng::Colour c = def;
    if (it == values.end() || !parse_colour(it->second, c)) return def;
    return c;
}

// A key that is present with empty text gives that empty text, not def.
std::string Options::str(std::string_view k, std::string_view def) const {
    auto it = values.find(k);
    return it == values.end() ? std::string(def) : it->second;
}

namespace {

// ---------------------------------------------------------------- shapes

constexpr eng::Colour rgb(int r, int g, int b) {
    return eng::make_colour_rgb(r, g, b);
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
// Eases from 0 at e0 to 1 at e1 with flat ends: a quarter of the way along gives 0.0625 * 2.5 =
// 0.156. The two edges must differ, as their difference is the divisor.
double smooth(double e0, double e1, double x) {
    double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Signed distances (negative inside), in pixels.
double sd_roundrect(double px, double py, double cx, double cy, double hw, double hh, double r) {
    // Capping the radius at the shorter half side keeps hw - r and hh - r from going negative. A
    // radius that is too large therefore gives a pill, which p_bar asks for by default.
    r = std::min({r, hw, hh});
    // Measures from the inner rectangle whose corners are the centres of the rounded ones. For
    // half sides 10 and 5 with r 2, the point 12 to the right of the centre has qx 4 and qy -3, so
    // it is 4 - 2 = 2 outside; the centre itself gives -3 - 2 = -5, its depth below the nearest
    // side.
    double qx = std::abs(px - cx) - (hw - r), qy = std::abs(py - cy) - (hh - r);
    double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}
double sd_circle(double px, double py, double cx, double cy, double r) {
    return std::hypot(px - cx, py - cy) - r;
}
struct Pt {
    double x, y;
};
// Works for concave outlines and for either winding, which p_banner and the flipped arrow rely on
// when they mirror their points. An empty list gives a huge positive distance, so nothing is
// drawn.
double sd_polygon(double px, double py, const std::vector<Pt>& v) {
    // d holds the squared distance to the nearest edge so far, leaving one square root for the
    // end. s starts as outside and flips at each edge crossed by a horizontal line from the point.
    double d = 1e18, s = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        double ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
        double wx = px - v[i].x, wy = py - v[i].y;
        // The point is projected onto the edge and held between its two ends. Neighbouring points
        // must differ, because the squared edge length is the divisor.
        double t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0, 1.0);
        double bx = wx - ex * t, by = wy - ey * t;
        d = std::min(d, bx * bx + by * by);
        // One end of the edge counts as level with the point and the other does not, so a corner
        // shared by two edges is not counted twice at the same height.
        bool c1 = py >= v[i].y, c2 = py<v[j].y, c3 = ex * wy> ey * wx;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// Coverage of a pixel by a shape at signed distance d; soft widens the edge
// into a blur of that radius (shadows, glows).
double cover(double d, double soft) {
    // A crisp edge is a ramp one pixel wide: full at d = -0.5, half at 0 and nothing at 0.5.
    if (soft <= 0.5) return clamp01(0.5 - d);
    // The blur is centred on the edge and reaches soft pixels both ways. With soft 6, coverage is
    // 1 at d = -6, 0.5 at 0 and 0 at 6, so a blurred shape also fades inside its own outline.
    return 1 - smooth(-soft, soft, d);
}

// Fills the shape sd over the box with the colour function col(x, y).
template <class SD, class COL>
void shape(Image& img, double x0, double y0, double x1, double y1, SD sd, COL col, double soft = 0,
           double opacity = 1) {
    // The box grows by soft plus a pixel so that the outer half of the edge or blur is not cut
    // off, then is clipped to the image. A box wholly outside the image leaves the loops with
    // nothing to do.
    int ix0 = std::max(0, int(std::floor(x0 - soft - 1))),
        iy0 = std::max(0, int(std::floor(y0 - soft - 1)));
    int ix1 = std::min(img.w - 1, int(std::ceil(x1 + soft + 1)));
    int iy1 = std::min(img.h - 1, int(std::ceil(y1 + soft + 1)));
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            // Distances are taken at pixel centres. For a side at x = 10, pixel 10 lies 0.5 inside
            // and is fully covered while pixel 9 gets nothing, so sides on whole numbers come out
            // sharp.
            double px = x + 0.5, py = y + 0.5;
            double c = cover(sd(px, py), soft) * opacity;
            // Skipping here also saves the call to col, which matters for costly colour functions
            // such as the parchment noise in p_card_front.
            if (c <= 0) continue;
            img.blend(x, y, col(px, py), float(c));
        }
}

auto solid(Rgba c) {
    return [c](double, double) { return c; };
}
// A vertical gradient from top colour at y0 to bottom colour at y1.
auto vgrad(Rgba top, Rgba bottom, double y0, double y1) {
    // The divisor is held to at least 1 so that a box with no height does not divide by zero.
    return [=](double, double y) { return mix(top, bottom, (y - y0) / std::max(1.0, y1 - y0)); };
}

void roundrect_fill(Image& img, double cx, double cy, double hw, double hh, double r, Rgba c,
                    double soft = 0) {
    shape(
        img, cx - hw, cy - hh, cx + hw, cy + hh,
        [=](double x, double y) { return sd_roundrect(x, y, cx, cy, hw, hh, r); }, solid(c), soft);
}
// A rounded outline of the given width, centred on the rectangle's edge.
void roundrect_line(Image& img, double cx, double cy, double hw, double hh, double r, double width,
                    Rgba c) {
    shape(
        img, cx - hw - width, cy - hh - width, cx + hw + width, cy + hh + width,
        [=](double x, double y) {
            // Taking the absolute value measures the distance to the edge from both sides, so
            // removing half the width leaves a band. With width 4 it runs from 2 pixels inside the
            // edge to 2 outside.
            return std::abs(sd_roundrect(x, y, cx, cy, hw, hh, r)) - width / 2;
        },
        solid(c));
}
// The blurred silhouette lands exactly where it is told, so callers pass a lowered cy to make it
// show beneath the body, and must draw it before that body.
void shadow(Image& img, double cx, double cy, double hw, double hh, double r, double blur,
            double opacity = 0.45) {
    shape(
        img, cx - hw, cy - hh, cx + hw, cy + hh,
        [=](double x, double y) { return sd_roundrect(x, y, cx, cy, hw, hh, r); },
        solid(Rgba{0, 0, 0, float(opacity)}), blur);
}

// ---------------------------------------------------------------- noise

std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    // The arithmetic is unsigned, so it wraps in a defined way and negative cells hash like any
    // others. Changing a multiplier or a shift changes every noise texture, tree and sparkle.
    std::uint32_t h =
        std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
double hash01(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    // Keeps the low 24 bits and divides by 2 to the 24th, so the result can be 0 but stays just
    // under 1.
    return (hash(x, y, seed) & 0xFFFFFF) / double(0x1000000);
}
// Value noise in [0, 1]; wraps every `period` cells across x so strips tile.
double vnoise(double x, double y, std::uint32_t seed, int period = 0) {
    // floor rather than a plain cast, which would round toward zero: x = -0.25 belongs to cell -1
    // with fx = 0.75, and the noise stays continuous across 0.
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    double fx = x - xi, fy = y - yi;
    // The second modulo brings negative cells into range: with period 5, -1 gives -1, then 4. A
    // period of 0 means no wrapping.
    auto wrap = [period](int v) { return period > 0 ? ((v % period) + period) % period : v; };
    double u = fx * fx * (3 - 2 * fx), v = fy * fy * (3 - 2 * fy);
    // The right-hand corner is wrapped too, so the last cell of a period blends into the values of
    // cell 0 and leaves no seam.
    double a = hash01(wrap(xi), yi, seed), b = hash01(wrap(xi + 1), yi, seed);
    double c = hash01(wrap(xi), yi + 1, seed), d = hash01(wrap(xi + 1), yi + 1, seed);
    return (a + (b - a) * u) * (1 - v) + (c + (d - c) * u) * v;
}
// Adds octaves of vnoise, each at twice the frequency and half the strength of the one before, and
// divides by the total weight to stay in [0, 1]. Four octaves weigh 0.5 + 0.25 + 0.125 + 0.0625 =
// 0.9375. At least one octave is needed, or the division is 0 by 0.
double fbm(double x, double y, std::uint32_t seed, int period = 0, int octaves = 4) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave gets its own seed, so the layers do not repeat one pattern at different
        // sizes.
        sum += amp * vnoise(x, y, seed + std::uint32_t(o) * 17u, period);
        norm += amp;
        amp *= 0.5;
        x *= 2;
        y *= 2;
        // The period must double along with x for each octave to wrap at the same place: a period
        // of 5 cells becomes 10 cells of half the size.
        period *= 2;
    }
    return sum / norm;
}

// fbm along one row (y fixed) for x taken in rising order: the same values as
// fbm, but each cell's corner hashes are worked out once per cell rather than
// once per pixel (a whole-scene backdrop asks for a value at every pixel).
class FbmRow {
  public:
    // Works out what depends on y alone: each octave's row of cells and its vertical blend weight.
    // The seed step, the doubling and the easing must stay the same as in fbm and vnoise for the
    // values to agree, and octaves beyond max_octaves are left out.
    FbmRow(double y, std::uint32_t seed, int period, int octaves) {
        for (int o = 0; o < octaves && o < max_octaves; ++o) {
            Octave& k = oct_[std::size_t(o)];
            k.seed = seed + std::uint32_t(o) * 17u;
            k.period = period;
            k.yi = int(std::floor(y));
            const double fy = y - k.yi;
            k.v = fy * fy * (3 - 2 * fy);
            y *= 2;
            period *= 2;
            ++count_;
        }
    }
    // Any order of x gives the right value, since a change of cell reloads the corners; rising
    // order is only what makes reloads rare. As with fbm, at least one octave is needed.
    double at(double x) {
        double sum = 0, amp = 0.5, norm = 0;
        for (int o = 0; o < count_; ++o) {
            Octave& k = oct_[std::size_t(o)];
            const int xi = int(std::floor(x));
            // known is needed because xi starts at 0, which is also a real cell; without it the
            // first lookup there would use corners that were never hashed.
            if (!k.known || xi != k.xi) {
                const int period = k.period;
                auto wrap = [period](int v) {
                    return period > 0 ? ((v % period) + period) % period : v;
                };
                k.known = true;
                k.xi = xi;
                k.a = hash01(wrap(xi), k.yi, k.seed);
                k.b = hash01(wrap(xi + 1), k.yi, k.seed);
                k.c = hash01(wrap(xi), k.yi + 1, k.seed);
                k.d = hash01(wrap(xi + 1), k.yi + 1, k.seed);
            }
            const double fx = x - xi, u = fx * fx * (3 - 2 * fx), v = k.v;
            // The same blend of four corners as vnoise, with the vertical weight taken from the
            // constructor.
            sum += amp * ((k.a + (k.b - k.a) * u) * (1 - v) + (k.c + (k.d - k.c) * u) * v);
            norm += amp;
            amp *= 0.5;
            x *= 2;
        }
        return sum / norm;
    }

  private:
    static constexpr int max_octaves = 8;
    struct Octave {
        std::uint32_t seed = 0;
        int period = 0, yi = 0, xi = 0;
        bool known = false;
        double v = 0, a = 0, b = 0, c = 0, d = 0;
    };
    std::array<Octave, max_octaves> oct_{};
    int count_ = 0;
};

// ---------------------------------------------------------------- painters

struct Geo {
    // The centre and full size of what a painter draws, in pixels. Painters halve w and h
    // themselves.
    double cx, cy, w, h;
};
// dx and dy shift the centre away from the middle of the image, and dw and dh are the painter's
// own default size. A card on a picture 100 wide defaults to 100 - 12 = 88, which leaves 6 pixels
// on each side for the shadow.
Geo geo(const Image& img, const Options& o, double dw, double dh) {
    return Geo{img.w / 2.0 + o.num("dx", 0), img.h / 2.0 + o.num("dy", 0), o.num("w", dw),
               o.num("h", dh)};
}

const eng::Colour wood = rgb(74, 52, 36);
const eng::Colour gold = rgb(214, 172, 86);

// The rim shared by card faces and backs: a dark rounded slab with a soft
// shadow, a bevel and a thin gold line.
void card_rim(Image& img, const Options& o, Geo g, eng::Colour rimc) {
    // The "r" option shapes only this rim; the card painters round their inner face from the
    // card's size alone.
    double hw = g.w / 2, hh = g.h / 2, r = o.num("r", std::min(g.w, g.h) * 0.09);
    shadow(img, g.cx, g.cy + 4, hw - 1, hh - 1, r, 6, 0.55);
    Rgba rim = rgba(rimc);
    shape(
        img, g.cx - hw, g.cy - hh, g.cx + hw, g.cy + hh,
        [=](double x, double y) { return sd_roundrect(x, y, g.cx, g.cy, hw, hh, r); },
        vgrad(shade(rim, 1.25), shade(rim, 0.7), g.cy - hh, g.cy + hh));
    roundrect_line(img, g.cx, g.cy, hw - 2.5, hh - 2.5, r - 2, 1.6, rgba(gold, 0.85));
}

void p_card_front(Image& img, const Options& o) {
    Geo g = geo(img, o, img.w - 12, img.h - 12);
    card_rim(img, o, g, o.colour("colour", wood));
    // How far the paper sits inside the rim. A card 100 by 140 gets 5.5, making the paper 89 by
    // 129.
    double inset = o.num("inset", std::min(g.w, g.h) * 0.055);
    double hw = g.w / 2 - inset, hh = g.h / 2 - inset, r = std::min(g.w, g.h) * 0.06;
    Rgba paper = rgba(o.colour("paper", rgb(238, 224, 190)));
    Rgba edge = rgba(rgb(176, 138, 88));
    shape(
        img, g.cx - hw, g.cy - hh, g.cx + hw, g.cy + hh,
        [=](double x, double y) { return sd_roundrect(x, y, g.cx, g.cy, hw, hh, r); },
        [=](double x, double y) {
            // Mottled parchment that browns toward its edges.
            double n = fbm(x / 18, y / 18, 7, 0, 4);
            // Negated so that d grows inward. burn is 1 at the paper's edge and falls to 0 at 55%
            // of the shorter half side, where the plain mottled colour takes over; even at the
            // very edge only 55% of the brown is mixed in.
            double d = -sd_roundrect(x, y, g.cx, g.cy, hw, hh, r);
            double burn = 1 - smooth(0, std::min(hw, hh) * 0.55, d);
            Rgba c = shade(paper, 0.9 + 0.16 * n);
            return mix(c, edge, burn * 0.55);
        });
    // The floor of 1 keeps the corner radius positive on small cards, where r - 4 would drop below
    // zero.
    roundrect_line(img, g.cx, g.cy, hw - 5, hh - 5, std::max(1.0, r - 4), 1.2,
                   rgba(rgb(150, 108, 58), 0.7));
}

void p_card_back(Image& img, const Options& o) {
    Geo g = geo(img, o, img.w - 12, img.h - 12);
    // Here "colour" is the face and "rim" the border, whereas p_card_front reads its rim from
    // "colour".
    card_rim(img, o, g, o.colour("rim", wood));
    Rgba base = rgba(o.colour("colour", rgb(44, 64, 128)));
    double inset = std::min(g.w, g.h) * 0.055;
    double hw = g.w / 2 - inset, hh = g.h / 2 - inset, r = std::min(g.w, g.h) * 0.06;
    double cell = std::min(g.w, g.h) / 7;
    shape(
        img, g.cx - hw, g.cy - hh, g.cx + hw, g.cy + hh,
        [=](double x, double y) { return sd_roundrect(x, y, g.cx, g.cy, hw, hh, r); },
        [=](double x, double y) {
            // Scaled by the half sides, so the distance is 1 at the middle of each side and about
            // 1.41 at the corners. The darkening therefore follows the card's proportions instead
            // of a circle.
            double dist = std::hypot((x - g.cx) / hw, (y - g.cy) / hh);
            Rgba c = mix(shade(base, 1.25), shade(base, 0.55), dist / 1.3);
            // A lattice of diamonds, and a dot in each.
            double u = (x - g.cx + y - g.cy) / cell, v = (x - g.cx - (y - g.cy)) / cell;
            // u and v run along the two diagonals in units of a cell, and the lattice lines lie at
            // their whole numbers. lu and lv are the distances to the nearest line, from 0 up to
            // 0.5.
            double lu = std::abs(u - std::round(u)), lv = std::abs(v - std::round(v));
            double line = std::max(1 - smooth(0.02, 0.07, lu), 1 - smooth(0.02, 0.07, lv));
            // cu and cv measure from the cell's centre instead, so their hypot is the distance to
            // the dot in the middle of each diamond.
            double cu = std::abs(u - std::floor(u) - 0.5), cv = std::abs(v - std::floor(v) - 0.5);
            double dot = 1 - smooth(0.07, 0.11, std::hypot(cu, cv));
            c = mix(c, shade(base, 1.6), line * 0.5);
            return mix(c, rgba(gold), dot * 0.35);
        });
    roundrect_line(img, g.cx, g.cy, hw - 4, hh - 4, std::max(1.0, r - 3), 1.5, rgba(gold, 0.8));
    // The emblem: a gold ring around a four-pointed star.
    double er = std::min(hw, hh) * 0.42;
    // The darker disc hides the lattice behind the emblem, so it has to come before the ring and
    // the star.
    shape(
        img, g.cx - er - 2, g.cy - er - 2, g.cx + er + 2, g.cy + er + 2,
        [=](double x, double y) { return sd_circle(x, y, g.cx, g.cy, er); },
        solid(shade(base, 0.6)));
    shape(
        img, g.cx - er - 3, g.cy - er - 3, g.cx + er + 3, g.cy + er + 3,
        [=](double x, double y) { return std::abs(sd_circle(x, y, g.cx, g.cy, er)) - 2; },
        solid(rgba(gold)));
    std::vector<Pt> star;
    // Eight points 45 degrees apart alternate between 0.85 and 0.28 of the ring's radius, which
    // puts the long ones right, up, left and down. The sine is subtracted because y grows
    // downward.
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4, rr = (i % 2 ? 0.28 : 0.85) * er;
        star.push_back({g.cx + std::cos(a) * rr, g.cy - std::sin(a) * rr});
    }
    // shape runs the lambda before it returns, so holding star by reference is enough; keeping the
    // lambda for later would need a copy.
    shape(
        img, g.cx - er, g.cy - er, g.cx + er, g.cy + er,
        [&star](double x, double y) { return sd_polygon(x, y, star); },
        vgrad(rgba(rgb(255, 232, 150)), rgba(rgb(196, 140, 50)), g.cy - er, g.cy + er));
}

void p_roundrect(Image& img, const Options& o) {
    // The box defaults to the whole picture, so a shadow has room to show only when "w" and "h"
    // are given smaller values.
    Geo g = geo(img, o, img.w, img.h);
    double r = o.num("r", std::min(g.w, g.h) * 0.15), a = o.num("alpha", 1);
    double border = o.num("border", 0);
    // One number sets both the blur and the drop: 8 blurs by 8 pixels and lowers the shadow by 4.
    // It fades along with "alpha".
    if (o.num("shadow", 0) > 0)
        shadow(img, g.cx, g.cy + o.num("shadow", 0) / 2, g.w / 2, g.h / 2, r, o.num("shadow", 0),
               0.45 * a);
    Rgba c = rgba(o.colour("colour", eng::c_white), a);
    if (o.has("colour2"))
        shape(
            img, g.cx - g.w / 2, g.cy - g.h / 2, g.cx + g.w / 2, g.cy + g.h / 2,
            [=](double x, double y) { return sd_roundrect(x, y, g.cx, g.cy, g.w / 2, g.h / 2, r); },
            vgrad(c, rgba(o.colour("colour2", 0), a), g.cy - g.h / 2, g.cy + g.h / 2));
    else
        roundrect_fill(img, g.cx, g.cy, g.w / 2, g.h / 2, r, c);
    // Pulling the line in by half its width puts its outer side on the box's edge: a border of 4
    // covers the outermost 4 pixels. The radius shrinks by the same amount to keep the corners
    // concentric.
    if (border > 0)
        roundrect_line(img, g.cx, g.cy, g.w / 2 - border / 2, g.h / 2 - border / 2, r - border / 2,
                       border, rgba(o.colour("bordercolour", gold), a));
}

void p_circle(Image& img, const Options& o) {
    Geo g = geo(img, o, img.w, img.h);
    // The default radius comes from the picture, not from "w" and "h"; here geo supplies only the
    // centre. The spare pixel leaves room for the smoothed edge.
    double r = o.num("r", std::min(img.w, img.h) / 2.0 - 1);
    Rgba c = rgba(o.colour("colour", eng::c_white), o.num("alpha", 1));
    shape(
        img, g.cx - r, g.cy - r, g.cx + r, g.cy + r,
        [=](double x, double y) { return sd_circle(x, y, g.cx, g.cy, r); }, solid(c),
        o.num("soft", 0));
}

void p_ring(Image& img, const Options& o) {
    Geo g = geo(img, o, img.w, img.h);
    double width = o.num("width", 4);
    // r is the middle of the band. On a picture 64 across with width 4 it is 32 - 2 - 1 = 29, so
    // the outer side ends at 31, a pixel short of the border.
    double r = o.num("r", std::min(img.w, img.h) / 2.0 - width / 2 - 1);
    Rgba c = rgba(o.colour("colour", eng::c_white), o.num("alpha", 1));
    shape(
        img, g.cx - r - width, g.cy - r - width, g.cx + r + width, g.cy + r + width,
        [=](double x, double y) { return std::abs(sd_circle(x, y, g.cx, g.cy, r)) - width / 2; },
        solid(c), o.num("soft", 0));
}

void p_glow(Image& img, const Options& o) {
    Geo g = geo(img, o, img.w, img.h);
    double r = o.num("r", std::min(img.w, img.h) / 2.0);
    Rgba c = rgba(o.colour("colour", rgb(255, 236, 170)), 1);
    double a = o.num("alpha", 1);
    // Loops by itself instead of using shape, because the strength depends on the distance from
    // the centre rather than on an edge.
    int x0 = std::max(0, int(g.cx - r)), x1 = std::min(img.w - 1, int(g.cx + r));
    int y0 = std::max(0, int(g.cy - r)), y1 = std::min(img.h - 1, int(g.cy + r));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double d = std::hypot(x + 0.5 - g.cx, y + 0.5 - g.cy) / r;
            if (d >= 1) continue;
            // A squared falloff reaches zero gently at the rim, so no outline shows: halfway out
            // the strength is a quarter.
            double k = (1 - d) * (1 - d);
            img.blend(x, y, c, float(k * a));
        }
}

// Builds 2n points that alternate between r and r * inner, starting with a tip straight up. Five
// points means ten corners 36 degrees apart. turn is in degrees and rotates the star anticlockwise
// on screen.
std::vector<Pt> star_points(double cx, double cy, double r, double inner, int n, double turn) {
    std::vector<Pt> v;
    for (int i = 0; i < n * 2; ++i) {
        double a = M_PI / 2 + turn * M_PI / 180 + i * M_PI / n, rr = i % 2 ? r * inner : r;
        v.push_back({cx + std::cos(a) * rr, cy - std::sin(a) * rr});
    }
    return v;
}

void p_star(Image& img, const Options& o) {
    Geo g = geo(img, o, img.w, img.h);
    double r = o.num("r", std::min(img.w, img.h) / 2.0 - 2);
    // points is clamped while still a double, because converting a value outside the range of int
    // is undefined. The lower bound of 3 also guarantees a real outline.
    auto pts = star_points(g.cx, g.cy, r, o.num("inner", 0.45),
                           int(std::clamp(o.num("points", 5), 3.0, 16.0)), o.num("angle", 0));
    Rgba c = rgba(o.colour("colour", rgb(255, 221, 87)), o.num("alpha", 1));
    // On unless switched off. The shadow is a copy of the points moved down by 2, and its box is
    // extended downward to match.
    if (o.num("shadow", 1) > 0) {
        auto sh = pts;
        for (auto& p : sh) p.y += 2;
        shape(
            img, g.cx - r, g.cy - r, g.cx + r, g.cy + r + 2,
            [&](double x, double y) { return sd_polygon(x, y, sh); }, solid(Rgba{0, 0, 0, 0.4f}),
            2.5);
    }
    shape(
        img, g.cx - r, g.cy - r, g.cx + r, g.cy + r,
        [&](double x, double y) { return sd_polygon(x, y, pts); },
        vgrad(shade(c, 1.35), shade(c, 0.75), g.cy - r, g.cy + r));
}

void p_bar(Image& img, const Options& o) {
    Geo g = geo(img, o, img.w, img.h);
    double r = o.num("r", g.h / 2);
    Rgba c = rgba(o.colour("colour", rgb(220, 60, 50)), o.num("alpha", 1));
    double top = g.cy - g.h / 2, bot = g.cy + g.h / 2;
    shape(
        img, g.cx - g.w / 2, top, g.cx + g.w / 2, bot,
        [=](double x, double y) { return sd_roundrect(x, y, g.cx, g.cy, g.w / 2, g.h / 2, r); },
        [=](double, double y) {
            double t = (y - top) / std::max(1.0, g.h);
            // Two ramps meet at 45% of the height: brightness falls from 1.45 to 1.05, then from 1
            // to 0.6. The small step between 1.05 and 1 reads as a crease in a rounded surface.
            Rgba k = t < 0.45 ? mix(shade(c, 1.45), shade(c, 1.05), t / 0.45)
                              : mix(c, shade(c, 0.6), (t - 0.45) / 0.55);
            return k;
        });
    // A glossy streak along the top.
    double hh = g.h * 0.16;
    // The streak starts 12% down and is 32% tall, so it ends at 44%, just above the crease in the
    // body's gradient. It is shortened at both ends by 0.6 r to stay clear of the rounded caps.
    shape(
        img, g.cx - g.w / 2 + r * 0.6, top + g.h * 0.12, g.cx + g.w / 2 - r * 0.6,
        top + g.h * 0.12 + 2 * hh,
        [=](double x, double y) {
            return sd_roundrect(x, y, g.cx, top + g.h * 0.12 + hh, g.w / 2 - r * 0.6, hh, hh);
        },
        solid(Rgba{1, 1, 1, 0.35f}), 0.8);
}

void p_barframe(Image& img, const Options& o) {
    // Leaves 2 pixels on each side for the shadow. The translucent dark trough goes down first and
    // the border over its edge.
    Geo g = geo(img, o, img.w - 4, img.h - 4);
    double r = o.num("r", g.h / 2);
    shadow(img, g.cx, g.cy + 2, g.w / 2, g.h / 2, r, 3, 0.5);
    shape(
        img, g.cx - g.w / 2, g.cy - g.h / 2, g.cx + g.w / 2, g.cy + g.h / 2,
        [=](double x, double y) { return sd_roundrect(x, y, g.cx, g.cy, g.w / 2, g.h / 2, r); },
        vgrad(rgba(rgb(18, 14, 12), 0.92), rgba(rgb(50, 40, 34), 0.92), g.cy - g.h / 2,
              g.cy + g.h / 2));
    double bw = o.num("border", 3);
    roundrect_line(img, g.cx, g.cy, g.w / 2 - bw / 2, g.h / 2 - bw / 2, r - bw / 2, bw,
                   rgba(o.colour("colour", gold)));
}

void p_button(Image& img, const Options& o) {
    Geo g = geo(img, o, img.w - 8, img.h - 10);
    double r = o.num("r", std::min(g.w, g.h) * 0.28);
    Rgba c = rgba(o.colour("colour", rgb(60, 140, 70)), o.num("alpha", 1));
    // The height of the button's visible side, never under 3 pixels so that small buttons keep
    // some depth.
    double lift = std::max(3.0, g.h * 0.07);
    shadow(img, g.cx, g.cy + lift + 1, g.w / 2, g.h / 2 - lift / 2, r, 4, 0.5);
    // The button's side, then its face, lit from above.
    roundrect_fill(img, g.cx, g.cy + lift / 2, g.w / 2, g.h / 2 - lift / 2, r, shade(c, 0.5));
    // The face keeps the top of the box but stops lift pixels above its bottom. With height 50,
    // lift is 3.5: the face covers 0 to 46.5 and the side, drawn earlier, 3.5 to 50, so only its
    // lowest strip shows.
    double fy = g.cy - lift / 2, fh = g.h / 2 - lift / 2;
    shape(
        img, g.cx - g.w / 2, fy - fh, g.cx + g.w / 2, fy + fh,
        [=](double x, double y) { return sd_roundrect(x, y, g.cx, fy, g.w / 2, fh, r); },
        vgrad(shade(c, 1.3), shade(c, 0.85), fy - fh, fy + fh));
    roundrect_line(img, g.cx, fy, g.w / 2 - 1.5, fh - 1.5, r - 1.5, 1.5,
                   rgba(rgb(255, 255, 255), 0.28));
    double hh = fh * 0.32;
    shape(
        img, g.cx - g.w / 2 + r * 0.5, fy - fh + 3, g.cx + g.w / 2 - r * 0.5, fy - fh + 3 + 2 * hh,
        [=](double x, double y) {
            return sd_roundrect(x, y, g.cx, fy - fh + 3 + hh, g.w / 2 - r * 0.5, hh, hh);
        },
        solid(Rgba{1, 1, 1, 0.16f}), 1);
    // The dark outline follows the whole box, face and side together, and is drawn last so that
    // nothing covers it.
    roundrect_line(img, g.cx, g.cy, g.w / 2, g.h / 2, r, 1.5, rgba(rgb(20, 14, 10), 0.6));
}

void p_panel(Image& img, const Options& o) {
    Geo g = geo(img, o, img.w - 16, img.h - 16);
    // alpha scales the fill, the shadow and the glow. The border lines and studs have their own
    // strengths, so they stay even when alpha is 0.
    double r = o.num("r", 22), a = o.num("alpha", 0.86);
    shadow(img, g.cx, g.cy + 6, g.w / 2, g.h / 2, r, 8, 0.5 * a);
    Rgba c = rgba(o.colour("colour", rgb(26, 22, 34)), a);
    shape(
        img, g.cx - g.w / 2, g.cy - g.h / 2, g.cx + g.w / 2, g.cy + g.h / 2,
        [=](double x, double y) { return sd_roundrect(x, y, g.cx, g.cy, g.w / 2, g.h / 2, r); },
        vgrad(shade(c, 1.35), shade(c, 0.8), g.cy - g.h / 2, g.cy + g.h / 2));
    // A faint glow along the top edge, as if lit from above.
    shape(
        img, g.cx - g.w / 2, g.cy - g.h / 2, g.cx + g.w / 2, g.cy - g.h / 2 + g.h * 0.35,
        [=](double x, double y) {
            return sd_roundrect(x, y, g.cx, g.cy, g.w / 2 - 4, g.h / 2 - 4, r - 3);
        },
        [=](double, double y) {
            // The glow has faded to nothing by the bottom of its box, which hides the cut there.
            // clamp01 stops the strength from going negative in the extra row of pixels that shape
            // adds below.
            double t = clamp01((y - (g.cy - g.h / 2)) / (g.h * 0.35));
            return Rgba{1, 1, 1, float(0.07 * (1 - t) * a)};
        });
    Rgba rim = rgba(o.colour("border", gold), 0.9);
    roundrect_line(img, g.cx, g.cy, g.w / 2 - 2, g.h / 2 - 2, r - 2, 3, rim);
    roundrect_line(img, g.cx, g.cy, g.w / 2 - 8, g.h / 2 - 8, r - 7, 1,
                   rgba(o.colour("border", gold), 0.35));
    // Gold studs in the corners.
    double sr = std::clamp(std::min(g.w, g.h) * 0.018, 3.0, 7.0),
           inset = std::max(r * 0.45, sr + 6);
    // cx and cy are only signs here, picking the four corners. On a panel 300 by 300 with r 22 a
    // stud's radius is 5.4 and its inset is the larger of 9.9 and 11.4.
    for (int cx = -1; cx <= 1; cx += 2)
        for (int cy = -1; cy <= 1; cy += 2) {
            double px = g.cx + cx * (g.w / 2 - inset), py = g.cy + cy * (g.h / 2 - inset);
            shape(
                img, px - sr, py - sr, px + sr, py + sr,
                [=](double x, double y) { return sd_circle(x, y, px, py, sr); },
                [=](double x, double y) {
                    // Shading from a point up and to the left makes the flat disc look like a
                    // ball. The farthest part of the stud is about 1.495 radii from that point, so
                    // d stays below 1.
                    double d = std::hypot(x - (px - sr * 0.35), y - (py - sr * 0.35)) / (sr * 1.6);
                    return mix(rgba(rgb(255, 236, 170)), rgba(rgb(150, 100, 40)), d);
                });
        }
}

void p_badge(Image& img, const Options& o) {
    Geo g = geo(img, o, img.w, img.h);
    double r = o.num("r", std::min(img.w, img.h) / 2.0 - 4);
    Rgba c = rgba(o.colour("colour", rgb(190, 40, 40)), o.num("alpha", 1));
    shape(
        img, g.cx - r, g.cy - r + 2, g.cx + r, g.cy + r + 2,
        [=](double x, double y) { return sd_circle(x, y, g.cx, g.cy + 2, r); },
        solid(Rgba{0, 0, 0, 0.5f}), 3);
    shape(
        img, g.cx - r, g.cy - r, g.cx + r, g.cy + r,
        [=](double x, double y) { return sd_circle(x, y, g.cx, g.cy, r); },
        vgrad(rgba(rgb(250, 220, 140)), rgba(rgb(150, 100, 40)), g.cy - r, g.cy + r));
    // The coloured disc covers the inner 80% of the gold one, leaving the outer fifth as a rim.
    double ri = r * 0.8;
    shape(
        img, g.cx - ri, g.cy - ri, g.cx + ri, g.cy + ri,
        [=](double x, double y) { return sd_circle(x, y, g.cx, g.cy, ri); },
        [=](double x, double y) {
            double d = std::hypot(x - (g.cx - ri * 0.3), y - (g.cy - ri * 0.4)) / (ri * 1.6);
            return mix(shade(c, 1.4), shade(c, 0.65), d);
        });
}

void p_banner(Image& img, const Options& o) {
    Geo g = geo(img, o, img.w - 8, img.h - 8);
    Rgba c = rgba(o.colour("colour", rgb(150, 30, 40)), o.num("alpha", 1));
    double hw = g.w / 2, hh = g.h / 2, tail = g.w * 0.09, fold = g.h * 0.22;
    // The two tails behind, notched, then the main band.
    for (int side = -1; side <= 1; side += 2) {
        // ox is the tail's outer edge and ix its inner end, hidden behind the band. For width 200,
        // tail is 18: the tail starts 71.2 from the centre and the band ends at 82, so they
        // overlap by 10.8 and no gap can open.
        double ox = g.cx + side * hw, ix = g.cx + side * (hw - tail * 1.6);
        // The third point cuts the notch, set 0.7 of tail inward and halfway up the tail's height.
        // Multiplying by side mirrors the shape for the other end.
        std::vector<Pt> t = {{ix, g.cy - hh + fold},
                             {ox, g.cy - hh + fold},
                             {ox - side * tail * 0.7, g.cy + fold / 2},
                             {ox, g.cy + hh},
                             {ix, g.cy + hh}};
        shape(
            img, g.cx - hw, g.cy - hh, g.cx + hw, g.cy + hh,
            [&](double x, double y) { return sd_polygon(x, y, t); }, solid(shade(c, 0.6)));
    }
    double bw = hw - tail;
    double bh = hh - fold / 2;
    // The band is shortened by fold and raised by half of it, so it keeps the top of the box while
    // the tails hang fold pixels below it.
    double by = g.cy - fold / 2;
    shadow(img, g.cx, by + 4, bw, bh, 4, 5, 0.5);
    shape(
        img, g.cx - bw, by - bh, g.cx + bw, by + bh,
        [=](double x, double y) { return sd_roundrect(x, y, g.cx, by, bw, bh, 3); },
        vgrad(shade(c, 1.3), shade(c, 0.8), by - bh, by + bh));
    roundrect_line(img, g.cx, by, bw - 5, bh - 5, 2, 1.5, rgba(gold, 0.9));
}

void p_coin(Image& img, const Options& o) {
    Geo g = geo(img, o, img.w, img.h);
    // Leaves 3 pixels around the coin for its shadow. No "alpha" is read: the body is drawn with
    // the colour as it stands.
    double r = o.num("r", std::min(img.w, img.h) / 2.0 - 3);
    Rgba c = rgba(o.colour("colour", rgb(242, 190, 60)));
    shape(
        img, g.cx - r, g.cy - r + 2, g.cx + r, g.cy + r + 2,
        [=](double x, double y) { return sd_circle(x, y, g.cx, g.cy + 2, r); },
        solid(Rgba{0, 0, 0, 0.45f}), 2.5);
    shape(
        img, g.cx - r, g.cy - r, g.cx + r, g.cy + r,
        [=](double x, double y) { return sd_circle(x, y, g.cx, g.cy, r); },
        vgrad(shade(c, 0.9), shade(c, 0.55), g.cy - r, g.cy + r));
    double ri = r * 0.82;
    shape(
        img, g.cx - ri, g.cy - ri, g.cx + ri, g.cy + ri,
        [=](double x, double y) { return sd_circle(x, y, g.cx, g.cy, ri); },
        [=](double x, double y) {
            double d = std::hypot(x - (g.cx - ri * 0.35), y - (g.cy - ri * 0.35)) / (ri * 1.7);
            return mix(shade(c, 1.45), shade(c, 0.8), d);
        });
    shape(
        img, g.cx - ri, g.cy - ri, g.cx + ri, g.cy + ri,
        [=](double x, double y) {
            return std::abs(sd_circle(x, y, g.cx, g.cy, ri * 0.78)) - std::max(0.8, r * 0.04);
        },
        solid(shade(c, 0.6)));
    auto st = star_points(g.cx, g.cy, ri * 0.5, 0.45, 5, 0);
    shape(
        img, g.cx - ri, g.cy - ri, g.cx + ri, g.cy + ri,
        [&](double x, double y) { return sd_polygon(x, y, st); }, solid(shade(c, 0.7)));
}

void p_gradient(Image& img, const Options& o) {
    Rgba top = rgba(o.colour("top", eng::c_black), o.num("alpha", 1));
    Rgba bot = rgba(o.colour("bottom", eng::c_black), o.num("alpha", 1));
    for (int y = 0; y < img.h; ++y) {
        // Sampled at row centres, so a picture two rows tall gets 0.25 and 0.75, not the pure end
        // colours. One colour serves the whole row.
        Rgba c = mix(top, bot, (y + 0.5) / img.h);
        for (int x = 0; x < img.w; ++x) img.blend(x, y, c, 1);
    }
}

// ---------------------------------------------------------------- backdrops

// Colours of one act's scenery, back to front.
struct ActPalette {
    // sky_bottom is also the haze mixed into distant hills, so changing it tints those hills as
    // well as the sky.
    eng::Colour sky_top, sky_bottom, far, mid, near, front, light, sparkle;
};
// Indexed by the "act" option, so the order must match the cases in p_backdrop.
const ActPalette acts[4] = {
    // The forest: morning greens.
    {rgb(120, 186, 170), rgb(214, 230, 168), rgb(104, 150, 118), rgb(52, 110, 70), rgb(26, 72, 44),
     rgb(12, 40, 24), rgb(255, 246, 190), rgb(230, 255, 160)},
    // The caves: dark purples, warmed by a campfire.
    {rgb(26, 14, 40), rgb(70, 34, 70), rgb(74, 48, 96), rgb(52, 30, 72), rgb(34, 18, 50),
     rgb(16, 8, 24), rgb(255, 150, 60), rgb(255, 190, 110)},
    // The fairy fields: pastels and sparkles.
    {rgb(174, 160, 232), rgb(255, 208, 226), rgb(200, 176, 232), rgb(150, 204, 170),
     rgb(110, 178, 140), rgb(70, 140, 110), rgb(255, 240, 255), rgb(255, 255, 220)},
    // The doom: deep reds and black.
    {rgb(20, 4, 6), rgb(120, 20, 14), rgb(88, 20, 20), rgb(56, 12, 14), rgb(30, 6, 8), rgb(8, 2, 3),
     rgb(255, 90, 30), rgb(255, 150, 60)},
};

// Height of a ridge line at x (0..1 of the strip's height, from its top),
// tiling across the strip's width.
double ridge(double x, int w, double base, double amp, double scale, std::uint32_t seed) {
    // The noise must repeat after a whole number of cells to meet itself at the strip's edge.
    // Callers give scale as a fraction of the width, so W / 3.0 gives 3 cells. At least one cell
    // is kept.
    int period = std::max(1, int(std::round(w / scale)));
    // Recentres the noise so that the line stays within amp of base: 0.62 with 0.05 runs between
    // 0.57 and 0.67, where a larger value is lower in the picture.
    return base + amp * (fbm(x / scale, 0.5, seed, period, 4) - 0.5) * 2;
}
// A row of pine tops: a spike at each cell with random height.
double pines(double x, int w, double base, double height, double cellw, std::uint32_t seed) {
    // The cell width is adjusted so that whole cells fill the strip: a width of 100 with cells of
    // 30 becomes 3 cells of 33.3.
    int cells = std::max(1, int(std::round(w / cellw)));
    double cw = double(w) / cells;
    double best = 1e9;
    // A tree can spread past its own cell. Its centre lies 0.3 to 0.7 of the way across and it
    // reaches at most 0.85 of a cell either way, so looking at one neighbour on each side is
    // enough.
    for (int k = -1; k <= 1; ++k) {
        int cell = int(std::floor(x / cw)) + k;
        // The wrapped index picks the random values while the unwrapped one places the tree, so a
        // tree cut by the right edge carries on, identical, at the left.
        int wc = ((cell % cells) + cells) % cells;
        double jit = hash01(wc, 1, seed), hgt = height * (0.55 + 0.45 * hash01(wc, 2, seed));
        double centre = (cell + 0.3 + 0.4 * jit) * cw;
        double half = cw * (0.55 + 0.3 * hash01(wc, 3, seed));
        // 0 at the trunk and 1 at the tip of the lowest branches. The sawtooth below takes off up
        // to 0.1 in each of four tiers: at d = 0.5 the height factor is 0.5, but at 0.49 it is
        // 0.51 - 0.096 = 0.414, which makes the ragged steps.
        double d = std::abs(x - centre) / half;
        // Tiers of branches: the outline steps in as it rises.
        if (d < 1)
            best = std::min(
                best, base - hgt * std::max(0.0, (1 - d) - 0.1 * (d * 4 - std::floor(d * 4))));
    }
    // Smaller means higher up, so the minimum keeps the tallest tree at x, and base is the ground
    // where no tree reaches.
    return std::min(best, base);
}

// Plain spikes (stalactites, rocks), as pines without branch tiers.
double spikes(double x, int w, double base, double height, double cellw, std::uint32_t seed) {
    int cells = std::max(1, int(std::round(w / cellw)));
    double cw = double(w) / cells;
    double best = base;
    for (int k = -1; k <= 1; ++k) {
        int cell = int(std::floor(x / cw)) + k;
        int wc = ((cell % cells) + cells) % cells;
        double hgt = height * (0.4 + 0.6 * hash01(wc, 2, seed));
        double centre = (cell + 0.3 + 0.4 * hash01(wc, 1, seed)) * cw;
        double half = cw * (0.35 + 0.25 * hash01(wc, 3, seed));
        double d = std::abs(x - centre) / half;
        // The second factor bows the sides inward: halfway out the height is 0.5 * 0.85 = 0.425
        // instead of the 0.5 of a straight side.
        if (d < 1) best = std::min(best, base - hgt * (1 - d) * (1 - d * 0.3));
    }
    return best;
}

void fill_below(Image& img, const std::function<double(double)>& top_at, Rgba top, Rgba bottom,
                double fog = 0, Rgba fogc = {}) {
    // top_at is asked once per column, at its centre, and must answer in pixels, not as a fraction
    // of the height.
    for (int x = 0; x < img.w; ++x) {
        double t = top_at(x + 0.5);
        int y0 = std::max(0, int(std::floor(t)));
        for (int y = y0; y < img.h; ++y) {
            // Smooths the ridge line: for t = 10.3, row 10 gets 0.7 and row 11 is full. That is
            // why the loop starts at the floor of t.
            double c = clamp01(y + 0.5 - t + 0.5);
            Rgba k = mix(top, bottom, (y - t) / std::max(1.0, img.h - t));
            // Haze is strongest on the ridge line and gone a quarter of the picture's height below
            // it. With fog 0.4 on a picture 400 tall, 50 pixels down it is 0.2.
            if (fog > 0) k = mix(k, fogc, fog * (1 - clamp01((y - t) / (img.h * 0.25))));
            img.blend(x, y, k, float(c));
        }
    }
}
void fill_above(Image& img, const std::function<double(double)>& bottom_at, Rgba top, Rgba bottom) {
    for (int x = 0; x < img.w; ++x) {
        double b = bottom_at(x + 0.5);
        // The mirror of fill_below: for b = 10.3, row 9 is full and row 10 gets 0.3. A line above
        // the picture draws nothing.
        int y1 = std::min(img.h - 1, int(std::ceil(b)));
        for (int y = 0; y <= y1; ++y) {
            double c = clamp01(b - (y + 0.5) + 0.5);
            img.blend(x, y, mix(top, bottom, (y + 0.5) / std::max(1.0, b)), float(c));
        }
    }
}
// Little lights scattered over the strip (fireflies, embers, sparkles).
void sparkles(Image& img, int count, double y0, double y1, Rgba c, double rmax,
              std::uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        // Positions are fractions of the picture, so a light keeps its relative place at other
        // sizes. The fixed second arguments give x, height and radius separate random values.
        double x = hash01(i, 11, seed) * img.w, y = y0 + hash01(i, 12, seed) * (y1 - y0);
        double r = rmax * (0.4 + 0.6 * hash01(i, 13, seed));
        // Each light is tried one strip width to the left and right as well, so one that overlaps
        // a side edge shows its other part at the opposite side and the strip still tiles.
        for (int wrap = -1; wrap <= 1; ++wrap) {
            double cx = x + wrap * img.w;
            if (cx + r * 4 < 0 || cx - r * 4 > img.w) continue;
            int xa = std::max(0, int(cx - r * 4)), xb = std::min(img.w - 1, int(cx + r * 4));
            int ya = std::max(0, int(y - r * 4)), yb = std::min(img.h - 1, int(y + r * 4));
            for (int py = ya; py <= yb; ++py)
                for (int px = xa; px <= xb; ++px) {
                    double d = std::hypot(px + 0.5 - cx, py + 0.5 - y);
                    // A full core of radius r with a halo that starts at 0.6 and decays. At 4 r it
                    // is below 0.01, so the box, which ends there, leaves no visible square.
                    double k = d < r ? 1 : std::exp(-(d - r) / r * 1.5) * 0.6;
                    img.blend(px, py, c, float(k * c.a));
                }
        }
    }
}

void p_backdrop(Image& img, const Options& o) {
    int act = int(std::clamp(o.num("act", 0), 0.0, 3.0));
    int layer = int(std::clamp(o.num("layer", 0), 0.0, 4.0));
    const ActPalette& p = acts[act];
    const int W = img.w, H = img.h;
    // Each pair of act and layer gets its own seed, from 1 to 35, so layers do not share outlines
    // and a repaint gives the same scene.
    const std::uint32_t seed = std::uint32_t(act * 10 + layer + 1);
    Rgba sky = rgba(p.sky_top), skyb = rgba(p.sky_bottom);
    // Takes heights as fractions of the picture and scales them to pixels: base 0.62 on a picture
    // 500 tall puts the ridge around row 310.
    auto below = [&](double base, double amp, double scale, Rgba top, Rgba bottom, double fog,
                     std::uint32_t s) {
        fill_below(
            img, [&](double x) { return H * ridge(x, W, base, amp, scale, s); }, top, bottom, fog,
            skyb);
    };
    // The ground under the trees wavers by up to 1% of the height either way, so the row does not
    // stand on a ruled line.
    auto pine_row = [&](double base, double hgt, double cell, Rgba top, Rgba bottom,
                        std::uint32_t s) {
        fill_below(
            img,
            [&](double x) {
                return H * pines(x, W, base + 0.02 * (fbm(x / 80, 0, s, std::max(1, W / 80)) - 0.5),
                                 hgt, cell, s);
            },
            top, bottom);
    };
    if (layer == 0) {
        // The whole scene in one picture: sky, a glow and distant country.
        for (int y = 0; y < H; ++y) {
            const double t = (y + 0.5) / H;
            // The sky reaches its bottom colour three quarters of the way down and keeps it below.
            const Rgba row = mix(sky, skyb, smooth(0, 0.75, t));
            // FbmRow fits because y is fixed along a row and x only rises. Dividing x by 60 but y
            // by 40 stretches the clouds sideways.
            FbmRow noise(y / 40.0, seed, std::max(1, W / 60), 3);
            for (int x = 0; x < W; ++x) {
                const double n = noise.at(x / 60.0);
                img.blend(x, y, shade(row, 0.92 + 0.12 * n), 1);
            }
        }
        // p_glow reads its settings as text, so the numbers are converted here; the colour goes in
        // its plain number form, which parse_colour accepts.
        Options g;
        g.values = {{"r", std::to_string(W * 0.8)},
                    {"dy", std::to_string(-H * 0.12)},
                    {"alpha", "0.35"},
                    {"colour", std::to_string(p.light)}};
        p_glow(img, g);
        if (act == 0 || act == 2) {
            // Soft shafts of light slanting down from the top left.
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    // Adding part of y shifts the pattern by 0.45 of a pixel per row, which slants
                    // the shafts. The sine completes two waves for each picture width.
                    double u = (x + y * 0.45) / W;
                    const double wave = std::max(0.0, std::sin(u * 2 * M_PI * 2.0 + 0.7));
                    if (wave <= 0) continue; // between shafts: nothing is laid on
                    // The high power narrows each wave to a thin bright shaft: a wave of 0.5 is
                    // left with about 0.004.
                    double band = std::pow(wave, 8);
                    double fade = (1 - double(y) / H) * 0.22;
                    img.blend(x, y, rgba(p.light), float(band * fade));
                }
        }
        // The hills come after the glow and shafts so that they cover them, the farther range
        // first and with more haze.
        below(0.62, 0.05, W / 3.0, rgba(p.far), shade(rgba(p.far), 0.8), 0.4, seed + 3);
        below(0.74, 0.04, W / 4.0, rgba(p.mid), rgba(p.near), 0.25, seed + 4);
        sparkles(img, 30, H * 0.1, H * 0.7, rgba(p.sparkle, 0.5), 1.2, seed);
        return;
    }
    // Layer 0 has returned already, and each call draws one of layers 1 to 4. These paint only
    // their own ground, roof, glow or lights, so whatever the image held shows in between.
    switch (act) {
    case 0: // forest
        if (layer == 1)
            below(0.55, 0.06, W / 3.0, mix(rgba(p.far), skyb, 0.35), rgba(p.far), 0.3, seed);
        if (layer == 2) pine_row(0.66, 0.16, W / 14.0, rgba(p.mid), shade(rgba(p.mid), 0.7), seed);
        if (layer == 3) pine_row(0.8, 0.22, W / 9.0, rgba(p.near), rgba(p.front), seed);
        if (layer == 4) {
            below(0.93, 0.025, W / 8.0, rgba(p.front), shade(rgba(p.front), 0.6), 0, seed);
            sparkles(img, 26, H * 0.45, H * 0.9, rgba(p.sparkle, 0.8), 1.6, seed);
        }
        break;
    case 1: // caves
        if (layer == 1) {
            fill_above(
                img, [&](double x) { return H * ridge(x, W, 0.16, 0.07, W / 6.0, seed); },
                shade(rgba(p.far), 0.35), shade(rgba(p.far), 0.8));
            below(0.6, 0.08, W / 4.0, rgba(p.far), shade(rgba(p.far), 0.7), 0.2, seed + 1);
        }
        if (layer == 2) {
            // Spikes rise from a base, so one minus them hangs from the top: a base of 0.92 and
            // height 0.2 give stalactites that reach between 8% and 28% down.
            fill_above(
                img,
                [&](double x) { return H * (1 - spikes(x, W, 1 - 0.08, 0.2, W / 10.0, seed)); },
                shade(rgba(p.mid), 0.4), rgba(p.mid));
            below(0.72, 0.06, W / 5.0, rgba(p.mid), shade(rgba(p.mid), 0.6), 0, seed + 2);
        }
        if (layer == 3) {
            // Campfire warmth on the cave floor.
            Options g;
            g.values = {{"r", std::to_string(W * 0.45)},
                        {"dy", std::to_string(H * 0.3)},
                        {"alpha", "0.45"},
                        {"colour", std::to_string(p.light)}};
            // The glow comes before the floor, which hides its lower part and picks up 18% of the
            // same light along its upper edge.
            p_glow(img, g);
            below(0.84, 0.05, W / 6.0, mix(rgba(p.near), rgba(p.light), 0.18), rgba(p.near), 0,
                  seed);
        }
        if (layer == 4) {
            fill_above(
                img,
                [&](double x) { return H * (1 - spikes(x, W, 1 - 0.02, 0.12, W / 6.0, seed)); },
                rgba(p.front), mix(rgba(p.front), rgba(p.near), 0.7));
            sparkles(img, 18, H * 0.55, H * 0.95, rgba(p.sparkle, 0.8), 1.3, seed);
        }
        break;
    case 2: // fairy fields
        if (layer == 1)
            below(0.58, 0.05, W / 2.5, mix(rgba(p.far), skyb, 0.3), rgba(p.far), 0.3, seed);
        if (layer == 2)
            below(0.68, 0.05, W / 3.0, rgba(p.mid), shade(rgba(p.mid), 0.85), 0.15, seed);
        if (layer == 3) {
            below(0.8, 0.04, W / 4.0, rgba(p.near), shade(rgba(p.near), 0.8), 0, seed);
            // Meadow flowers in pink, butter yellow and white.
            sparkles(img, 45, H * 0.81, H * 0.99, rgba(rgb(255, 150, 200), 0.95), 1.6, seed + 5);
            // Each flower colour has its own seed; with a shared one, the flowers of different
            // colours would line up in the same columns.
            sparkles(img, 35, H * 0.82, H * 0.99, rgba(rgb(255, 236, 140), 0.95), 1.4, seed + 6);
            sparkles(img, 30, H * 0.83, H * 0.99, rgba(rgb(255, 255, 255), 0.9), 1.2, seed + 7);
        }
        if (layer == 4) {
            below(0.93, 0.02, W / 6.0, rgba(p.front), shade(rgba(p.front), 0.8), 0, seed);
            sparkles(img, 40, H * 0.94, H * 0.995, rgba(rgb(255, 180, 220), 0.95), 2.0, seed + 8);
            sparkles(img, 50, H * 0.05, H * 0.85, rgba(p.sparkle, 0.9), 1.4, seed);
            sparkles(img, 12, H * 0.2, H * 0.8, rgba(rgb(200, 240, 255), 0.7), 2.6, seed + 9);
        }
        break;
    // act is clamped to 0 to 3, so this case is act 3 alone.
    default: // doom
        if (layer == 1) {
            Options g;
            g.values = {{"r", std::to_string(W * 0.7)},
                        {"dy", std::to_string(H * 0.15)},
                        {"alpha", "0.3"},
                        {"colour", std::to_string(p.light)}};
            p_glow(img, g);
            below(0.56, 0.1, W / 4.0, rgba(p.far), shade(rgba(p.far), 0.6), 0.25, seed);
        }
        if (layer == 2) pine_row(0.7, 0.25, W / 7.0, rgba(p.mid), shade(rgba(p.mid), 0.6), seed);
        if (layer == 3) below(0.83, 0.07, W / 5.0, rgba(p.near), rgba(p.front), 0, seed);
        if (layer == 4) {
            below(0.95, 0.02, W / 8.0, rgba(p.front), rgba(p.front), 0, seed);
            sparkles(img, 40, H * 0.3, H * 0.95, rgba(p.sparkle, 0.85), 1.2, seed);
        }
        break;
    }
}

// A blade's crescent trail: an arc that thickens toward its head, bright at the edge.
void p_slash(Image& img, const Options& o) {
    Geo g = geo(img, o, img.w, img.h);
    double r = o.num("r", std::min(img.w, img.h) * 0.4), width = o.num("width", r * 0.35);
    // Angles are in degrees, anticlockwise from the right, so the default sweep from 200 to 340
    // passes through the bottom of the picture.
    double a0 = o.num("from", 200) * M_PI / 180, a1 = o.num("to", 340) * M_PI / 180;
    Rgba c = rgba(o.colour("colour", rgb(255, 250, 230)), o.num("alpha", 1));
    Rgba edge = rgba(o.colour("edge", rgb(170, 220, 255)), o.num("alpha", 1));
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            double dx = x + 0.5 - g.cx, dy = g.cy - (y + 0.5);
            double ang = std::atan2(dy, dx);
            if (ang < 0) ang += 2 * M_PI;
            // The sweep is taken anticlockwise even across zero: from 350 to 20 the span is (-330
            // + 720) mod 360 = 30. A pixel at 5 degrees is then 15 degrees along, so t = 0.5.
            double lo = std::fmod(a0 + 2 * M_PI, 2 * M_PI),
                   span = std::fmod(a1 - a0 + 4 * M_PI, 2 * M_PI);
            // t is 0 at the tail and 1 at the head; anything beyond 1 lies outside the arc. The
            // floor on span avoids dividing by zero when both angles are equal.
            double t = std::fmod(ang - lo + 2 * M_PI, 2 * M_PI) / std::max(1e-6, span);
            if (t > 1) continue;
            // The sine thickens the trail along its length, and the sixth power brings it to a
            // point only near the head: at t = 0.5 the width is about 0.70 of the full one, and at
            // 1 it is nothing.
            double wt = width * std::sin(t * M_PI * 0.5) * (1 - std::pow(t, 6));
            double d = std::hypot(dx, dy) - r;
            // Inside edge soft, outside edge crisp.
            double cov = d > 0 ? clamp01(0.5 - d) : clamp01(1 - (-d) / std::max(0.5, wt));
            if (cov <= 0) continue;
            // The main colour lies on the outer arc and turns into "edge" going inward, while the
            // strength rises from 0.3 at the tail to 1 at the head.
            img.blend(x, y, mix(c, edge, clamp01(-d / std::max(0.5, wt))),
                      float(cov * (0.3 + 0.7 * t)));
        }
}

// Rays of light turning about the centre (behind chests and rewards).
void p_beams(Image& img, const Options& o) {
    Geo g = geo(img, o, img.w, img.h);
    double r = o.num("r", std::min(img.w, img.h) / 2.0);
    int n = int(std::clamp(o.num("count", 12), 2.0, 64.0));
    Rgba c = rgba(o.colour("colour", rgb(255, 240, 180)), 1);
    double a = o.num("alpha", 0.8);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            double dx = x + 0.5 - g.cx, dy = y + 0.5 - g.cy, d = std::hypot(dx, dy) / r;
            if (d >= 1) continue;
            // The negative half of the cosine is dropped below, so "count" covers bright and dark
            // sectors together: 12 gives cos(6 * angle), which is six rays with gaps between them.
            double ang = std::atan2(dy, dx) * n / 2;
            double ray = std::pow(std::max(0.0, std::cos(ang)), 6);
            // Fades with the square of the distance to the rim. The last factor also dims the
            // innermost sixth of the radius, where the rays would merge into a blob.
            img.blend(x, y, c, float(a * ray * (1 - d) * (1 - d) * clamp01(d * 6)));
        }
}

// A burst of spikes (blasts, hits).
void p_burst(Image& img, const Options& o) {
    Geo g = geo(img, o, img.w, img.h);
    double r = o.num("r", std::min(img.w, img.h) / 2.0 - 2);
    int n = int(std::clamp(o.num("points", 12), 3.0, 40.0));
    // A star with many shallow spikes: "inner" defaults to 0.55 here against 0.45 in p_star.
    auto pts = star_points(g.cx, g.cy, r, o.num("inner", 0.55), n, o.num("angle", 0));
    Rgba c = rgba(o.colour("colour", rgb(255, 200, 80)), o.num("alpha", 1));
    shape(
        img, g.cx - r, g.cy - r, g.cx + r, g.cy + r,
        [&](double x, double y) { return sd_polygon(x, y, pts); },
        [=](double x, double y) {
            // Brightest at the centre and down to the plain colour at the spikes' tips.
            return mix(shade(c, 1.6), c, std::hypot(x - g.cx, y - g.cy) / r);
        });
}

// An arrow pointing right (tutorial pointers); turn it with the entity's angle.
void p_arrow(Image& img, const Options& o) {
    Geo g = geo(img, o, img.w - 8, img.h - 8);
    Rgba c = rgba(o.colour("colour", rgb(255, 220, 90)), o.num("alpha", 1));
    // The shaft is 38% of the head's height, and the head takes up 42% of the arrow's length.
    double hw = g.w / 2, hh = g.h / 2, shaft = hh * 0.38, head = g.w * 0.42;
    std::vector<Pt> v = {{g.cx - hw, g.cy - shaft},     {g.cx + hw - head, g.cy - shaft},
                         {g.cx + hw - head, g.cy - hh}, {g.cx + hw, g.cy},
                         {g.cx + hw - head, g.cy + hh}, {g.cx + hw - head, g.cy + shaft},
                         {g.cx - hw, g.cy + shaft}};
    // Mirrors the points about the centre. This has to precede the copy for the shadow, or the
    // shadow would still point right.
    if (o.num("flip", 0) > 0.5)
        for (auto& p : v) p.x = 2 * g.cx - p.x; // pointing left
    auto sh = v;
    for (auto& p : sh) p.y += 3;
    shape(
        img, g.cx - hw, g.cy - hh, g.cx + hw, g.cy + hh + 3,
        [&](double x, double y) { return sd_polygon(x, y, sh); }, solid(Rgba{0, 0, 0, 0.45f}), 2.5);
    shape(
        img, g.cx - hw, g.cy - hh, g.cx + hw, g.cy + hh,
        [&](double x, double y) { return sd_polygon(x, y, v); },
        vgrad(shade(c, 1.3), shade(c, 0.7), g.cy - hh, g.cy + hh));
    // The absolute distance less 1 gives an outline 2 pixels wide, centred on the arrow's edge.
    shape(
        img, g.cx - hw, g.cy - hh, g.cx + hw, g.cy + hh,
        [&](double x, double y) { return std::abs(sd_polygon(x, y, v)) - 1; },
        solid(rgba(rgb(60, 36, 10), 0.8)));
}

// A streak of speed: a line that tapers away to the left (lunges, arrows in flight).
void p_streak(Image& img, const Options& o) {
    Geo g = geo(img, o, img.w, img.h);
    Rgba c = rgba(o.colour("colour", rgb(255, 255, 255)), o.num("alpha", 0.9));
    double hh = o.num("thickness", g.h * 0.3) / 2;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            // Runs from 0 at the box's left end to 1 at its right end and is held there, so pixels
            // left of the box get nothing.
            double t = clamp01((x + 0.5 - (g.cx - g.w / 2)) / std::max(1.0, g.w));
            double half = hh * t;
            double d = std::abs(y + 0.5 - g.cy) - half;
            // Width shrinks with t and strength with its square, so halfway along the streak is
            // half as thick and a quarter as strong.
            double cov = clamp01(0.5 - d) * t * t;
            if (cov > 0) img.blend(x, y, c, float(cov));
        }
}

// A speech bubble's pointer: a triangle standing on the picture's bottom edge,
// leaning left to its tip, bordered on its two slanted sides only, so it
// joins a bubble of the same colour and border drawn just below it.
void p_tail(Image& img, const Options& o) {
    double a = o.num("alpha", 1), bw = o.num("border", 3);
    Rgba fill = rgba(o.colour("colour", wood), a);
    Rgba line = rgba(o.colour("bordercolour", gold), a);
    double w = img.w, h = img.h;
    double tipx = w * 0.2, tipy = 1;
    std::vector<Pt> outer = {{tipx, tipy}, {w * 0.9, h}, {w * 0.1, h}};
    // The inner triangle is laid over the outer one and leaves the border showing along the
    // slanted sides. Its base lies a pixel below the picture, so no line is drawn along the bottom
    // where the bubble joins.
    std::vector<Pt> inner = {{tipx + bw * 0.6, tipy + bw * 2.2},
                             {w * 0.9 - bw * 1.6, h + 1},
                             {w * 0.1 + bw * 1.2, h + 1}};
    shape(
        img, 0, 0, w, h, [&](double x, double y) { return sd_polygon(x, y, outer); }, solid(line));
    shape(
        img, 0, 0, w, h, [&](double x, double y) { return sd_polygon(x, y, inner); }, solid(fill));
}

using Painter = void (*)(Image&, const Options&);
// The size must change together with the rows: with too few rows the spare entries would hold null
// names, which paint would then compare as text.
const std::array<std::pair<const char*, Painter>, 22> table = {{
    {"card_front", p_card_front},
    {"card_back", p_card_back},
    {"roundrect", p_roundrect},
    {"circle", p_circle},
    {"ring", p_ring},
    {"glow", p_glow},
    {"star", p_star},
    {"bar", p_bar},
    {"barframe", p_barframe},
    {"button", p_button},
    {"panel", p_panel},
    {"badge", p_badge},
    {"banner", p_banner},
    {"coin", p_coin},
    {"backdrop", p_backdrop},
    {"gradient", p_gradient},
    {"slash", p_slash},
    {"beams", p_beams},
    {"burst", p_burst},
    {"arrow", p_arrow},
    {"streak", p_streak},
    {"tail", p_tail},
}};

} // namespace

bool paint(Image& img, std::string_view painter, const Options& opt) {
    // Compares the text exactly, case included, and stops at the first match.
    for (auto& [name, fn] : table)
        if (painter == name) {
            fn(img, opt);
            return true;
        }
    return false;
}

const std::vector<std::string>& painter_names() {
    // Built from the table on the first call and kept for the rest of the program, so the returned
    // reference stays valid and the names follow the table's order.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (auto& [name, fn] : table) v.push_back(name);
        return v;
    }();
    return names;
}

} // namespace fx
