#pragma once
// The ITEMS/SKILLS toggle of the level's bottom bar.
#include "game/game.h"

class obj_skillitems : public GameEntity {
  public:
    const char* kind() const override { return "obj_skillitems"; }
    void create() override;
    void step() override;
    void draw() override;
    void released() override;
};
