#pragma once
// A coin paid out: it leaves the coin counter and arcs onto what was bought,
// where it bursts into a few sparks. Only a look: the price has already been
// taken from the purse when it starts.
#include "game/game.h"

class obj_vfx_spend : public GameEntity {
  public:
    const char* kind() const override { return "obj_vfx_spend"; }
    void create() override;
    void step() override;
    void draw() override;
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    double tx = 480, ty = 640; // where it lands
    double wait = 0;           // frames before it leaves the counter
    double t = 0;              // flight progress, 0 to 1
    double lift = 160;         // height of the arc above the straight line
    double sx = 0, sy = 0;     // where it left from
    bool first = true;         // the first coin of a purchase rings
};

// The purchase's coins: up to a dozen coins, one every two frames, from the
// counter to (x, y), and the price falling from the counter ("- 45").
void spend_coins(Game& g, double x, double y, double price);
