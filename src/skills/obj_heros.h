#pragma once
// A reserve-hero slot of the level's bottom bar: with a hero in its `hero`
// entry, a tap swaps that hero onto the board.
#include "game/game.h"

class obj_heros : public GameEntity {
  public:
    const char* kind() const override { return "obj_heros"; }
    void create() override;
    void step() override;
    void draw() override;
    void released() override;
    void fields(eng::FieldSink& out) const override;

    double slot = 2; // its `hero` entry, 1 or 2
    double xto = 608, yto = 1152;
};
