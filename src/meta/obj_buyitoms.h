#pragma once
// An item-buy button of the shop: it stands under one of the three item
// slots and sells the item of its slot on the page shown (20 coins, 50 for a
// key).
#include "game/game.h"

class obj_buyitoms : public GameEntity {
  public:
    const char* kind() const override { return "obj_buyitoms"; }
    void create() override;
    void step() override;
    void draw() override;
    void entered() override;
    void left() override;
    void released() override;
    bool hit(double px, double py) const override;
    void fields(eng::FieldSink& out) const override;

    double slot = 1; // slot position 1..3, from its placed x
    double pos = 1;  // the item entry it sells
    double price = 20;
    static constexpr double pop_y = 288; // where the slot flash of a purchase shows
};
