#pragma once
// The four reward cards a chest deals, the confirm and back buttons of the
// pick, and the button to the record of chosen rewards.
#include <string>
#include <vector>

#include "game/game.h"

class obj_regcard : public GameEntity {
  public:
    const char* kind() const override { return "obj_regcard"; }
    void create() override;
    void step() override;
    void timer(int i) override;
    void draw() override;
    void released() override;
    void fields(eng::FieldSink& out) const override;
    bool hit(double px, double py) const override;

    double pos = 1;           // 1 to 4, from the placed x
    double type = 1;          // rarity
    double img = 0;           // reward code
    double go = 0;            // 1 once dealt
    double snd = 0;           // 1 once landed
    double clicked = 0;       // 0 free, 1 picked, -1 faded
    std::string cap;          // the reward's text, English
    std::string capes;        // and Spanish
    std::vector<int> rewards; // the pool it drew from
    double p = 0;             // index of the pool's last entry
    double tx = 0, ty = 0;    // where it travels to
    double grow = 1;          // its scale (1, or 1.5 when picked)
    double joining = 0;       // 1 while a confirmed card flies into the run

    // Deals the card from the roll in `rare` at its position.
    void deal();
    // Back to its place, face up, to be picked again.
    void to_place();
    // Off-screen and undealt, ready for the next chest; the confirmed card
    // first flies to what it raised.
    void send_off(bool confirmed);
};

class obj_regyes : public GameEntity {
  public:
    const char* kind() const override { return "obj_regyes"; }
    void create() override;
    void step() override;
    void draw() override;
    void pressed() override;
    void released() override;
    void global_released() override;
    void fields(eng::FieldSink& out) const override;
    bool hit(double px, double py) const override;

    double cl = 0;    // 1 shown
    double mode = 0;  // rarity of the picked reward
    double mode2 = 0; // its code
};

class obj_regno : public GameEntity {
  public:
    const char* kind() const override { return "obj_regno"; }
    void create() override;
    void step() override;
    void draw() override;
    void pressed() override;
    void released() override;
    void global_released() override;
    void fields(eng::FieldSink& out) const override;
    bool hit(double px, double py) const override;

    double cl = 0; // 1 shown
};

class obj_reginfo : public GameEntity {
  public:
    const char* kind() const override { return "obj_reginfo"; }
    void create() override;
    void step() override;
    void draw() override;
    void pressed() override;
    void released() override;
    void global_released() override;
    void fields(eng::FieldSink& out) const override;
    bool hit(double px, double py) const override;

    double held = 0;   // 1 while pressed
    double spread = 0; // fan of the three small cards, easing to 36
    double ask = 0;    // alpha of the "?"
};

// The reward's text rising from where a confirmed card joined the run.
class obj_rewardcaption : public GameEntity {
  public:
    const char* kind() const override { return "obj_rewardcaption"; }
    void step() override;
    void draw() override;
    void screen_end() override { destroy(); }
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    std::string text;
    double colour = 16777215;
    double life = 0; // frames shown
};

// Places the four reward cards are dealt to (position 1 to 4).
double regcard_place_x(int pos);
