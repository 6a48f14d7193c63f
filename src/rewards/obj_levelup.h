#pragma once
// The level-up choice of the rewards screen: the three attribute bars, the
// five attribute icons (sword and axe are the buttons of their choices) and
// the three add buttons of health, shield and mana.
#include <string>

#include "game/game.h"

// Level-up choices: 1 health, 2 shield, 3 mana, 4 sword, 5 axe.
// Takes the choice when it is allowed: refused silently at its cap (or while
// a chest's cards are out, so the keys paid for them are never lost), refused
// with the warning when it repeats the last one. Returns true when taken.
bool levelup_choose(Game& g, int choice);
// Whether the choice is below its cap.
bool levelup_allowed(const GameState& s, int choice);

class obj_levelupbar : public GameEntity {
  public:
    const char* kind() const override { return "obj_levelupbar"; }
    void create() override;
    void draw() override;
    void fields(eng::FieldSink& out) const override;
    bool hit(double, double) const override { return false; }

    double colour = 255; // 255 health, 8421376 shield, 65280 mana
    double base = 30;    // the hero's starting maximum from atributes.ini
    int row() const;     // 1 health, 2 shield, 3 mana
    // The fill in percent of the way from the base to the ceiling, 0 to 100.
    double fill_percent() const;
};

class obj_levelupcap : public GameEntity {
  public:
    const char* kind() const override { return "obj_levelupcap"; }
    void create() override;
    void step() override;
    void draw() override;
    void entered() override;
    void left() override;
    void released() override;
    void fields(eng::FieldSink& out) const override;
    bool hit(double px, double py) const override;

    double caption = 1; // 1 health, 2 shield, 3 mana, 4 sword, 5 axe
    double stars = 0;   // 1 once chosen: gives off stars every frame
    bool weapon() const { return caption > 3.5; }
};

class obj_add : public GameEntity {
  public:
    const char* kind() const override { return "obj_add"; }
    void create() override;
    void step() override;
    void draw() override;
    void entered() override;
    void left() override;
    void released() override;
    void fields(eng::FieldSink& out) const override;
    bool hit(double px, double py) const override;

    double row = 1; // 1 health, 2 shield, 3 mana
};
