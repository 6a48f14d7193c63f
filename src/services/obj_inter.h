#pragma once
// The map's interstitial ad: loaded when the map opens and shown as soon as
// it has loaded.
#include "game/game.h"

class obj_inter : public GameEntity {
  public:
    const char* kind() const override { return "obj_inter"; }
    void create() override;
    void step() override;
    void draw() override {}
    bool hit(double, double) const override { return false; }
};
