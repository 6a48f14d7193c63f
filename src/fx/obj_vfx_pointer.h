#pragma once
// The tutorial's pointing hand: bobs above what the player should touch next.
#include "game/game.h"

class obj_vfx_pointer : public GameEntity {
  public:
    const char* kind() const override { return "obj_vfx_pointer"; }
    void create() override;
    void step() override;
    bool hit(double, double) const override { return false; }

    double t = 0;
    bool from_right = false; // points left, from the right of its target
};

// A pointer whose fingertip rests just above (x, y).
obj_vfx_pointer& show_pointer(Game& g, double x, double y);
// A pointer whose fingertip rests just right of (x, y), pointing left: for
// what sits at the top of the screen, where a hand above would be off it.
obj_vfx_pointer& show_pointer_from_right(Game& g, double x, double y);
void remove_pointers(Game& g);
