#pragma once
// A floating number: damage (red, with a minus sign) or healing (green) over
// a card or the hero.
#include "game/game.h"

class obj_vfx_damheal : public GameEntity {
  public:
    const char* kind() const override { return "obj_vfx_damheal"; }
    void create() override;
    void step() override;
    void draw() override;
    void fields(eng::FieldSink& out) const override;

    double ob = -1;   // target entity
    double count = 0; // amount
    double dh = -1;   // +1 heal, -1 damage
    double yan = 0;   // rise
    bool on_hero = false;
    bool started = false;
};
