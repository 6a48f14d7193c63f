#pragma once
// One of the event's three choices, gliding in from the left: 1 low risk,
// 2 high risk, 3 leave the situation alone (its placed y tells which).
#include "game/game.h"

class obj_eventchoose : public GameEntity {
  public:
    const char* kind() const override { return "obj_eventchoose"; }
    void create() override;
    void step() override;
    void draw() override;
    void pressed() override;
    void released() override;
    void global_released() override;
    bool hit(double px, double py) const override;
    void fields(eng::FieldSink& out) const override;

    // The choice of a button placed at y: 832 -> 1, 960 -> 2, 1088 -> 3.
    static int choice_at(double y);
    // Takes the choice as a tap does; roll is the whole 0 to 100 that decides
    // a risky choice's outcome.
    void choose(long long roll);

    int choice = 1;
    double wait = 0;   // frames before it glides in
    double moving = 0; // 1 once it glides
};
