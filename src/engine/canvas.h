#pragma once
// What the game draws with. Coordinates are canvas pixels (960 x 1280, y down);
// angles are degrees counter-clockwise. The platform scales the canvas to the
// window; the headless platform draws nothing unless a screenshot is asked for.
#include <string>
#include <string_view>

#include "engine/colour.h"

namespace eng {

struct Picture;

enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };

struct TextSize {
    double w = 0, h = 0;
};

class Canvas {
  public:
    virtual ~Canvas() = default;
    // Whether anything drawn is seen; entities may skip costly drawing when not.
    virtual bool visible() const { return true; }
    virtual void begin_frame(Colour clear) = 0;
    virtual void end_frame() = 0;

    // A picture frame drawn with its origin at (x, y).
    virtual void picture(const Picture& pic, int frame, double x, double y, double xscale,
                         double yscale, double angle, Colour tint, double alpha) = 0;
    // A part of a frame (left, top, w, h in picture pixels), its top left at (x, y).
    virtual void picture_part(const Picture& pic, int frame, double left, double top, double w,
                              double h, double x, double y, double xscale, double yscale,
                              Colour tint, double alpha) = 0;
    // Filled or outlined rectangle; the four colours are top-left, top-right,
    // bottom-right and bottom-left for a gradient.
    virtual void rect(double x1, double y1, double x2, double y2, Colour c1, Colour c2, Colour c3,
                      Colour c4, double alpha, bool outline) = 0;
    virtual void line(double x1, double y1, double x2, double y2, double width, Colour c,
                      double alpha) = 0;
    virtual void circle(double x, double y, double r, Colour c, double alpha, bool outline) = 0;
    // Text; '#' and '\n' start a new line.
    virtual void text(double x, double y, std::string_view s, std::string_view font, HAlign ha,
                      VAlign va, double xscale, double yscale, double angle, Colour c,
                      double alpha) = 0;
    virtual TextSize measure(std::string_view s, std::string_view font) = 0;
    // Outlined text: the text drawn in `outline` at `copies` points round
    // (x, y) at `thickness` (the first at 45 degrees, then counter-clockwise),
    // then once more on top in `c`. A canvas may put the copies together
    // once and draw the whole at once.
    virtual void text_outlined(double x, double y, std::string_view s, std::string_view font,
                               HAlign ha, VAlign va, double xscale, double yscale, double angle,
                               Colour c, double alpha, double thickness, Colour outline,
                               int copies);
};

// Draws nothing; measures text with the metrics it is given (or a fixed
// estimate when there are none), so layout logic behaves the same headless.
class NullCanvas : public Canvas {
  public:
    explicit NullCanvas(Canvas* metrics = nullptr) : metrics_(metrics) {}
    void set_metrics(Canvas* m) { metrics_ = m; }
    bool visible() const override { return false; }
    void begin_frame(Colour) override {}
    void end_frame() override {}
    void picture(const Picture&, int, double, double, double, double, double, Colour,
                 double) override {}
    void picture_part(const Picture&, int, double, double, double, double, double, double, double,
                      double, Colour, double) override {}
    void rect(double, double, double, double, Colour, Colour, Colour, Colour, double,
              bool) override {}
    void line(double, double, double, double, double, Colour, double) override {}
    void circle(double, double, double, Colour, double, bool) override {}
    void text(double, double, std::string_view, std::string_view, HAlign, VAlign, double, double,
              double, Colour, double) override {}
    void text_outlined(double, double, std::string_view, std::string_view, HAlign, VAlign, double,
                       double, double, Colour, double, double, Colour, int) override {}
    TextSize measure(std::string_view s, std::string_view font) override;

  private:
    Canvas* metrics_;
};

} // namespace eng
