#pragma once
// A ring's buy button in the shop: "Buy" at level 0, "Upgrade" below full,
// "Full" at full, with the next step's cost under it.
#include <string>

#include "game/game.h"

class obj_ringupgrade : public GameEntity {
  public:
    const char* kind() const override { return "obj_ringupgrade"; }
    void create() override;
    void draw() override;
    void entered() override;
    void left() override;
    void released() override;
    bool hit(double px, double py) const override;
    void fields(eng::FieldSink& out) const override;

    double ring = 1; // from its placed x
    static constexpr double pop_y = 800;

    std::string label() const;
    double cost() const;
};
