#pragma once
// The quota caption: cards still to open ("LEFT: 23").
#include "game/game.h"

class obj_leftcap : public GameEntity {
  public:
    const char* kind() const override { return "obj_leftcap"; }
    void create() override;
    void step() override;
    void draw() override;

    bool bonus_offered = false, boss_offered = false;
};
