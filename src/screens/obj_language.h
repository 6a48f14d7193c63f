#pragma once
// A language flag: the one placed at x 192 stands for English, the other for
// Spanish. It shows frame 1 while its language is the current one; a tap on
// either flag (whatever the input hold) switches to the other language. On
// the start screen the flags stand only at the very first start.
#include "game/game.h"

class obj_language : public GameEntity {
  public:
    const char* kind() const override { return "obj_language"; }
    void create() override;
    void step() override;
    void draw() override;
    void released() override;
    bool hit(double px, double py) const override;
    void fields(eng::FieldSink& out) const override;

    bool english() const { return std::abs(xstart - 192) < 1; }
};
