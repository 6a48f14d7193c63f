#pragma once
// A caption that rises from the hero and fades: the critical hit's and the
// combo payout's. Its letters fade slower than their black outline, so it
// stays bright to the end.
#include <string>

#include "game/game.h"

class RisingCaption : public GameEntity {
  public:
    void create() override;
    void step() override;
    void fields(eng::FieldSink& out) const override;

    double cuant = 0; // the number it shows
    double yy = 0;    // rise, easing toward 92

  protected:
    void draw_caption(const std::string& text, double ty, eng::Colour colour, double scale,
                      eng::VAlign valign);
};
