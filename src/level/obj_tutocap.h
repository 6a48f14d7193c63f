#pragma once
// The tutorial's caption on the level screen: the hint of the current step,
// pulsing, on a ribbon above the board; once the tutorial is over it names
// the level ("Level: 12", "Bonus", "Bossfight").
#include <string>

#include "game/game.h"

// The hint of a tutorial step in the current language ("" for a step
// without one); touch is the phones' wording of the steps that name the
// pointer. A step may word its hint for the hero (`en_spr_wizard`), and the
// mana lesson for a hero who cannot hold a first skill's mana yet (`en_short`).
std::string tutorial_hint(Game& g, double step, bool touch);

class obj_tutocap : public GameEntity {
  public:
    const char* kind() const override { return "obj_tutocap"; }
    void create() override;
    void step() override;
    void draw() override;
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    // What the caption writes now ("" for nothing).
    std::string text() const;

    double textalpha = 1.3;
    double falling = 1; // the hint's alpha is falling (1) or rising (0)
};
