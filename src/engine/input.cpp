#include "engine/input.h"

namespace eng {

void Input::pointer_move(double x, double y) {
    x_ = x;
    y_ = y;
}

void Input::button_down(Button b) {
    pend_down_[int(b)] = true;
    raw_[int(b)] = true;
}

void Input::button_up(Button b) {
    pend_up_[int(b)] = true;
    raw_[int(b)] = false;
}

void Input::key_down(Key k, bool pad) {
    last_ = pad ? InputDevice::pad : InputDevice::keys;
    kpend_down_[int(k)] = true;
    kraw_[int(k)] = true;
    if (kpend_order_.size() < 64) kpend_order_.push_back(k);
}

void Input::key_up(Key k) {
    kpend_up_[int(k)] = true;
    kraw_[int(k)] = false;
}

void Input::wheel(double n) {
    pend_wheel_ += n;
}

void Input::latch() {
    wheel_ = pend_wheel_;
    pend_wheel_ = 0;
    // A press and release inside one frame still count as both edges, so a
    // quick tap is never lost.
    // Whole tables at a time: this runs every frame, keys or not.
    pressed_ = pend_down_;
    released_ = pend_up_;
    for (int i = 0; i < nb; ++i) held_.data()[i] = raw_.data()[i] || pend_down_.data()[i];
    pend_down_ = pend_up_ = {};
    korder_.swap(kpend_order_);
    kpend_order_.clear();
    kpressed_ = kpend_down_;
    kreleased_ = kpend_up_;
    bool* kheld = kheld_.data();
    const bool *kraw = kraw_.data(), *kdown = kpend_down_.data();
    for (int i = 0; i < nk; ++i) kheld[i] = kraw[i] || kdown[i];
    kpend_down_ = kpend_up_ = {};
}

} // namespace eng
