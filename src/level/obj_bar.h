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
