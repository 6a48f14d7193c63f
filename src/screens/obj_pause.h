#pragma once
// The pause button of the level (see pause_menu.h). A tap with the input
// free, or Escape, opens or closes the menu; while the menu shows, it dims
// the board and lays a dark strip behind the items.
#include "game/game.h"

class obj_pause : public GameEntity {
  public:
    const char* kind() const override { return "obj_pause"; }
    void create() override;
    void step() override;
    void draw() override {}
    // Drawn over the board (the hero draws the cards), under help messages.
    void draw_overlay() override;
    bool hit(double px, double py) const override;
    void entered() override;
    void left() override;
    void released() override;
    void fields(eng::FieldSink& out) const override;

    double shade = 0; // how far the menu's dimming is drawn, 0 to 1
};
