#pragma once
// The mana caption ("MANA: 12"); mana orbs fly to it.
#include "game/game.h"

class obj_manacap : public GameEntity {
  public:
    const char* kind() const override { return "obj_manacap"; }
    void create() override;
    void draw() override;
};
