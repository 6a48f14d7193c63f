#pragma once
// The event's continue button: fades in with the outcome and leads on to the
// board, or to the merchant's shop first.
#include "game/game.h"

class obj_eventplay : public GameEntity {
  public:
    const char* kind() const override { return "obj_eventplay"; }
    void create() override;
    void step() override;
    void draw() override {}
    void draw_overlay() override;
    void pressed() override;
    void released() override;
    void global_released() override;
    bool hit(double px, double py) const override;
    void fields(eng::FieldSink& out) const override;
};
