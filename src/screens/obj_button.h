#pragma once
// A tab button of the "Heroes" / "Skills" pair: the one placed left of x 300
// is "Heroes" and shows the reserve heroes (`heros` 1); the other is
// "Skills" (`heros` 0). A tap with the input free and no cover switches;
// the pointer over it tints it cyan and grows it by a tenth. The tab of the
// page shown is lit.
#include "game/game.h"

class obj_button : public GameEntity {
  public:
    const char* kind() const override { return "obj_button"; }
    void create() override;
    void draw() override;
    bool hit(double px, double py) const override;
    void entered() override;
    void left() override;
    void released() override;
    void fields(eng::FieldSink& out) const override;

    bool heroes_tab() const { return x < 300; }
};
