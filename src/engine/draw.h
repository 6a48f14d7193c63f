#pragma once
// Drawing with a current colour, alpha, font and alignment, as the entities'
// draw handlers use it. Everything goes to the engine's canvas.
#include <string>
#include <string_view>

#include "engine/canvas.h"

namespace eng {

class Pictures;

class Draw {
  public:
    Draw(Canvas*& canvas, const Pictures& pictures) : canvas_(canvas), pictures_(pictures) {}

    Colour colour = c_white;
    double alpha = 1;
    std::string font = "fnt_buttons";
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;

    Canvas& canvas() { return *canvas_; }
    bool visible() const { return canvas_->visible(); }
    void reset(); // white, opaque, button font, top left

    void sprite(int picture, double frame, double x, double y);
    void sprite_ext(int picture, double frame, double x, double y, double xscale, double yscale,
                    double angle, Colour tint, double alpha);
    void sprite_part(int picture, double frame, double left, double top, double w, double h,
                     double x, double y, double xscale, double yscale, Colour tint, double alpha);
    void rectangle(double x1, double y1, double x2, double y2, bool outline);
    void rectangle_colour(double x1, double y1, double x2, double y2, Colour c1, Colour c2,
                          Colour c3, Colour c4, bool outline);
    void line(double x1, double y1, double x2, double y2, double width = 1);
    void circle(double x, double y, double r, bool outline);
    void text(double x, double y, std::string_view s);
    void text_transformed(double x, double y, std::string_view s, double xscale, double yscale,
                          double angle);
    void text_colour(double x, double y, std::string_view s, Colour c, double alpha);
    // The text in the current colour over an outline of `copies` copies in
    // `outline` at `thickness` round it.
    void text_outlined(double x, double y, std::string_view s, double thickness, Colour outline,
                       int copies, double xscale, double yscale, double angle);
    double string_width(std::string_view s);
    double string_height(std::string_view s);

  private:
    Canvas*& canvas_;
    const Pictures& pictures_;
};

} // namespace eng
