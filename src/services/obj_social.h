#pragma once
// A social button of the map: opens one of the game's pages in the browser
// (0 Facebook, 1 Twitter, 2 Discord, 3 YouTube), the address coming from the
// service settings.
#include "game/game.h"

class obj_social : public GameEntity {
  public:
    const char* kind() const override { return "obj_social"; }
    void create() override;
    void pressed() override;
    void released() override;
    void global_released() override;
    void draw() override;
    void fields(eng::FieldSink& out) const override;

    int pos = 0;
};
