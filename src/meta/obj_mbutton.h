#pragma once
// The shop button of the hero screen. It appears once the tutorial has
// reached the shop lesson; until the tutorial is over a hand points at it.
#include "game/game.h"

class obj_mbutton : public GameEntity {
  public:
    const char* kind() const override { return "obj_mbutton"; }
    void create() override;
    void draw() override;
    void entered() override;
    void left() override;
    void released() override;
    bool hit(double px, double py) const override;
};
