#pragma once
// The help-message bubble, created by `help_msj` (help_msj.h). It starts
// invisible at scale 0 and, three frames later, measures its text, sizes
// itself (0.3 per 64 px of text width, 0.5 + 0.25 per 64 px of text height),
// moves beside or below its point and grows toward that size by a fifth of
// the gap each frame. Its close button `obj_checkmsj` (or a cover starting to
// fade the screen out) shrinks it away. A dark message darkens the whole
// canvas and holds all input while it is up.
//
// Layout at width scale w and height scale h (h negative when flipped): the
// bubble is 240 x 150 px per unit scale about (x, y); the tail at
// (x + 82 w side, y - 75 h); the text centred at (x, y - 16), or (x, y + 16)
// flipped; the close mark at (x, y + 70 h). A bubble that would reach past a
// side of the screen is drawn `dx` further in, its tail still at its point.
#include <string>

#include "game/game.h"

class obj_checkmsj;

class obj_helpmsj : public GameEntity {
  public:
    static constexpr double unit_w = 240, unit_h = 150; // bubble size at scale 1
    static constexpr double text_scale = 0.85;          // the text inside, of the button font

    const char* kind() const override { return "obj_helpmsj"; }
    void create() override;
    void step() override;
    void timer(int i) override;
    void draw() override {}
    void draw_overlay() override;
    bool hit(double px, double py) const override;
    void fields(eng::FieldSink& out) const override;

    double tail = 1, side = 0, flipped = 0, dark = 0;
    std::string en, es;
    std::string text;        // the shown text, chosen by `lang` once sized
    double wgo = 0, hgo = 0; // target width and height scales
    double dx = 0;           // the bubble's slide inward from its point, to stay on screen
    double closing = 0;
    int button = 0; // id of the close button

    // Growth ratio: the current width over the target width (0 until sized).
    double growth() const;
    // Starts shrinking the message away.
    void close() { closing = 1; }
    obj_checkmsj* close_button() const;
    // The bubble's box on the canvas at its current scales.
    void box(double& l, double& t, double& r, double& b) const;
};
