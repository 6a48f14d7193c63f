#pragma once
// The rewards screen after a won level: the level-up choice with the
// attribute bars, the reward chests opened with keys, the key purchase and
// the button to the record of chosen rewards.
#include "game/game.h"
#include "screens/screen_look.h"

// The screen's backdrop and its keeper of time: the warning against a
// repeated attribute (timer 0), the way on after the level-up choice
// (timer 1) and the shade over the screen while a chest's cards are out.
class obj_rewards : public MenuBackdrop {
  public:
    const char* kind() const override { return "obj_rewards"; }
    void step() override;
    void timer(int i) override;
    void fields(eng::FieldSink& out) const override;

    double shade = 0; // darkness over the screen, 0 to 0.4
};

// The act's last boss was the level just won (the closing story follows).
bool last_boss_won(const GameState& s);
// Leaves the rewards screen for the map, or for the closing story after the
// act's last boss; the next visit opens afresh.
void rewards_leave(Game& g);
// True while a chest has been opened and its reward is not yet confirmed.
bool chest_choice_open(Game& g);
// The key counter is fully shown: no chest is open (the back button needs it).
bool rewards_items_shown(Game& g);
// Where the rewards screen's pieces stand.
namespace rewards_layout {
inline constexpr double bar_x = 128;                // left end of the attribute bars
inline constexpr double bar_y[3] = {262, 418, 574}; // health, shield, mana rows
inline constexpr double weapon_y = 728;             // sword and axe icons
inline constexpr double chest_y = 950;
inline constexpr double bottom_y = 1168; // key counter, key purchase, record button
inline constexpr double card_y = 880;    // the four reward cards
} // namespace rewards_layout
