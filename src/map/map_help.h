#pragma once
// The map's one-time help messages.
#include <string>

#include "screens/help_msj.h"

// A bubble with its tail pointing at (x, y): below the point, or above it
// when flipped.
inline void map_help(Game& g, double x, double y, double flipped, const std::string& en,
                     const std::string& es) {
    help_msj(g, x, y, 1, 0, flipped, 0, en, es);
}
