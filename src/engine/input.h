#pragma once
// Pointer and keys as the entities see them in one frame. The platform (or
// the headless driver) feeds events; the engine latches them once per frame
// so every entity sees the same edges.
#include <array>
#include <vector>

namespace eng {

enum class Key {
    left,
    right,
    up,
    down,
    space,
    r,
    y,
    u,
    i,
    o,
    escape,
    f11,
    w,
    a,
    s,
    d,
    tab,
    enter,
    k1,
    k2,
    k3,
    f,
    // The other digits and the delete key, for typing a seed.
    k0,
    k4,
    k5,
    k6,
    k7,
    k8,
    k9,
    backspace,
    count
};
// What the player touched last: the mouse (or a touch), the keyboard, a gamepad.
enum class InputDevice { pointer, keys, pad };
enum class Button { primary, secondary, count };

class Input {
  public:
    // Events, in canvas coordinates.
    void pointer_move(double x, double y);
    void button_down(Button b);
    void button_up(Button b);
    // Keys from a gamepad come as keys too, marked as the pad's.
    void key_down(Key k, bool pad = false);
    void key_up(Key k);
    // The player moved or pressed the real pointer (not a press the game makes for a key).
    void player_pointer() { last_ = InputDevice::pointer; }
    InputDevice last_device() const { return last_; }
    // The mouse wheel turned by n notches (positive away from the player).
    void wheel(double n);

    // Turns the events since the last frame into this frame's edges.
    void latch();

    double x() const { return x_; }
    double y() const { return y_; }
    bool held(Button b = Button::primary) const { return held_[int(b)]; }
    bool pressed(Button b = Button::primary) const { return pressed_[int(b)]; }
    bool released(Button b = Button::primary) const { return released_[int(b)]; }
    bool key_held(Key k) const { return kheld_[int(k)]; }
    bool key_pressed(Key k) const { return kpressed_[int(k)]; }
    bool key_released(Key k) const { return kreleased_[int(k)]; }
    // The keys pressed since the last frame in the order they came (a key
    // pressed twice is there twice): typing keeps its order however many
    // presses fall into one frame.
    const std::vector<Key>& keys_in_order() const { return korder_; }
    // Wheel notches turned since the last frame.
    double wheel_turned() const { return wheel_; }

  private:
    static constexpr int nb = int(Button::count), nk = int(Key::count);
    double x_ = -1000, y_ = -1000;
    InputDevice last_ = InputDevice::pointer;
    double wheel_ = 0, pend_wheel_ = 0;
    std::array<bool, nb> held_{}, pressed_{}, released_{}, pend_down_{}, pend_up_{}, raw_{};
    std::array<bool, nk> kheld_{}, kpressed_{}, kreleased_{}, kpend_down_{}, kpend_up_{}, kraw_{};
    std::vector<Key> korder_, kpend_order_;
};

} // namespace eng
