#pragma once
// The pointer entity: one for the whole game (created with the start screen,
// it survives every change of screen). It follows the pointer and draws its
// picture above everything (a pointing hand; the hand opens over a card),
// and it owns the screen-wide fades:
//   aph    the black cover of the level screen: 1 when a level opens, then
//          falling by 0.05 a frame, so each level fades in over 20 frames;
//   aph2   the white flash: anyone sets it to 1 (`pointer_flash`), it falls
//          by 0.05 a frame;
//   aphlv  the map's dark cover: rising by 0.05 a frame to 1 while `moving`
//          is 1 (the map sets it while its nodes slide between acts), else
//          falling to 0.
// Each frame it also sets the input hold `msj`: 1 while the pointer's 6 x 6
// square touches a help message or its close button, or a dark message is
// up (see help_msj.h). A press of the secondary button anywhere offers the
// "Hellow world" help message at the pointer.
#include "game/game.h"

class obj_cursor : public GameEntity {
  public:
    const char* kind() const override { return "obj_cursor"; }
    void create() override;
    void step() override;
    void draw() override;
    void draw_overlay() override;
    void global_rpressed() override;
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    double aph = 0, aph2 = 0, aphlv = 0;
    double moving = 0;

  private:
    bool holding_ = false; // msj was raised by this entity
};

// The pointer entity, created once and kept across screens.
obj_cursor& ensure_pointer(Game& g);
obj_cursor* pointer(Game& g);
// A level opens: its black cover starts opaque and fades out.
void pointer_level_fade_in(Game& g);
// The white flash over the whole screen (a reserve hero steps in).
void pointer_white_flash(Game& g);
