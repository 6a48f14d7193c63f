#pragma once
// The hero on the level's board. It also draws the whole board each frame.
#include "cards/card_data.h"
#include "game/game.h"

class obj_player : public GameEntity, public CardData {
public:
    const char* kind() const override { return "obj_player"; }
    void create() override;
    void step() override;
    void draw() override;
    void pressed() override;
    void global_pressed() override;
    void global_released() override;
    void timer(int i) override;
    void fields(eng::FieldSink& out) const override;
    bool hit(double px, double py) const override;

    // Raised maxima of health, shield and mana.
    double max_life() const;
    double max_shield() const;
    double max_mana() const;
    // Opens the information screen on the hero and its skills.
    void open_info();

    double mov = 0; // 0 waiting, 1 flying in, -1 on the board
    double xgo = 480, ygo = 608, xgoact = 480, ygoact = 608;
    double die = 0;
    double win = 0;
    double canreg = 0;
    double goinfo = 0;
    double color = 8388608;
    double col1 = 8421376, col2 = 8421376, colamount = 1;

private:
    void decide_outcome();
    void developer_keys();
    bool decided_ = false;
};

// Raised maximum: base plus its percentage bonus, rounded to the nearest whole number.
double raised_maximum(double base, double percent);
