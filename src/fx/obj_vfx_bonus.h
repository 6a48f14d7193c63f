#pragma once
// The combo payout caption "x5" rising from the hero.
#include "fx/rising_caption.h"

class obj_vfx_bonus : public RisingCaption {
  public:
    const char* kind() const override { return "obj_vfx_bonus"; }
    void draw() override;
};
