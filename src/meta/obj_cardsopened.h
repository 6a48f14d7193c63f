#pragma once
// The kill counter of the run-end screen: grows in, then deals the run's
// killed creatures off a face-up stack, the last kill first, counting them;
// when none remain it pays the kill bonus (one coin for every eight kills,
// rounded) as flying coins, shows "BONUS" and sheds star particles.
// A press anywhere completes the count at once.
#include "game/game.h"

class obj_cardsopened : public GameEntity {
  public:
    const char* kind() const override { return "obj_cardsopened"; }
    void create() override;
    void step() override;
    void draw() override;
    void global_pressed() override;
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    // Adds every kill still to deal to the count at once.
    void complete();
    // Coins the bonus pays for `kills` kills.
    static int bonus_for(double kills);

    double remaining = 0; // kills still to deal
    double counted = 0;   // kills dealt
    double step_acc = 0;  // pace of the dealing
    bool paid = false;    // the bonus coins have been created
    int shown_card = -1;  // the creature on top of the stack
};
