#pragma once
// A slot marker on a place of the outer columns of the wide board. On the
// 9-card board it shows the empty slot and removes the card dealt onto it.
#include "game/game.h"

class obj_nocard : public GameEntity {
  public:
    const char* kind() const override { return "obj_nocard"; }
    void create() override;
};
