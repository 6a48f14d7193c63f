#pragma once
// A ring's display in the shop: its card, filling with gold as the ring
// rises (the whole width at full), the ring, its name and what it gives.
#include "game/game.h"

class obj_ringbuy : public GameEntity {
  public:
    const char* kind() const override { return "obj_ringbuy"; }
    void create() override;
    void step() override;
    void draw() override;
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    double ring = 1; // 1 life, 2 armor, 3 mana, from its placed x
    double fill = 0; // shown fill width, easing to 3.84 px per level point
    static constexpr double px_per_level = 3.84;
};
