#pragma once
// A row of the options screen: a round button with its label to the right.
// It grows under the pointer and acts on a release over it (`act`), with the
// input free unless the row says it works whatever the input hold.
#include <string>

#include "game/game.h"

class OptionRow : public GameEntity {
  public:
    void create() override;
    void draw() override;
    void entered() override;
    void left() override;
    void released() override;
    bool hit(double px, double py) const override;

  protected:
    virtual void act() = 0;
    virtual std::string label() const = 0;
    virtual bool ignores_hold() const { return false; }
    // The button's picture (kinds set theirs before the row is created).
    const char* picture_name = "spr_optbutton";
};

// The texts of the current language.
inline const char* by_lang(const GameState& s, const char* en, const char* es) {
    return s.lang > 0.5 ? en : es;
}
