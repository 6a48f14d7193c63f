#pragma once
// Gamepads through SDL's game controller support, plugged in or out at any
// time, played as keys: the D-pad or left stick as the arrows, A as Enter,
// B as Escape, X and Y as the first two skills, the right shoulder as the
// third and the left shoulder as the items/skills toggle, Start as Escape.
#include <map>

#include "engine/input.h"

union SDL_Event;
struct _SDL_GameController;

namespace sdl {

// The key a controller button plays; false for buttons the game does not use.
bool pad_button_key(int sdl_button, eng::Key& out);
// The arrow a stick position plays on one axis (-32768..32767): -1, 0 or 1,
// with a dead zone so a resting stick plays nothing.
int stick_direction(int value);

class Gamepads {
  public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;
    // Handles one event if it is a controller's; true when it was.
    bool handle(const SDL_Event& e, eng::Input& in);

  private:
    void stick(int axis, int value, eng::Input& in);
    std::map<int, _SDL_GameController*> open_; // by joystick instance id
    int stick_x_ = 0, stick_y_ = 0;            // the left stick's arrows held now
    bool ready_ = false;
};

} // namespace sdl
