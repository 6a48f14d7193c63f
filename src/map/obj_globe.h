#pragma once
// The level-info panel of the map: what the chosen level holds (its board
// size, its quota and how strong its creatures are, or what a bonus level
// gives), with a start button that confirms the chosen node and a cancel
// button that closes the panel. While it exists the map takes no input.
#include "game/game.h"

class obj_globe : public GameEntity {
  public:
    const char* kind() const override { return "obj_globe"; }
    void create() override;
    void step() override;
    void draw() override;
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    double lvl = 0;   // label: a level index, 0 a bonus level, -1 a boss level
    double die = 0;   // closing
    double scale = 0; // 0..1, also the opacity of its contents and buttons
    int start_id = -1, cancel_id = -1;

    // The title line: "Level: 5", "Bonus Level", "Bossfight".
    std::string title() const;
    // The creature strength word for `epow`.
    std::string strength() const;
};

// The panel's two buttons.
class obj_panelbutton : public GameEntity {
  public:
    void create() override;
    void step() override;
    void pressed() override;
    void released() override;
    void global_released() override;
    bool hit(double px, double py) const override;
    void fields(eng::FieldSink& out) const override;

  protected:
    void draw_button(int frame, const char* en, const char* es);
    virtual void act() = 0;
    double grown = 1;
};

class obj_startlevel : public obj_panelbutton {
  public:
    const char* kind() const override { return "obj_startlevel"; }
    void draw() override;
    void draw_overlay() override;

  protected:
    void act() override;
};

class obj_cancellevel : public obj_panelbutton {
  public:
    const char* kind() const override { return "obj_cancellevel"; }
    void draw() override;

  protected:
    void act() override;
};

// Opens the panel at 480, 640 for the node just tapped.
obj_globe& open_level_panel(Game& g, double lvl);
// Closes the panel (it shrinks away); nothing when none is open.
void close_level_panel(Game& g);
