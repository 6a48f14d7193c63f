#pragma once
// The pause menu's level retry. With enough coins for a paid continue
// (15 + `attempt`) the level is kept suspended, `suicide` = 1 and the
// question screen asks whether to pay; otherwise the hero's health drops to
// 0 and the level is lost as any death is. On the options screen it is
// "Restart run": `retry` = 1 and the question screen asks.
#include "screens/pause_menu.h"

class obj_retry : public PauseMenuItem {
  public:
    const char* kind() const override { return "obj_retry"; }
    void create() override;
    void draw() override {}
    void draw_overlay() override;
    void released() override;
};
