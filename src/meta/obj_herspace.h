#pragma once
// The hero panel of the hero screen: the title, the current hero's picture,
// name and critical chance, and three bars (health, shield, mana) that grow
// toward the hero's ceilings; a bar is full at 150.
#include "cards/card_data.h"
#include "game/game.h"

class obj_herspace : public GameEntity, public CardData {
  public:
    const char* kind() const override { return "obj_herspace"; }
    void create() override;
    void step() override;
    void draw() override;
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    double bar1 = 0, bar2 = 0, bar3 = 0; // shown health, shield and mana ceilings
    static constexpr double bar_full = 150;

    // The bars grow again from 0 (after every choice).
    void restart_bars() { bar1 = bar2 = bar3 = 0; }
};
