#pragma once
// The price of a purchase, "- 45", dropping away from the coin counter in red.
#include <string>

#include "game/game.h"

class obj_vfx_spendcap : public GameEntity {
  public:
    const char* kind() const override { return "obj_vfx_spendcap"; }
    void create() override;
    void step() override;
    void draw() override;
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    double price = 0;
    double vy = -3; // falls: starts with a small hop
};
