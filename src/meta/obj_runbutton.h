#pragma once
// The buttons that start a chosen run from the hero screen ("Seeded run":
// the seed pad; "Daily run": today's daily) and open the records screen
// (from the run-end screen). One kind, told apart by `mode`.
#include "game/game.h"

class obj_runbutton : public GameEntity {
  public:
    enum Mode { seeded = 0, daily = 1, records = 2 };
    const char* kind() const override { return "obj_runbutton"; }
    void create() override;
    void step() override;
    void draw() override;
    bool hit(double px, double py) const override;
    void entered() override;
    void left() override;
    void released() override;
    void fields(eng::FieldSink& out) const override;

    int mode = seeded;
    bool hovered = false;
    bool daily_done = false; // the daily button: today's daily has been played

  private:
    void set_mode_picture();
    double t_ = 0;
    long long looked_ = -1; // the day and daily state of the last read of the daily file
};

// Whether the hero screen offers the chosen runs: once the tutorial is over
// (its first run is the tutorial's own).
bool chosen_runs_offered(const GameState& s);
// Opens the records screen from the current screen, whose way back it keeps.
void open_records(Game& g);
