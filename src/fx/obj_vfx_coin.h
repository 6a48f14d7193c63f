#pragma once
// A coin in flight to the coin counter; credited once, on arrival or when
// the screen ends.
#include "game/game.h"

class obj_vfx_coin : public GameEntity {
  public:
    const char* kind() const override { return "obj_vfx_coin"; }
    void create() override;
    void step() override;
    void global_pressed() override;
    void screen_end() override;
    void fields(eng::FieldSink& out) const override;

    double plus = 1; // coins credited on arrival
    bool arrived = false;
    bool credited = false;

  private:
    void credit(bool with_sound);
};
