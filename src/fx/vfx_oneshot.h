#pragma once
// One-shot effects: each plays its sound when it appears and goes away when
// its animation has played once. Callers create one at a position and may
// then set its angle, picture or tint.
#include "game/game.h"

class VfxOneShot : public GameEntity {
  public:
    void create() override;
    void step() override;
    void animation_end() override { destroy(); }
    void timer(int i) override;

  protected:
    // The picture, sound and animation speed of the kind.
    virtual const char* picture_name() const = 0;
    virtual const char* sound() const { return nullptr; }
    virtual double speed() const { return 1; }
};

// Kind NAME with the picture spr_PIC.
#define DW_ONESHOT(NAME, PIC, SOUND, SPEED)                                                        \
    class NAME : public VfxOneShot {                                                               \
      public:                                                                                      \
        const char* kind() const override { return #NAME; }                                        \
                                                                                                   \
      protected:                                                                                   \
        const char* picture_name() const override { return "spr_" #PIC; }                          \
        const char* sound() const override { return SOUND; }                                       \
        double speed() const override { return SPEED; }                                            \
    };

DW_ONESHOT(obj_vfx_sword, vfx_sword, nullptr, 1)            // weapon strike on a card
DW_ONESHOT(obj_vfx_assas, vfx_assas, "s_warrior_skill2", 1) // the caller turns it toward the target
DW_ONESHOT(obj_vfx_arrowmid, vfx_arrowmid, "s_ranger_skill2", 1)
DW_ONESHOT(obj_vfx_arrowbig, vfx_arrowbig, "s_ranger_skill3", 1)
DW_ONESHOT(obj_vfx_arrowrain, vfx_arrowrain, nullptr, 0.5)
DW_ONESHOT(obj_vfx_hitline, vfx_hitline, "s_hitline", 1)
DW_ONESHOT(obj_vfx_change, vfx_change, "s_change", 1) // two cards swap places
DW_ONESHOT(obj_vfx_dust, vfx_dust, "s_dust", 1.5)     // the caller mirrors it toward the other card
DW_ONESHOT(obj_vfx_greenhit, vfx_greenhit, "s_warrior_skill3", 1)
DW_ONESHOT(obj_vfx_manaexp, vfx_manaexp, "s_manaexp", 1)

// Warrior skill slashes: turned from the effect toward the hero, mirrored
// when the hero stands to its left.
class VfxSlash : public VfxOneShot {
  public:
    void create() override;
};
#define DW_SLASH(NAME, PIC, SOUND)                                                                 \
    class NAME : public VfxSlash {                                                                 \
      public:                                                                                      \
        const char* kind() const override { return #NAME; }                                        \
                                                                                                   \
      protected:                                                                                   \
        const char* picture_name() const override { return "spr_" #PIC; }                          \
        const char* sound() const override { return SOUND; }                                       \
    };
DW_SLASH(obj_vfx_sword1, vfx_sword1, "s_warrior_skill1")
DW_SLASH(obj_vfx_sword2, vfx_sword2, "s_warrior_skill2")
DW_SLASH(obj_vfx_sword3, vfx_sword3, "s_warrior_skill3")

// Hit flash: sticks to the card (else the hero) it was created on.
class obj_vfx_bossdie : public VfxOneShot {
  public:
    const char* kind() const override { return "obj_vfx_bossdie"; }
    void create() override;
    void step() override;
    int target = -1; // the entity it sits on

  protected:
    const char* picture_name() const override { return "spr_vfx_bossdie"; }
    const char* sound() const override { return "s_bossdie"; }
};

// Poison bubbles on the hero.
class obj_vfx_poison : public VfxOneShot {
  public:
    const char* kind() const override { return "obj_vfx_poison"; }
    void step() override;

  protected:
    const char* picture_name() const override { return "spr_vfx_poison"; }
    const char* sound() const override { return "s_poison"; }
    double speed() const override { return 0.5; }
};

// Shield shine: fades out instead of ending with its animation.
class obj_vfx_shield : public VfxOneShot {
  public:
    const char* kind() const override { return "obj_vfx_shield"; }
    void step() override;
    void animation_end() override {}

  protected:
    const char* picture_name() const override { return "spr_vfx_shield"; }
    const char* sound() const override { return "s_shield"; }
};

// A streak behind the hero toward its target; thins out and goes.
class obj_vfx_lunge : public VfxOneShot {
  public:
    const char* kind() const override { return "obj_vfx_lunge"; }
    void create() override;
    void step() override;
    void animation_end() override {}

  protected:
    const char* picture_name() const override { return "spr_vfx_lunge"; }
};
