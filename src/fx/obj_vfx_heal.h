#pragma once
// Healing flash drawn on the hero.
#include "game/game.h"

class obj_vfx_heal : public GameEntity {
  public:
    const char* kind() const override { return "obj_vfx_heal"; }
    void create() override;
    void step() override;
    void animation_end() override { destroy(); }

    int life = 0;
};
