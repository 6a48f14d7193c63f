#pragma once
// The collection's generator: lays out the cards of the current group in
// three rows, column by column, scrolls them with the pointer, turns newly
// met kinds over as they come into view, and rebuilds the grid when the
// group changes. It also draws the page's title and how many kinds are met.
#include <vector>

#include "game/game.h"

class obj_infoc;

class obj_cardsinfogen : public GameEntity {
  public:
    const char* kind() const override { return "obj_cardsinfogen"; }
    void create() override;
    void step() override;
    void draw() override;
    void timer(int i) override;
    void global_pressed() override;
    void global_released() override;
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    // Asks for the grid of the current group (`infoc`) two frames from now.
    void rebuild_soon() { set_timer(rebuild_timer, 2); }
    // Every card leaves and the cards of the current group are laid out.
    void rebuild();
    // The pointer went down on a card / came up on it: a tap opens the card
    // only when the grid has not been dragged in between.
    void press_on(const obj_infoc& c);
    bool tap_allowed(const obj_infoc& c) const;
    // The leftmost the grid may be scrolled: its last column stays in view.
    double scroll_limit() const;

    double anchor = 0;          // pointer x the grid follows
    double holding = 0;         // 1 while a press scrolls the grid
    double dragged = 0;         // how far the grid moved since the press
    double columns = 0;         // columns of the current grid
    double met = 0, listed = 0; // kinds of the group met so far, and listed

    static constexpr int rebuild_timer = 0;

  private:
    void build();
    void update_card(obj_infoc& c);
    int pressed_card_ = -1;
};
