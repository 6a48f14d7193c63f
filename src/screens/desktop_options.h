#pragma once
// The options a desktop player expects besides the game's own: the game
// speed of the level and the map, filling the screen (F11 does the same),
// and the credits.
#include "screens/option_row.h"

class obj_gamespeed : public OptionRow {
  public:
    const char* kind() const override { return "obj_gamespeed"; }
    void create() override;

  protected:
    void act() override;
    std::string label() const override;
};

class obj_fullscreen : public OptionRow {
  public:
    const char* kind() const override { return "obj_fullscreen"; }
    void create() override;
    void step() override { frame = engine().device().fullscreen() ? 1 : 0; }

  protected:
    void act() override;
    std::string label() const override;
};

class obj_creditsbutton : public OptionRow {
  public:
    const char* kind() const override { return "obj_creditsbutton"; }
    void create() override;

  protected:
    void act() override;
    std::string label() const override { return by_lang(gs(), "Credits", "Créditos"); }
};
