#pragma once
// The level's backdrop: the act's scenery, dimmed so the cards stand out.
#include "game/game.h"

class obj_levelback : public GameEntity {
  public:
    const char* kind() const override { return "obj_levelback"; }
    void create() override;
    void draw() override;
    bool hit(double, double) const override { return false; }
};
