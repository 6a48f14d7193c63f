#pragma once
// Rounding to the nearest whole number, with one rule for halves across the
// whole game: a half goes up (2.5 -> 3, -2.5 -> -2). Products such as
// 15 x 1.2 / 100 x 30 come out of floating point a hair below a half, so a
// tiny tolerance keeps them on the side they mean.
#include <cmath>

inline double round_nearest(double v) {
    return std::floor(v + 0.5 + 1e-9);
}
