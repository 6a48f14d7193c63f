#pragma once
// The page-turn prompt of the cinematic: blinks under the story's text while
// a tap would turn the page.
#include "game/game.h"

class obj_textskip : public GameEntity {
  public:
    const char* kind() const override { return "obj_textskip"; }
    void create() override { depth = -20; }
    void step() override;
    void draw() override;
    void fields(eng::FieldSink& out) const override;
    bool hit(double, double) const override { return false; }

    double fading = 1; // 1 fading out, 0 fading back in
    double shown = 0;  // alpha of the prompt
};
