#pragma once
// The display controller: fits the 960 x 1280 canvas to the window, moves
// and draws the backdrop layers behind everything on its screen, draws the
// information screen's backdrop, and sends a paid level retry back to the map.
#include "game/game.h"

// What fitting a canvas of base size into the current size gives: the window
// area it is shown in (aspect kept) and the drawing surface, which is never
// larger than the base.
struct CanvasFit {
    double window_w = 0, window_h = 0;
    double surface_w = 0, surface_h = 0;
};
CanvasFit canvas_fit(double base_w, double base_h, double cur_w, double cur_h);

// Fits the canvas (see canvas_fit) and tells the platform; centred when asked.
void scale_canvas(Game& g, double base_w, double base_h, double cur_w, double cur_h, bool centre);

// Sets backdrop layers 0 to 4 to the act's pictures spr_bgA_0 .. spr_bgA_4
// (act 0 to 3), shown, opaque, at the canvas's size; speeds are kept.
void backdrop_set_act(Game& g, int act);
// The backdrop colour, then every shown layer, tiled as it asks; nothing at
// all while no layer has a picture.
void draw_backdrop(Game& g);

class obj_control : public GameEntity {
  public:
    const char* kind() const override { return "obj_control"; }
    void create() override;
    void step() override;
    void draw() override;
    void fields(eng::FieldSink& out) const override;
    bool hit(double, double) const override { return false; }

    double basew = 960, baseh = 1280; // the canvas
    double curw = 960, curh = 1280;   // the canvas size in use
    // The information panel's alpha, which its backdrop follows on rm_info
    // (the panel sets it).
    double infoalpha = 1;
};
