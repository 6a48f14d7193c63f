#pragma once
// Effects that last beyond one animation: the armed-skill circle, boss rings,
// the burning overlay of a dead boss, star particles, chest beams, stolen
// coins, item-slot flashes and the tutorial arrows.
#include "game/game.h"

// Grows under the hero while a skill is armed; fades once none is.
class obj_vfx_skillcircle : public GameEntity {
  public:
    const char* kind() const override { return "obj_vfx_skillcircle"; }
    void create() override;
    void step() override;
};

// A ring that grows and fades (boss landings, mana bursts); callers may give
// it another picture and a tint.
class obj_vfx_circleboss : public GameEntity {
  public:
    const char* kind() const override { return "obj_vfx_circleboss"; }
    void create() override;
    void step() override;
};

// Flames over a dead boss; follow the card as it burns away.
class obj_vfx_burn : public GameEntity {
  public:
    const char* kind() const override { return "obj_vfx_burn"; }
    void create() override;
    void step() override;
    void draw() override;
    void screen_end() override;
    void stop();
    int target = -1; // the burning card

  private:
    bool stopped_ = false;
};

// A star particle flying off in a random direction.
class obj_backstar : public GameEntity {
  public:
    const char* kind() const override { return "obj_backstar"; }
    void create() override;
    void step() override;
    double speed = 0, direction = 0;
};

// Light beams behind a chest.
class obj_beams : public GameEntity {
  public:
    const char* kind() const override { return "obj_beams"; }
    void create() override;
    void step() override;
    double die = 0; // set to fade out and go
};

// A stolen coin flying off the left edge.
class obj_vfx_stole : public GameEntity {
  public:
    const char* kind() const override { return "obj_vfx_stole"; }
    void create() override;
    void step() override;
    void screen_end() override { destroy(); }
    double ty = 0; // where it leaves the screen
};

// A short flash over an item slot or the key counter.
class obj_vfx_itemanim : public GameEntity {
  public:
    const char* kind() const override { return "obj_vfx_itemanim"; }
    void create() override;
    void step() override;
    void animation_end() override { destroy(); }
};

// Tutorial arrows around the hero, gliding out and back along their angle.
class obj_vfx_arrow : public GameEntity {
  public:
    const char* kind() const override { return "obj_vfx_arrow"; }
    void create() override;
    void step() override;
    double speed = 0;
    int phase = 0;             // 0 speeding up, 1 slowing down
    double offx = 0, offy = 0; // offset from the hero
    double dirx = 0, diry = 0; // the side of the hero it points to
};
