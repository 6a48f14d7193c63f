#pragma once
// The seed pad of the hero screen: the player types a run's seed, with the
// keyboard's digits or the pad's own keys (digits, delete, confirm), and
// the confirmed seed starts the run on the map. It stands over the screen
// and holds the input below it (`msj`) while it is open; Escape or its
// close mark shuts it. Only the pad's keys take the focus ring meanwhile.
#include <string>

#include "game/game.h"

class obj_seedpad : public GameEntity {
  public:
    const char* kind() const override { return "obj_seedpad"; }
    void create() override;
    void step() override;
    void draw() override {}
    void draw_overlay() override;
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    static constexpr std::size_t max_digits = 16;
    std::string typed;  // the digits typed so far
    double refused = 0; // frames the "out of range" warning stays shown
    double shown = 0;   // grows to 1 as it opens

    // What a key does: a digit, delete, confirm.
    void type_digit(int digit);
    void delete_digit();
    void confirm();
    void close();

  private:
    bool closed_ = false;
};

// One key of the pad: `code` 0..9 a digit, 10 delete, 11 confirm, 12 close.
class obj_seedkey : public GameEntity {
  public:
    enum { del = 10, ok = 11, shut = 12 };
    const char* kind() const override { return "obj_seedkey"; }
    void create() override;
    void step() override;
    void draw() override {}
    void draw_overlay() override;
    bool hit(double px, double py) const override;
    void entered() override;
    void left() override;
    void pressed() override;
    void released() override;
    void fields(eng::FieldSink& out) const override;

    int code = 0;
    bool hovered = false;

  private:
    bool pressed_here_ = false;
};
