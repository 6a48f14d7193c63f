#pragma once
// A group tab of the collection: creatures, items or player use. Green while
// its group is shown; a tap on another group's tab shows that group.
#include "game/game.h"

class obj_cardmodebutton : public GameEntity {
  public:
    const char* kind() const override { return "obj_cardmodebutton"; }
    void create() override;
    void draw() override;
    void released() override;
    void entered() override;
    void left() override;
    bool hit(double px, double py) const override;
    void fields(eng::FieldSink& out) const override;

    double mode = 1; // 1 creatures, 2 items, 3 player use (from the placed x)
};
