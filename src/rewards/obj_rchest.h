#pragma once
// Reward chests: the chest sold for keys, the four flying cards that carry
// its rarity rolls to the reward cards, and the key purchase beside the key
// counter.
#include "game/game.h"

class obj_rchest : public GameEntity {
  public:
    const char* kind() const override { return "obj_rchest"; }
    void create() override;
    void step() override;
    void draw() override;
    void released() override;
    void fields(eng::FieldSink& out) const override;
    bool hit(double px, double py) const override;

    double price = 1; // keys; 2 is a gold chest
    double click = 0; // 1 once opened
    double die = 0;   // 1 hidden
    double rot = 0;   // lid tilt, 0 to -20
    double light = 0; // the light rising from an opened chest, 0 to 1
    int beams = -1;   // its light beams

    bool shown() const { return die < 0.5 && click < 0.5 && alpha >= 1 - 1e-9; }
    // Opens the chest when the keys suffice; false (with s_error) otherwise.
    bool open();
    // Brings an unopened chest back after a confirmed reward.
    void bring_back();
};

class obj_reganim : public GameEntity {
  public:
    const char* kind() const override { return "obj_reganim"; }
    void create() override;
    void step() override;
    void timer(int i) override;
    void draw() override;
    void fields(eng::FieldSink& out) const override;
    bool hit(double, double) const override { return false; }

    double pos = 1;  // 1 to 4: the reward card it carries its roll to
    double rare = 0; // its rarity roll, 0 to 100
    double prob = 1; // the chest's price (2: gold, rolls again below Rare)
    // Starts the flying card of position `pos` at (x, y).
    static obj_reganim& start(Game& g, double x, double y, double pos, double prob);
};

// The key purchase of the rewards screen: 50 coins a key.
class obj_keybuy : public GameEntity {
  public:
    const char* kind() const override { return "obj_keybuy"; }
    void create() override;
    void step() override;
    void draw() override;
    void entered() override;
    void left() override;
    void released() override;
    bool hit(double px, double py) const override;
    void fields(eng::FieldSink& out) const override;

    double price = 50;
};
