#pragma once
// The map's frame: a bar at the top with the act's name and what the colour
// of each of the map's three columns means, and a bar at the bottom behind
// the buttons. Drawn over the scrolling map.
#include "game/game.h"

class obj_maplegend : public GameEntity {
  public:
    const char* kind() const override { return "obj_maplegend"; }
    void create() override { depth = 300; } // over the map, under every button
    void step() override;
    void draw() override;
    bool hit(double, double) const override { return false; }

    // What a mode's levels are like: "9 Cards · Strong".
    static std::string mode_caption(double mode, bool english);
};
