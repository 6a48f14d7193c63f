#pragma once
// The shared back button. A screen places it (usually at the top left,
// `back_x`, `back_y`); a tap on it, with the input free (`msj` 0) and no
// transition cover present, or the Escape key, takes the screen's way back:
//
//   rm_heroes -> rm_levels          rm_rewardview -> rm_rewards
//   rm_rewards -> rm_cinematic (closing story after an act's final boss) or rm_levels
//   rm_shop -> rm_play when `goshop` is 1, else rm_heroes
//   rm_info -> the screen in `roomgo`, direct
//   rm_cardsinfo, rm_config, rm_credits -> rm_levels
//   rm_runend -> rm_heroes
//   rm_records -> where it was opened from (rm_logo or rm_runend, resumed)
//
// Leaving by the back button clears the screen's suspension mark, so it
// opens afresh next time. Escape first closes any open help message.
//
// A screen whose back needs more sets `action`: it runs instead of the way
// above and returns false to refuse (the button plays `s_error`), true once
// it has started the way back itself. `s_changelev` plays after an accepted
// tap unless it is playing.
#include <functional>
#include <string>

#include "game/game.h"

class obj_back : public GameEntity {
  public:
    static constexpr double back_x = 80, back_y = 80; // the usual place
    static constexpr double radius = 52;

    const char* kind() const override { return "obj_back"; }
    void create() override;
    void step() override;
    void draw() override;
    bool hit(double px, double py) const override;
    void entered() override;
    void left() override;
    void released() override;
    void fields(eng::FieldSink& out) const override;

    std::function<bool(Game&)> action; // the screen's own way back; false refuses

    // Takes the way back now, as a tap does (input checks aside). Returns
    // whether it was accepted.
    bool go_back();
};

// The way back of the current screen without a button's own action: the
// screen it leads to ("" when the screen has none) and whether it is direct.
struct BackWay {
    std::string to;
    bool direct = false;
};
BackWay back_way(Game& g);
// Takes the table's way back of the current screen: clears its suspension
// mark and opens the target (through the cover unless direct). False when
// the screen has no way back.
bool take_back_way(Game& g);
