#pragma once
// The coin counter; coin pickups fly to it. On the level screen it slides in
// from the left while coins are flying or the game is paused.
#include "game/game.h"

class obj_coin : public GameEntity {
  public:
    const char* kind() const override { return "obj_coin"; }
    void create() override;
    void step() override;
    void draw() override;
    void timer(int i) override;
    void animation_end() override;

    double placed_x = 0; // where it rests while shown
    // The number shown. Off the level a purchase makes it roll down to the
    // purse instead of jumping, so the player sees what was paid.
    double shown = -1;
};
