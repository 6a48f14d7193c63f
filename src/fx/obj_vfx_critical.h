#pragma once
// The "Critical x1.5" caption rising over the hero.
#include "fx/rising_caption.h"

class obj_vfx_critical : public RisingCaption {
  public:
    obj_vfx_critical() { cuant = 1; }
    const char* kind() const override { return "obj_vfx_critical"; }
    void create() override;
    void draw() override;
};
