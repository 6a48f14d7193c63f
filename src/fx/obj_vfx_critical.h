#pragma once
// The "Critical x1.5" caption rising over the hero.
#include "game/game.h"

class obj_vfx_critical : public GameEntity {
public:
    const char* kind() const override { return "obj_vfx_critical"; }
    void create() override;
    void step() override;
    void draw() override;
    void fields(eng::FieldSink& out) const override;

    double cuant = 1; // the critical multiplier
    double yy = 0;
};
