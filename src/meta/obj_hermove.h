#pragma once
// One of the two arrows of the hero row: `dir` +1 shows the next heroes
// (the row slides left), -1 the previous ones. The row has four positions.
#include "game/game.h"

class obj_hermove : public GameEntity {
  public:
    const char* kind() const override { return "obj_hermove"; }
    void create() override;
    void step() override;
    void draw() override;
    void pressed() override;
    void released() override;
    void global_released() override;
    bool hit(double px, double py) const override;
    void fields(eng::FieldSink& out) const override;

    double dir = 1;
    static constexpr double row_step = 224;
    static constexpr double positions = 4;

    bool can_move() const;
};
