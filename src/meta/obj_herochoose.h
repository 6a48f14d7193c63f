#pragma once
// A hero's card in the sliding row of the hero screen. A tap buys a hero not
// owned or chooses an owned one; a long press on an owned hero chooses it and
// opens its information sheet. Only a card fully inside the middle of the
// row reacts to the pointer.
#include "cards/card_data.h"
#include "game/game.h"

class obj_herochoose : public GameEntity, public CardData {
  public:
    const char* kind() const override { return "obj_herochoose"; }
    void create() override;
    void step() override;
    void draw() override;
    void pressed() override;
    void released() override;
    void entered() override;
    void left() override;
    void global_released() override;
    void timer(int i) override;
    bool hit(double px, double py) const override;
    void fields(eng::FieldSink& out) const override;

    double achievement = 0; // achievement on purchase, 0 for the warrior
    double goinfo = 0;      // a long press is pending
    double xgo = 0;         // target x in the row
    double flip = 1;        // 1 shown as it is; below 1 while a bought card turns face up
    double chosen = 0;      // glow of the current hero, 0 to 1
    double col1 = 16777215, col2 = 16777215, colamount = 1; // tint flash

    // Fully visible: only then does it react.
    bool fully_visible() const;
    // Alpha by its place in the row.
    static double row_alpha(double x);

  private:
    enum { info_timer = 0 };
    bool input_free() const;
    void rest_tint();
    void restart_panel();
};
