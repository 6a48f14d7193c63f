#pragma once
// The pause menu's hero information: asks the hero to open its information
// screen on the next frame, as a long press on the hero does. A release
// within 41 px of it does not cancel that request.
#include "screens/pause_menu.h"

class obj_info : public PauseMenuItem {
  public:
    static constexpr double keep_press_range = 41;

    const char* kind() const override { return "obj_info"; }
    void create() override;
    void draw() override {}
    void draw_overlay() override;
    void released() override;
};
