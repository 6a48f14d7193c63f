/*
 * Turns drawing calls that lean on a current colour, alpha, font and alignment into canvas calls
 * that carry every value explicitly. The drawing methods stop early when the canvas shows nothing
 * or the alpha is zero or less, and cap alpha at 1 before passing it on. The current settings last
 * from call to call, so a handler that changes one affects what it draws next until reset() runs.
 * Measuring skips the visibility test, because layout needs sizes even when nothing is shown. The
 * canvas fallbacks for outlined text and for headless text sizes are here too.
 */
#include "engine/draw.h"

#include <algorithm>
#include <cmath>

#include "engine/picture.h"

namespace eng {

void Draw::reset() {
    colour = c_white;
    alpha = 1;
    font = "fnt_buttons";
    halign = HAlign::left;
    valign = VAlign::top;
}

// Uses the current alpha but not the current colour: the tint is always white.
void Draw::sprite(int picture, double frame, double x, double y) {
    sprite_ext(picture, frame, x, y, 1, 1, 0, c_white, alpha);
}

void Draw::sprite_ext(int picture, double frame, double x, double y, double xscale, double yscale,
                      double angle, Colour tint, double a) {
    // The alpha tested here is the argument; the current alpha plays no part.
    if (!canvas_->visible() || a <= 0) return;
    const Picture* p = pictures_.by_number(picture);
    if (!p) return;
    int f = int(frame) % p->frame_count();
    // In C++ the remainder keeps the sign of the frame, so negative frames are lifted back into
    // range: with 4 frames, -1 gives -1 and then 3, while 5 gives 1.
    if (f < 0) f += p->frame_count();
    canvas_->picture(*p, f, x, y, xscale, yscale, angle, tint, std::min(a, 1.0));
}

void Draw::sprite_part(int picture, double frame, double left, double top, double w, double h,
                       double x, double y, double xscale, double yscale, Colour tint, double a) {
    if (!canvas_->visible() || a <= 0 || w <= 0 || h <= 0) return;
    const Picture* p = pictures_.by_number(picture);
    if (!p) return;
    int f = int(frame) % p->frame_count();
    if (f < 0) f += p->frame_count();
    canvas_->picture_part(*p, f, left, top, w, h, x, y, xscale, yscale, tint, std::min(a, 1.0));
}

void Draw::rectangle(double x1, double y1, double x2, double y2, bool outline) {
    rectangle_colour(x1, y1, x2, y2, colour, colour, colour, colour, outline);
}

void Draw::rectangle_colour(double x1, double y1, double x2, double y2, Colour c1, Colour c2,
                            Colour c3, Colour c4, bool outline) {
    if (!canvas_->visible() || alpha <= 0) return;
    canvas_->rect(x1, y1, x2, y2, c1, c2, c3, c4, std::min(alpha, 1.0), outline);
}

void Draw::line(double x1, double y1, double x2, double y2, double width) {
    if (!canvas_->visible() || alpha <= 0) return;
    canvas_->line(x1, y1, x2, y2, width, colour, std::min(alpha, 1.0));
}

void Draw::circle(double x, double y, double r, bool outline) {
    if (!canvas_->visible() || alpha <= 0) return;
    canvas_->circle(x, y, r, colour, std::min(alpha, 1.0), outline);
}

void Draw::text(double x, double y, std::string_view s) {
    text_transformed(x, y, s, 1, 1, 0);
}

void Draw::text_transformed(double x, double y, std::string_view s, double xscale, double yscale,
                            double angle) {
    if (!canvas_->visible() || alpha <= 0) return;
    canvas_->text(x, y, s, font, halign, valign, xscale, yscale, angle, colour,
                  std::min(alpha, 1.0));
}

void Draw::text_colour(double x, double y, std::string_view s, Colour c, double a) {
    // Colour and alpha come from the arguments and leave the current ones unchanged; font and
    // alignment are still the current ones.
    if (!canvas_->visible() || a <= 0) return;
    canvas_->text(x, y, s, font, halign, valign, 1, 1, 0, c, std::min(a, 1.0));
}

void Draw::text_outlined(double x, double y, std::string_view s, double thickness, Colour outline,
                         int copies, double xscale, double yscale, double angle) {
    if (!canvas_->visible() || alpha <= 0) return;
    canvas_->text_outlined(x, y, s, font, halign, valign, xscale, yscale, angle, colour,
                           std::min(alpha, 1.0), thickness, outline, copies);
}

void Canvas::text_outlined(double x, double y, std::string_view s, std::string_view font, HAlign ha,
                           VAlign va, double xscale, double yscale, double angle, Colour c,
                           double alpha, double thickness, Colour outline, int copies) {
    if (copies > 0) {
        // Directions start at 45 degrees and go round counter-clockwise (y grows downward).
        const double stepdeg = 360.0 / copies;
        // With 8 copies the step is 45 degrees and the angles run from 45 to 360. The small margin
        // below 405 keeps rounding in the repeated sums from adding a copy on top of the first.
        for (double a = 45; a < 405 - 1e-9; a += stepdeg) {
            double r = a * M_PI / 180.0;
            text(x + std::cos(r) * thickness, y - std::sin(r) * thickness, s, font, ha, va, xscale,
                 yscale, angle, outline, alpha);
        }
    }
    // Drawn last so the fill covers the middle of the copies; with no copies this is plain text.
    text(x, y, s, font, ha, va, xscale, yscale, angle, c, alpha);
}

double Draw::string_width(std::string_view s) {
    // The width is for the current font at scale 1, so set the font first and apply any scaling to
    // the result.
    return canvas_->measure(s, font).w;
}
double Draw::string_height(std::string_view s) {
    return canvas_->measure(s, font).h;
}

TextSize NullCanvas::measure(std::string_view s, std::string_view font) {
    if (metrics_) return metrics_->measure(s, font);
    // Without real fonts: a fixed estimate of 20 px a character and 40 px a line.
    TextSize out;
    double line = 0;
    int lines = 1;
    for (char c : s) {
        if (c == '#' || c == '\n') {
            out.w = std::max(out.w, line);
            line = 0;
            ++lines;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            // UTF-8 continuation bytes are skipped, so a two-byte letter adds 20, not 40.
            line += 20;
        }
    }
    // The last line has no break after it, so it is compared here: "ab#cde" gives 60 by 80, and
    // empty text 0 by 40.
    out.w = std::max(out.w, line);
    out.h = 40.0 * lines;
    return out;
}

} // namespace eng
