#pragma once
// The pause menu's way back to the map: the level is left for good (not
// suspended) and the tutorial goes back to the start of its phase (below 17
// to 1, 17 to 31 to 17, 32 to 34 to 32).
#include "screens/pause_menu.h"

class obj_menu : public PauseMenuItem {
  public:
    const char* kind() const override { return "obj_menu"; }
    void create() override;
    void draw() override {}
    void draw_overlay() override;
    void released() override;
};

// The tutorial step a player leaving a level by the map item goes back to.
double tutorial_phase_start(double step);
