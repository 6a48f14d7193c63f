#pragma once
// A skill button of the bottom bar: shows the skill, its cost and whether
// the mana covers it; a tap arms it (or cancels it), a long press opens the
// hero's skill sheet.
#include "game/game.h"

class obj_skills : public GameEntity {
  public:
    const char* kind() const override { return "obj_skills"; }
    void create() override;
    void step() override;
    void draw() override;
    void pressed() override;
    void released() override;
    void global_released() override;
    void timer(int i) override;
    void fields(eng::FieldSink& out) const override;

    double pos = 1;      // the skill's position on the bar, 1 to 3
    double manareq = 15; // its cost for this level
    double col1 = 65535, col2 = 65535, colamount = 1;
    double goinfo = 0;

    // Whether the skill can be used at all (tutorial far enough, not paralysed).
    bool usable() const;
};

// The bar's resting place and the button's look.
constexpr double skill_bar_y = 1168;
