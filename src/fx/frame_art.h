#pragma once
// Turns one frame description of the picture table into pixels. A frame is
// layers separated by " | ", drawn in order into the picture's width x height:
//   emoji:GLYPHS  size= dx= dy= angle= flip=1 alpha= tint= gray=1
//   paint:PAINTER key=value ...            (see fx/painters.h)
//   text:STRING   font= size= colour= dx= dy= angle= alpha= outline= outlinecolour=
// A STRING or GLYPHS with spaces is written in double quotes. The full
// description, with every painter's options, heads data/pictures/ui.ini.
#include <string>
#include <string_view>
#include <vector>

#include "fx/image.h"
#include "fx/painters.h"

namespace fx {

struct Layer {
    std::string kind; // emoji, paint, text
    std::string arg;
    Options opt;
};

std::vector<Layer> parse_frame(std::string_view desc);

// Where glyphs come from: the platform's font renderer.
class GlyphSource {
  public:
    virtual ~GlyphSource() = default;
    // The colour emoji run at the font's own size; false when it cannot be drawn.
    virtual bool emoji(std::string_view glyphs, Image& out) = 0;
    // White letters in the named font at the given pixel size.
    virtual bool text(std::string_view s, std::string_view font, double size, Image& out) = 0;
};

// Composes the frame; glyphs may be null (emoji and text layers are skipped).
Image compose_frame(std::string_view desc, int w, int h, GlyphSource* glyphs);

} // namespace fx
