#pragma once
// The paging of the developer gallery screens: right (key, or a tap on the
// right half) turns to the next page, left to the previous one, wrapping
// round at either end.
#include "game/game.h"

class GalleryPager : public GameEntity {
  public:
    int page = 0;
    virtual int pages() const = 0;

    void step() override {
        auto& in = engine().input();
        if (in.key_pressed(eng::Key::right)) turn(1);
        if (in.key_pressed(eng::Key::left)) turn(-1);
    }
    void global_released() override { turn(engine().input().x() > 480 ? 1 : -1); }

  private:
    void turn(int by) { page = (page + by + pages()) % pages(); }
};
