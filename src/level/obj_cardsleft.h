#pragma once
// The deck pile: card backs as high as the cards still to open, tinted with
// the colour of the next card, and the three colour counts.
#include "game/game.h"

class obj_cardsleft : public GameEntity {
  public:
    const char* kind() const override { return "obj_cardsleft"; }
    void create() override;
    void step() override;
    void draw() override;
    void fields(eng::FieldSink& out) const override;

    double color = 16777215;
};
