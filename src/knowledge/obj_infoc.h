#pragma once
// A card of the collection: one listed kind, face down until it has been met
// on a board. The collection's generator moves, turns and removes it; a tap
// on a met kind opens its information panel.
#include "game/game.h"

class obj_infoc : public GameEntity {
  public:
    const char* kind() const override { return "obj_infoc"; }
    void create() override;
    void draw() override;
    void timer(int i) override;
    void pressed() override;
    void released() override;
    void global_released() override;
    bool hit(double px, double py) const override;
    void fields(eng::FieldSink& out) const override;

    // Looks the kind up in the records: a met kind turns over the first time
    // the collection shows it, and is face up at once on later visits.
    void record_check();
    bool face_up() const { return xscale < 0; }

    double card = 73;
    double color = 255;
    double viewed = 0; // met on a board
    double flip = 0;   // turning face up for the first time
    double eff = 0;    // its new-card effect has been shown
    double al = 0;     // its record check has been scheduled
    double die = 0;    // leaving (mode change)
    double cicle = 1;  // leaving phase: 1 growing, 2 shrinking
    double xsc = 1;    // picture scale: 1.2 while pressed
    double inimg = 0;  // picture frame (upgrade level)

    static constexpr int check_timer = 0;
};
