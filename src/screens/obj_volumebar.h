#pragma once
// The volume slider, shared by the pause menu and the options screen:
// 282 px wide, centred on its x. A press on it (input free) starts a drag; a
// release anywhere ends it. While dragging with the bar fully shown, the
// pointer's place sets `master` in whole steps of 0.05 (rounded down), 0 left
// of the bar and 1 right of it; the mute toggle follows (muted at 0). The
// place the drag is let go at counts too.
// Creating it closes the pause menu.
#include "screens/pause_menu.h"

class obj_volumebar : public PauseMenuItem {
  public:
    static constexpr double width = 282;

    const char* kind() const override { return "obj_volumebar"; }
    void create() override;
    void step() override;
    void draw() override {}
    void draw_overlay() override;
    bool hit(double px, double py) const override;
    void pressed() override;
    void global_released() override;
    void fields(eng::FieldSink& out) const override;

    bool dragging = false;
};

// The volume for a pointer at px on a bar centred at bar_x.
double volume_at(double bar_x, double px);
