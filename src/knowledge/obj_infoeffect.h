#pragma once
// The view toggle of the hero sheet: switches the panel between the hero's
// statistics and the hero's current status. It offers its help message when
// the hero has a status.
#include "game/game.h"

class obj_infoeffect : public GameEntity {
  public:
    const char* kind() const override { return "obj_infoeffect"; }
    void create() override;
    void step() override;
    void draw() override;
    void released() override;
    void entered() override;
    void left() override;
    bool hit(double px, double py) const override;
    void fields(eng::FieldSink& out) const override;
    // The caption: "Effect" while the statistics show, "Stats" while the status shows.
    const char* caption() const;
};
