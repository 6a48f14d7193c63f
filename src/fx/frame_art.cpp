/*
 * Turns a one-line frame description into an image. The text is split into layers, each parsed
 * into a kind, an argument and key=value options, and the layers are then drawn in order, later
 * ones over earlier ones. Painted shapes need nothing else, while emoji and text need a glyph
 * source and are skipped without one. Parsing is lenient: blank layers, stray words and unknown
 * kinds are passed over without an error.
 */
#include "fx/frame_art.h"

#include <algorithm>
#include <cmath>

namespace fx {

namespace {

// Reads a word at i: a double-quoted run (with \" and \\ escapes) or up to
// the next space.
std::string word(std::string_view s, std::size_t& i) {
    std::string out;
    if (i < s.size() && s[i] == '"') {
        ++i;
        while (i < s.size() && s[i] != '"') {
            // Steps over the backslash so the next character is copied as it is, even a quote that
            // would otherwise end the run.
            if (s[i] == '\\' && i + 1 < s.size()) ++i;
            out += s[i++];
        }
        if (i < s.size()) ++i;
        return out;
    }
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') out += s[i++];
    return out;
}

void skip_space(std::string_view s, std::size_t& i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
}

// Splits one layer into its parts: text:"Go now" size=40 gives kind text, argument Go now and
// option size 40.
Layer parse_layer(std::string_view s) {
    Layer l;
    std::size_t i = 0;
    skip_space(s, i);
    std::size_t colon = s.find(':', i);
    std::size_t space = s.find(' ', i);
    // A colon counts as the argument mark only before the first space; a later one belongs to an
    // option, and the layer then has no argument.
    if (colon == std::string_view::npos || (space != std::string_view::npos && space < colon)) {
        l.kind = std::string(s.substr(i, space == std::string_view::npos ? s.npos : space - i));
        i = space == std::string_view::npos ? s.size() : space;
    } else {
        l.kind = std::string(s.substr(i, colon - i));
        i = colon + 1;
        l.arg = word(s, i);
    }
    while (true) {
        skip_space(s, i);
        if (i >= s.size()) break;
        std::size_t eq = s.find('=', i), sp = s.find(' ', i);
        // A space before the next equals sign means this word is not an option.
        if (eq == std::string_view::npos || (sp != std::string_view::npos && sp < eq)) {
            word(s, i); // a stray word: ignored
            continue;
        }
        std::string key(s.substr(i, eq - i));
        i = eq + 1;
        l.opt.values[key] = word(s, i);
    }
    return l;
}

double fnum(const Options& o, std::string_view k, double def) {
    return o.num(k, def);
}

void place_glyphs(Image& img, const Image& src, const Layer& l, double default_h) {
    // Leaving here also keeps an empty image's height out of the division below.
    if (src.empty()) return;
    Placement p;
    double size = fnum(l.opt, "size", default_h);
    // Size is the wanted height in pixels: 40 for a source 80 high gives scale 0.5, with the width
    // following.
    p.scale = size / src.h;
    p.cx = img.w / 2.0 + fnum(l.opt, "dx", 0);
    p.cy = img.h / 2.0 + fnum(l.opt, "dy", 0);
    p.angle = fnum(l.opt, "angle", 0);
    p.flip = fnum(l.opt, "flip", 0) > 0.5;
    p.gray = fnum(l.opt, "gray", 0) > 0.5;
    p.tint = rgba(l.opt.colour("tint", eng::c_white), fnum(l.opt, "alpha", 1));
    draw_image(img, src, p);
}

} // namespace

std::vector<Layer> parse_frame(std::string_view desc) {
    std::vector<Layer> out;
    std::size_t start = 0;
    // Layers are split on " | " outside double quotes.
    bool quoted = false;
    for (std::size_t i = 0; i <= desc.size(); ++i) {
        // A quote after a backslash does not toggle the state, so an escaped quote inside an
        // argument cannot expose a bar to splitting.
        if (i < desc.size() && desc[i] == '"' && (i == 0 || desc[i - 1] != '\\')) quoted = !quoted;
        bool split =
            i == desc.size() || (!quoted && desc[i] == '|' && i > 0 && desc[i - 1] == ' ' &&
                                 i + 1 < desc.size() && desc[i + 1] == ' ');
        if (!split) continue;
        std::string_view part = desc.substr(start, i - start);
        if (part.find_first_not_of(" \t") != std::string_view::npos)
            out.push_back(parse_layer(part));
        // Resumes just past the bar; parse_layer skips the space that follows it.
        start = i + 1;
    }
    return out;
}

Image compose_frame(std::string_view desc, int w, int h, GlyphSource* glyphs) {
    // At least one pixel each way, so a zero or negative size still gives an image.
    Image img(std::max(1, w), std::max(1, h));
    for (const Layer& l : parse_frame(desc)) {
        if (l.kind == "paint") {
            paint(img, l.arg, l.opt);
        } else if (l.kind == "emoji" && glyphs) {
            Image g;
            if (glyphs->emoji(l.arg, g)) place_glyphs(img, g, l, img.h * 0.6);
        } else if (l.kind == "text" && glyphs) {
            double size = fnum(l.opt, "size", img.h * 0.3);
            Image g;
            // Letters are rendered at their final size, so they stay crisp.
            if (!glyphs->text(l.arg, l.opt.str("font", "fnt_buttons"), size, g) || g.empty())
                continue;
            Layer at = l;
            // The glyphs already have their final size, so naming their real height makes the
            // scale in place_glyphs exactly 1 and avoids resizing them.
            at.opt.values["size"] = std::to_string(double(g.h));
            double th = fnum(l.opt, "outline", 0);
            if (th > 0) {
                Layer ol = at;
                ol.opt.values["tint"] = l.opt.str("outlinecolour", "0");
                double bx = fnum(l.opt, "dx", 0), by = fnum(l.opt, "dy", 0);
                for (int k = 0; k < 8; ++k) {
                    // Eight copies stand 45 degrees apart on a circle: with outline 2, the second
                    // is shifted by about 1.41 both ways. They go down first so that the letters
                    // cover their middle.
                    double a = k * M_PI / 4;
                    ol.opt.values["dx"] = std::to_string(bx + std::cos(a) * th);
                    ol.opt.values["dy"] = std::to_string(by + std::sin(a) * th);
                    place_glyphs(img, g, ol, g.h);
                }
            }
            // Text takes its tint from the colour option, white by default; a tint option on a
            // text layer is overwritten here.
            at.opt.values["tint"] = l.opt.str("colour", "16777215");
            place_glyphs(img, g, at, g.h);
        }
    }
    return img;
}

} // namespace fx
