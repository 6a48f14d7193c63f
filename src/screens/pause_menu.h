#pragma once
// The level's pause menu: the pause button `obj_pause` at the top right and
// the items that slide out of it while `pause` is 1 — along the top, the
// level retry `obj_retry`, the mute toggle `obj_sound` and the volume bar
// `obj_volumebar`; down the right edge, the hero's information `obj_info`
// and the way back to the map `obj_menu`.
//
// Each item starts on the pause button, invisible. While the menu is open it
// closes a tenth of the gap to its own place each frame and its alpha rises
// by 0.2 to 1; while closed it goes back to the button by a tenth and its
// alpha falls by 0.5. An item acts on a tap only when fully shown. While the
// menu is open the board takes no taps (the items lie over it). Escape opens
// and closes the menu, after closing any help message.
#include "game/game.h"

namespace pause_menu {
inline constexpr double button_x = 888, button_y = 60;
inline constexpr double retry_x = 770, sound_x = 655, volume_x = 440; // along the top
inline constexpr double info_y = 178, map_y = 296;                    // down the right edge
} // namespace pause_menu

// The base of the items: the slide in and out, the shown test and the
// one press look. On other screens (the options) an item simply stands at
// its place, fully shown.
class PauseMenuItem : public GameEntity {
  public:
    void create() override;
    void step() override;
    void entered() override;
    void left() override;
    bool hit(double px, double py) const override;
    void fields(eng::FieldSink& out) const override;

    double homex = 0, homey = 0; // its place in the open menu
    bool in_menu = false;        // created on the level, so it slides with the menu
    double radius = 46;          // round buttons: the hit circle

    // Fully shown: taps count.
    bool shown() const { return alpha >= 1 - 1e-9; }
    // Input free: no help message holds it, no cover runs, fully shown.
    bool can_tap() const;
};

// Places the pause button and its items (the level's placement calls it).
void place_pause_menu(Game& g);
// Opens or closes the menu (the pause button and Escape).
void toggle_pause(Game& g);
// The menu's openness for the backdrop: 0 closed to 1 open.
double pause_menu_alpha(Game& g);
