#pragma once
// The new-card effect: a burst of light on a card whose kind is met (on the
// board) or revealed (in the collection) for the first time. It attaches to
// the nearest card, plays s_reward and fades out in 10 frames.
#include "game/game.h"

class obj_vfx_cardnew : public GameEntity {
  public:
    const char* kind() const override { return "obj_vfx_cardnew"; }
    void create() override;
    void step() override;
    void draw() override;
    void draw_overlay() override;
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    int target = -1; // the card it shines on
  private:
    void follow();
    void paint();
};
