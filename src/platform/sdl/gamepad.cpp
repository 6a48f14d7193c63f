/*
 * Turns SDL controller events into key presses and releases on eng::Input. Events arrive through
 * handle(), which opens and closes pads as they come and go, maps buttons with pad_button_key and
 * passes the left stick to stick(). The stick's held arrows are remembered once for all pads
 * together, so that a stream of axis events becomes single presses and releases.
 */
#include "platform/sdl/gamepad.h"

#include <SDL.h>

namespace sdl {

// Leaves `out` untouched when it returns false, so the caller must check before using the key.
bool pad_button_key(int b, eng::Key& out) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        out = eng::Key::left;
        return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        out = eng::Key::right;
        return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        out = eng::Key::up;
        return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        out = eng::Key::down;
        return true;
    case SDL_CONTROLLER_BUTTON_A:
        out = eng::Key::enter;
        return true;
    case SDL_CONTROLLER_BUTTON_B:
        out = eng::Key::escape;
        return true;
    case SDL_CONTROLLER_BUTTON_START:
        out = eng::Key::escape;
        return true;
    case SDL_CONTROLLER_BUTTON_X:
        out = eng::Key::k1;
        return true;
    case SDL_CONTROLLER_BUTTON_Y:
        out = eng::Key::k2;
        return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        out = eng::Key::k3;
        return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        out = eng::Key::tab;
        return true;
    case SDL_CONTROLLER_BUTTON_BACK:
        out = eng::Key::i;
        return true;
    default:
        return false;
    }
}

// The limits themselves count as pushed: 16000 gives 1, 15999 gives 0.
int stick_direction(int value) {
    constexpr int dead = 16000; // about half way
    return value <= -dead ? -1 : value >= dead ? 1 : 0;
}

Gamepads::Gamepads() {
    // Controllers are optional: without the subsystem the game plays on without them.
    ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

// Pads are closed before their subsystem goes. SDL counts subsystem starts, so only a start that
// worked is undone.
Gamepads::~Gamepads() {
    for (auto& [id, c] : open_) SDL_GameControllerClose(c);
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Acts only when the direction changes. A jump from left to right in one event releases left
// before it presses right. Any axis other than LEFTX is taken as the vertical one, so handle()
// filters the axes first.
void Gamepads::stick(int axis, int value, eng::Input& in) {
    int d = stick_direction(value);
    int& held = axis == SDL_CONTROLLER_AXIS_LEFTX ? stick_x_ : stick_y_;
    if (d == held) return;
    eng::Key neg = axis == SDL_CONTROLLER_AXIS_LEFTX ? eng::Key::left : eng::Key::up;
    eng::Key pos = axis == SDL_CONTROLLER_AXIS_LEFTX ? eng::Key::right : eng::Key::down;
    if (held < 0) in.key_up(neg);
    if (held > 0) in.key_up(pos);
    if (d < 0) in.key_down(neg, true);
    if (d > 0) in.key_down(pos, true);
    held = d;
}

bool Gamepads::handle(const SDL_Event& e, eng::Input& in) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device `which` is a device index, while a removed one carries the instance
        // id; open_ is keyed by the id so that removal can find it.
        if (SDL_IsGameController(e.cdevice.which)) {
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                // SDL counts the opens of a pad, so closing here only gives back the extra one and
                // the stored handle stays good.
                if (open_.count(id))
                    SDL_GameControllerClose(c);
                else
                    open_[id] = c;
            }
        }
        return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
        auto it = open_.find(e.cdevice.which);
        if (it != open_.end()) {
            SDL_GameControllerClose(it->second);
            open_.erase(it);
        }
        // A pad pulled out mid-press must not leave an arrow held.
        stick(SDL_CONTROLLER_AXIS_LEFTX, 0, in);
        stick(SDL_CONTROLLER_AXIS_LEFTY, 0, in);
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        eng::Key k;
        // A button without a key is still a controller's event, hence true.
        if (!pad_button_key(e.cbutton.button, k)) return true;
        if (e.type == SDL_CONTROLLERBUTTONDOWN)
            in.key_down(k, true);
        else
            in.key_up(k);
        return true;
    }
    case SDL_CONTROLLERAXISMOTION:
        // The right stick and the triggers play nothing but are reported as handled.
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            stick(e.caxis.axis, e.caxis.value, in);
        return true;
    default:
        return false;
    }
}

} // namespace sdl
