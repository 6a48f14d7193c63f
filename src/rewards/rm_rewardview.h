#pragma once
// The reward view: the chest rewards confirmed in this run, one rarity at a
// time, as stacks of cards read from rewards.ini. It changes nothing.
#include <string>
#include <vector>

#include "game/game.h"

class obj_regview : public GameEntity {
  public:
    const char* kind() const override { return "obj_regview"; }
    void create() override;
    void step() override;
    void draw() override;
    void draw_overlay() override;
    void global_pressed() override;
    void fields(eng::FieldSink& out) const override;
    bool hit(double, double) const override { return false; }

    double type = 1; // rarity shown, 1 to 4
    std::string cap; // its title
    double col = 16777215;
    double imgc = 8;           // rows: reward codes of the rarity
    std::vector<double> cuant; // confirmed copies per row
    double yy = 0, ym = 0;     // scroll and drag anchor
    double xx = 1;             // slide of the stacks, -1 to 1
    double cicle = 1;          // 1 idle, 2 sliding out left, 3 sliding out right
    bool reload_due = false;

    // Shows rarity `type`: title, colour, rows and counts; back to the top.
    void reload();
    // The arrows: +1 next, -1 previous.
    void change(int dir);
    // Scrolls the list by n rows (keys: up and down), never above its top
    // nor past its last row.
    void scroll_rows(int n);
};

class obj_regviewchanger : public GameEntity {
  public:
    const char* kind() const override { return "obj_regviewchanger"; }
    void create() override;
    void draw() override {}
    void draw_overlay() override;
    void entered() override;
    void left() override;
    void released() override;
    void fields(eng::FieldSink& out) const override;
    bool hit(double px, double py) const override;

    double mirrored = 0; // 1 the previous arrow, 0 the next arrow
};
