#pragma once
// The map's buttons: 14 the options, 12 the next act (it works, and pulses,
// once the act's last boss is beaten), and the collection button
// `obj_cardsinfo`.
#include "game/game.h"

class obj_levelchoose : public GameEntity {
  public:
    const char* kind() const override { return "obj_levelchoose"; }
    void create() override;
    void step() override;
    void draw() override;
    void pressed() override;
    void released() override;
    void global_released() override;
    void timer(int i) override;
    bool hit(double px, double py) const override;
    void fields(eng::FieldSink& out) const override;

    static constexpr int next_act = 12, options = 14;
    double number = 0;
    double col1 = eng::c_white, col2 = eng::c_white, colamount = 1;

    // Whether the act's last boss (row 18) is beaten, which opens the next act.
    bool act_done() const;
    // The next-act button's release: slides the map out and moves on.
    void next_act_pressed();

  private:
    bool input_open() const;
};

class obj_cardsinfo : public GameEntity {
  public:
    const char* kind() const override { return "obj_cardsinfo"; }
    void create() override;
    void draw() override;
    void pressed() override;
    void released() override;
    void global_released() override;
    bool hit(double px, double py) const override;
};

// The 15-card toggle: flips `biggame` once the first run is won (`can15`).
class obj_biggame : public GameEntity {
  public:
    const char* kind() const override { return "obj_biggame"; }
    void create() override;
    void step() override;
    void draw() override;
    void released() override;
    bool hit(double px, double py) const override;
    void fields(eng::FieldSink& out) const override;

    double locked = 0; // frames left showing the locked caption
    std::string caption() const;
};
