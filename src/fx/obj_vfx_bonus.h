#pragma once
// The combo payout caption "x5" rising from the hero.
#include "game/game.h"

class obj_vfx_bonus : public GameEntity {
public:
    const char* kind() const override { return "obj_vfx_bonus"; }
    void step() override;
    void draw() override;
    void fields(eng::FieldSink& out) const override;

    double cuant = 0; // the combo count
    double yy = 0;
};
