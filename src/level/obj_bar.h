#pragma once
// The quota bar: the share of the quota opened.
#include "game/game.h"

class obj_bar : public GameEntity {
  public:
    const char* kind() const override { return "obj_bar"; }
    void create() override;
    void step() override;
    void draw() override;
    void fields(eng::FieldSink& out) const override;

    static constexpr double width = 704, height = 52;
    double aph = 0; // the bar-end picture's alpha
};

// A bar of the level's counters: frame `under` of its picture, the fill
// (frame 1) cut to `share` (0..1) of `width`, then frame `over` on top.
void draw_level_bar(Game& g, int picture, double x, double y, double width, double height,
                    double share, int under, int over, eng::Colour fill);
