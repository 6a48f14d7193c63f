#pragma once
// A killed creature's card dealt off the run-end stack: it flies left at a
// steady speed past x 100 and off the screen, spinning, and turns from the
// creature's face to its red back.
#include "game/game.h"

class obj_cardcuant : public GameEntity {
  public:
    const char* kind() const override { return "obj_cardcuant"; }
    void create() override;
    void step() override;
    void draw() override;
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    int creature = -1;         // card number shown on the face
    double xto = 100, yto = 0; // target the flight aims through
    double spin = 0;           // degrees a frame
    double vx = 0, vy = 0;     // fixed speed, from start and target
};
