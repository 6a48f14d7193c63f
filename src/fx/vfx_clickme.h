#pragma once
// The attention pulse: a copy of a picture that grows and fades every 20
// frames over a card or button the player should press. A press on any
// pulse removes every pulse on the screen.
#include "game/game.h"

class obj_vfx_clickme : public GameEntity {
  public:
    const char* kind() const override { return "obj_vfx_clickme"; }
    void create() override;
    void step() override;
    void draw() override;
    void pressed() override;
    void fields(eng::FieldSink& out) const override;

    double extra = 0;      // extra scale of the pulse, on top of its resting xscale and yscale
    bool on_board = false; // over a card or the hero: pans with the wide board
};

// Creates a pulse at (x, y). picture -1: the caller's picture; frame -1: the
// caller's frame; colour -1: black; depth -1: one step behind the caller.
obj_vfx_clickme& vfx_clickme(Game& g, const eng::Entity* caller, double x, double y, int picture,
                             double frame, double colour, double xscale, double yscale,
                             double depth);
