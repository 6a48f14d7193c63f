#pragma once
// The run event: draws one of the six situations, shows its picture, title
// and situation, and once a risky choice is made fades the outcome in over
// everything.
#include <string>

#include "game/game.h"

class obj_events : public GameEntity {
  public:
    const char* kind() const override { return "obj_events"; }
    void create() override;
    void step() override;
    void draw() override;
    void draw_overlay() override;
    void timer(int i) override;
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    // A text of this event's kind from data/events.ini ("situation", "c1", "c2_win", ...).
    std::string text(const std::string& key) const;
    // Records a risky choice (1 or 2) and its result; the outcome shows a frame later.
    void chosen(int choice, bool success);

    double img = 0;      // the kind, 0 to 5
    double go = 0;       // 1 once a risky choice was made
    double eff = 0;      // 1 success, 0 failure
    double pos = 0;      // the choice made, 1 or 2
    double aph = 0;      // the outcome overlay's alpha
    double locked = 0;   // a choice was taken; the buttons take no more
    std::string outcome; // the outcome's text, once set
};
