#pragma once
// Colours are 24-bit numbers with blue in the top byte: red = c & 0xFF,
// green = (c >> 8) & 0xFF, blue = (c >> 16) & 0xFF. Game code keeps them as
// numbers; only the platform turns them into channels.
#include <algorithm>
#include <cstdint>

namespace eng {

using Colour = std::uint32_t;

constexpr Colour c_white = 16777215;
constexpr Colour c_black = 0;
constexpr Colour c_red = 255;
constexpr Colour c_yellow = 65535;
constexpr Colour c_silver = 12632256;
constexpr Colour c_green = 65280;
constexpr Colour c_cyan = 16776960;
constexpr Colour c_magenta = 16711935;
constexpr Colour c_grey = 8421504;
constexpr Colour c_dkgrey = 4210752;
constexpr Colour c_teal = 8421376;
constexpr Colour c_purple = 8388736;
constexpr Colour c_orange = 4235519;
constexpr Colour c_olive = 32896;
constexpr Colour c_dkgreen = 32768;
constexpr Colour c_blue = 16711680;

constexpr int colour_red(Colour c) {
    return int(c & 0xFF);
}
constexpr int colour_green(Colour c) {
    return int((c >> 8) & 0xFF);
}
constexpr int colour_blue(Colour c) {
    return int((c >> 16) & 0xFF);
}
constexpr Colour make_colour_rgb(int r, int g, int b) {
    return Colour(std::clamp(r, 0, 255)) | (Colour(std::clamp(g, 0, 255)) << 8) |
           (Colour(std::clamp(b, 0, 255)) << 16);
}

// Blend a toward b by t (0 gives a, 1 gives b), channel by channel.
inline Colour merge_colour(Colour a, Colour b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto mix = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return make_colour_rgb(mix(colour_red(a), colour_red(b)), mix(colour_green(a), colour_green(b)),
                           mix(colour_blue(a), colour_blue(b)));
}

// Colours arrive from game code as reals; anything outside 24 bits is clamped.
inline Colour to_colour(double v) {
    if (!(v >= 0)) return 0;
    if (v > 16777215.0) return 16777215;
    return Colour(v);
}

} // namespace eng
