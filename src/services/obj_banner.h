#pragma once
// The map's banner ad: added when the map opens, moved to the top edge once
// it has loaded, and removed with the entity when the map is left.
#include "game/game.h"

class obj_banner : public GameEntity {
  public:
    const char* kind() const override { return "obj_banner"; }
    void create() override;
    void step() override;
    void draw() override {}
    void screen_end() override;
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    double loaded = 0;

  private:
    void remove();
    bool removed_ = false;
};
