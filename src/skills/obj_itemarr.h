#pragma once
// The page arrow of the items panel: switches between potions, shields and
// mana jars, and keys, swords and axes.
#include "game/game.h"

class obj_itemarr : public GameEntity {
  public:
    const char* kind() const override { return "obj_itemarr"; }
    void create() override;
    void step() override;
    void draw() override {}
    void draw_overlay() override;
    void pressed() override;
    void released() override;
    void global_released() override;

    double basescale = 1; // its placed scale
    bool shown() const;
};
