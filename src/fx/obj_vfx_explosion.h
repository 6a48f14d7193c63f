#pragma once
// A bomb's blast: hurts the creatures and bosses around it at once and the
// hero at most once, the first frame it stands still within reach.
#include "game/game.h"

class obj_vfx_explosion : public GameEntity {
  public:
    const char* kind() const override { return "obj_vfx_explosion"; }
    void create() override;
    void step() override;
    void draw() override;
    void animation_end() override { destroy(); }
    void fields(eng::FieldSink& out) const override;

    static constexpr double reach = 258;
    double bomb = -1; // the card it follows
    double s = 1;     // ring growth
    bool hero_hit_pending = true;
    int life = 0; // frames lived; a blast never outlives its longest animation
};
