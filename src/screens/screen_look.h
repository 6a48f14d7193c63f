#pragma once
// The look shared by the menu-type screens: the act's backdrop colour and a
// slowly scrolling pattern of leaves, a wooden panel and the buttons' press look.
#include <string>
#include <string_view>

#include "game/game.h"

// The act's backdrop colour (act 0 green, 1 teal, 2 light green, 3 deep purple).
eng::Colour act_colour(double world);
// Fills the screen with the act's backdrop; t (frames) scrolls its first layer.
void draw_menu_backdrop(Game& g, double t);
// The backdrop entity of a menu-type screen: behind everything, never hit,
// its pattern scrolling with the frames shown; a screen adds what it draws on
// top in draw_front().
class MenuBackdrop : public GameEntity {
  public:
    void create() override { depth = 100; }
    void step() override { t += 1; }
    bool hit(double, double) const override { return false; }
    void draw() override {
        draw_menu_backdrop(game(), t);
        draw_front();
    }
    double t = 0; // frames shown

  protected:
    virtual void draw_front() {}
};

// A button grows by a tenth while the pointer is on it or presses it;
// `rest` is its scale otherwise.
inline void grow_button(eng::Entity& e, bool grown, double rest = 1) {
    e.xscale = e.yscale = (grown ? 1.1 : 1) * rest;
}
// A menu screen's title across the top: gold in the title face with a dark
// brown outline, centred at (480, y). Leaves the font, colour and alignment set.
void draw_screen_title(Game& g, double y, std::string_view text, double thickness = 3,
                       int copies = 10);
// A rounded wooden panel with a label centred in it.
void draw_panel(Game& g, double x1, double y1, double x2, double y2, eng::Colour fill,
                double alpha);
