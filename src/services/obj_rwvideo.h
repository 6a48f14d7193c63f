#pragma once
// The rewarded-video button: a press shows a loaded video, or asks for one;
// a video watched to its end pays 25 coins once. Placed only where the game
// has an ad network.
#include "game/game.h"

class obj_rwvideo : public GameEntity {
  public:
    const char* kind() const override { return "obj_rwvideo"; }
    void create() override;
    void step() override;
    void draw() override;
    void fields(eng::FieldSink& out) const override;

    double loaded = 0; // a video is ready to show
    double viewed = 0; // the video shown now was watched to its end
};
