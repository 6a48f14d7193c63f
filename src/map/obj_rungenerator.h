#pragma once
// The run map generator: one per map screen. On creation it reads the act's
// map back from its world file or, when there is none that can be used,
// generates a new one; 10 frames later it writes the world file. It scrolls
// the map with the pointer's vertical drag (and the mouse wheel), slides the
// map out to the left for an act change, and draws every node.
#include <array>
#include <functional>

#include "game/game.h"

class obj_clv;

class obj_rungenerator : public GameEntity {
  public:
    const char* kind() const override { return "obj_rungenerator"; }
    void create() override;
    void step() override;
    void draw() override;
    void global_pressed() override;
    void global_released() override;
    void timer(int i) override;
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    static constexpr int t_save = 0;
    // Pixels the map moves for one notch of the mouse wheel.
    static constexpr double wheel_step = 96;

    double lvnum = 0;             // number given to the last normal row
    double eventamount = 0;       // event levels that may still be placed
    std::array<double, 4> mode{}; // game mode per column 1..3
    double canmv = 0;             // the map may be dragged
    double mv = 0;                // a drag is under way
    double ym = 0, yym = 0;       // drag anchor and target
    double move = 0;              // 0 idle, 1 sliding out, 2 done
    double generated = 0;         // this map was generated (not read back)
    // Where the last press began, and whether the pointer has since travelled
    // far enough for it to be a drag: a drag that ends on a node is no tap.
    double pressy = 0, dragged = 0;
    static constexpr double drag_threshold = 24;

    // Builds a new act map of 32 nodes at the generator's position.
    void generate();
    // Scrolls the map by dy (positive moves the nodes down) as a drag would,
    // easing there, when a drag would be allowed now (the keys bring the node
    // in focus into view this way).
    void scroll_by(double dy);

  private:
    bool drag_allowed();
    void slide_out();
};

// The event rolls of one normal row: for each column of the row that has a
// node (`has`), left to right, while budget remains and the row lies below
// row 4, `pick` gives one of -2, -1, 0, 1, and a 1 spends one of the budget
// and makes that column the row's event column. A later success in the row
// replaces an earlier one. Returns the event column, 0 for none.
int roll_row_events(double& eventamount, int row, const std::array<bool, 4>& has,
                    const std::function<long long()>& pick);

// The map's world file for act `world` ("world0.ini" .. "world3.ini").
std::string world_file_name(double world);
// Writes the current act's world file from every node and the generator's
// position, replacing the whole file at once. Does nothing while the map
// slides out (the act has already changed then).
void scr_saveworld(Game& g);
// Reads the current act's world file back into nodes; false (and no node
// created) when the file is missing or cannot be used (see world_file.cpp).
bool scr_worldload(Game& g);
// Sets the current act's backdrop.
void background_changer(Game& g);
