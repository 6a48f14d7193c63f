#pragma once
// A mana orb flying to the mana caption; gives 5 mana on arrival while mana
// is below maxmana. Orbs still flying when the screen ends are lost.
#include "game/game.h"

class obj_vfx_manaorb : public GameEntity {
  public:
    const char* kind() const override { return "obj_vfx_manaorb"; }
    void create() override;
    void step() override;
    void fields(eng::FieldSink& out) const override;

    double pop = 0; // 0 flying, 1 burst (pointer on a skill button)
    bool arrived = false;
    bool credited = false;

  private:
    void credit();
};
