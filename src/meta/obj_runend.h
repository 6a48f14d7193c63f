#pragma once
// The run-end summary panel: slides in from the left, then counts the level
// reached and the hero's three maxima up from 0; a press anywhere shows them
// at once. Once in place it brings in the kill counter. It also shows who ran,
// in which act, and how the run ended.
//
// When the game is closed on this screen the run is settled at once: the
// kill count is completed, every bonus coin credited, and the run reset
// (which saves the cleared profile) is run.
#include <array>

#include "game/game.h"

class obj_runend : public GameEntity {
  public:
    const char* kind() const override { return "obj_runend"; }
    void create() override;
    void step() override;
    void draw() override;
    void global_pressed() override;
    void game_end() override;
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    static constexpr double placed_x = 480, placed_y = 370;
    static constexpr double counter_x = 460, counter_y = 832;

    // Shown numbers and their targets: level, health, shield, mana.
    std::array<double, 4> shown{}, target{};
    bool in_place = false;
    bool counter_made = false;
    bool died = true; // the hero died (else a restart from level 0 was confirmed)

  private:
    std::array<double, 4> passed_{}; // highest whole value each number has passed
};

// Settles the run when the game ends on the run-end screen (see above).
void settle_run_end(Game& g);
// A run's seed as the player reads and types it.
std::string seed_text(double seed);
