#pragma once
// The start button of the start screen: a tap fades the screen to black and
// opens the next screen in order (the cinematic, which skips ahead on later starts).
#include "game/game.h"

class obj_play : public GameEntity {
  public:
    const char* kind() const override { return "obj_play"; }
    void create() override;
    void step() override;
    void draw() override;
    void draw_overlay() override;
    void released() override;
    void entered() override;
    void left() override;
    void fields(eng::FieldSink& out) const override;

    double go = 0;   // 1 once tapped: the fade runs
    double fade = 0; // the button's own black fade, 0 to 1
    std::string next = "rm_cinematic";
};

// The sign-in entity of the start screen (the desktop has no game services:
// a tap asks, and the answer is that they are not available).
class obj_achievements : public GameEntity {
  public:
    const char* kind() const override { return "obj_achievements"; }
    void create() override;
    void step() override;
    void draw() override;
    void released() override;
    void fields(eng::FieldSink& out) const override;

    double notice = 0; // frames left showing "not available"
};
