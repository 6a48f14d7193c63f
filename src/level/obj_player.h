#pragma once
// The hero on the level's board. It also draws the whole board each frame.
#include "level/board_piece.h"

class obj_player : public BoardPiece {
  public:
    obj_player();
    const char* kind() const override { return "obj_player"; }
    void create() override;
    void step() override;
    void draw() override;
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
    // Opens it on the next frame, as a finished long press does (the pause
    // menu's hero information).
    void request_info() {
        goinfo = 1;
        set_timer(info_timer, 1);
    }

    double mov = 0; // 0 waiting, 1 flying in, -1 on the board
    double win = 0;
    double canreg = 0;

  private:
    void decide_outcome();
    void developer_keys();
    bool decided_ = false;
    // A move a press hurried to its end; the campfires warm the hero on its
    // next step, before health is held to its maximum, as after any move.
    bool hurried_x_ = false, hurried_y_ = false;
};

// Raised maximum: base plus its percentage bonus, rounded to the nearest whole number.
double raised_maximum(double base, double percent);
