#pragma once
// The mana bar. It is also the only place where mana changes: others add to
// or take from `add`, and the bar moves mana one point per frame toward it.
#include "game/game.h"

class obj_manabar : public GameEntity {
  public:
    const char* kind() const override { return "obj_manabar"; }
    void create() override;
    void step() override;
    void draw() override;
    void fields(eng::FieldSink& out) const override;

    static constexpr double width = 960, height = 52;
    double add = 0; // pending mana change
    double skm = 0; // lowest pending value of the current spending
};

// Adds (or, negative, spends) mana through the level's mana bar; nothing
// happens when the level screen has no bar.
void mana_add(Game& g, double amount);
