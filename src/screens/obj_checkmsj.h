#pragma once
// The close button of a help message. The message moves it onto its close
// mark every frame and draws the mark itself (above its dark backdrop); the
// button only takes the taps. Pressing it grows it to 1.1, any release puts
// it back; a release on it closes its message. Unlike nearly every other
// button it is not held by `msj`.
#include "game/game.h"

class obj_checkmsj : public GameEntity {
  public:
    static constexpr double radius = 36;

    const char* kind() const override { return "obj_checkmsj"; }
    void create() override;
    void draw() override {}
    bool hit(double px, double py) const override;
    void pressed() override;
    void released() override;
    void global_released() override;
    void fields(eng::FieldSink& out) const override;

    int message = 0;     // id of its message
    bool active = false; // the message is shown (not while it is still invisible)
};
