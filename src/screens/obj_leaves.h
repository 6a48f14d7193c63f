#pragma once
// A leaf blown up through the forest entrance as the opening zooms in. The
// first leaf to fade away starts the story.
#include "game/game.h"

class obj_leaves : public GameEntity {
  public:
    const char* kind() const override { return "obj_leaves"; }
    void create() override;
    void step() override;
    void fields(eng::FieldSink& out) const override;
    bool hit(double, double) const override { return false; }

    double hspeed = 0, vspeed = 0;
};
