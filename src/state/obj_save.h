#pragma once
// The "Saving Game" indicator of the map screen: blinks three times and goes.
// When the save could not be written it says so instead.
#include "game/game.h"

class obj_save : public GameEntity {
  public:
    const char* kind() const override { return "obj_save"; }
    void create() override;
    void step() override;
    void draw() override;
    void fields(eng::FieldSink& out) const override;

    double dir = -1;     // -1 fading out, 1 fading in
    double fadeins = 0;  // fade-ins completed
    bool failed = false; // the save it shows could not be written
};
