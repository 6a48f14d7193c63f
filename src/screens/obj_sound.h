#pragma once
// The mute toggle, shared by the pause menu and the options screen: frame 0
// sound on, frame 1 muted. It reacts only with the input free, fully shown,
// and when the press began on it. Muting remembers `master` and sets it to
// 0; unmuting brings the remembered volume back, also on a later screen or
// after a restart (`mutedfrom`, kept in permanent.ini). Creating it closes
// the pause menu (a fresh level is never paused).
#include "screens/pause_menu.h"

class obj_sound : public PauseMenuItem {
  public:
    const char* kind() const override { return "obj_sound"; }
    void create() override;
    void draw() override {}
    void draw_overlay() override;
    void pressed() override;
    void released() override;
    void global_released() override;
    void fields(eng::FieldSink& out) const override;

    double remembered = 1; // the volume before muting
    bool press_began = false;
};
