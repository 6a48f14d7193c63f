#pragma once
// The combo caption over the hero ("Combo x3"); pays the combo when it ends.
#include "game/game.h"

class obj_convcap : public GameEntity {
  public:
    const char* kind() const override { return "obj_convcap"; }
    void create() override;
    void step() override;
    void draw() override;
    void fields(eng::FieldSink& out) const override;

    double yy = 0, aph = 1;
    double doreg = 0;  // a combo is waiting to be paid
    double scorer = 0; // the combo to pay
    double cvc = 0;    // last combo seen
};
