#pragma once
// The painters: the game's own drawing code for card frames, buttons, bars,
// panels, badges, coins, glows and the act backdrops. Each paints into an
// Image with anti-aliased shapes, gradients and soft shadows, from options
// written in the picture table as key=value words. See data/pictures/ui.ini
// for the list of painters and their options.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fx/image.h"

namespace fx {

// The key=value words of one layer of a picture frame.
class Options {
  public:
    std::map<std::string, std::string, std::less<>> values;
    bool has(std::string_view k) const { return values.count(k) != 0; }
    double num(std::string_view k, double def) const;
    // A colour: the game's colour number, or #RRGGBB written red first.
    eng::Colour colour(std::string_view k, eng::Colour def) const;
    std::string str(std::string_view k, std::string_view def) const;
};

// Parses a colour word as Options::colour does; false when it is not one.
bool parse_colour(std::string_view s, eng::Colour& out);

// Paints the named painter over img; false for an unknown painter.
bool paint(Image& img, std::string_view painter, const Options& opt);
const std::vector<std::string>& painter_names();

} // namespace fx
