#pragma once
// A level node of the run map. The generator creates it, new (its links to
// the row above are decided 4 frames later) or loaded from the act's world
// file (its reachability is worked out 3 frames later). A tap on an enterable
// node sets the level up and opens the level-info panel; the panel's start
// button confirms it, and the node fades the screen into the level (or the
// event) and removes itself. The generator draws every node.
#include "game/game.h"

class obj_clv : public GameEntity {
  public:
    const char* kind() const override { return "obj_clv"; }
    void create() override;
    void step() override;
    void draw() override {} // drawn by the generator (draw_node)
    void pressed() override;
    void released() override;
    void global_released() override;
    void timer(int i) override;
    bool hit(double px, double py) const override;
    void fields(eng::FieldSink& out) const override;

    // Timers.
    static constexpr int t_links = 0, t_reach = 1, t_confirm = 2;

    // Map fields.
    double place = 0;                    // column 1, 2 or 3
    double cuant = 0;                    // nodes in the node's row
    double center = 0;                   // the row has a centre node
    double number = 0;                   // 1..14 normal rows, 15 bonus, 16 boss
    double placen = 0;                   // row of a bonus or boss node, else 0
    double mode = 2;                     // game mode of the column
    double events = 0;                   // an event level
    double ob1 = -1, ob2 = -1, ob3 = -1; // previous row's nodes by column, -1 none
    double d1 = 0, d2 = 0, d3 = 0;       // linked to that column of the previous row
    double px = 0, py = 0, px2 = 0, py2 = 0, px3 = 0, py3 = 0; // far ends of the links
    double mark = 0; // a node of the next row has linked here (while links are decided)

    // State.
    double canclick = 0; // reachable
    double clickme = 0;  // the node confirmed last on this map
    double lvpass = 0;   // its level is won (worked out after loading)
    double able = 0;     // a tap found it enterable
    double shadcol = eng::c_white;
    double ca1 = eng::c_silver, cb1 = eng::c_dkgrey;
    double ca2 = eng::c_grey, cb2 = eng::c_dkgrey, ca3 = eng::c_grey, cb3 = eng::c_dkgrey;
    double colcuant = 0, ciclecol = 1; // link pulse phase and direction
    double col1 = eng::c_white, col2 = eng::c_white, colamount = 1;
    double xs = 1.1;   // scale of the number picture
    double scap = 0;   // fade into the level, 0..1
    double canmv = 0;  // input allowed
    double move = 0;   // sliding out for an act change
    double loaded = 0; // created from the world file

    // Far end of link k (1..3).
    double& far_x(int k) { return k == 1 ? px : k == 2 ? px2 : px3; }
    double& far_y(int k) { return k == 1 ? py : k == 2 ? py2 : py3; }
    double& link(int k) { return k == 1 ? d1 : k == 2 ? d2 : d3; }
    double& prev(int k) { return k == 1 ? ob1 : k == 2 ? ob2 : ob3; }
    double& near_colour(int k) { return k == 1 ? ca1 : k == 2 ? ca2 : ca3; }
    double& far_colour(int k) { return k == 1 ? cb1 : k == 2 ? cb2 : cb3; }

    // Moves the node and its link far ends down by dy (the map's scroll).
    void scroll(double dy);
    // Decides the links to the row above (a new map's nodes, in creation order).
    void decide_links();
    // After loading: raises `canclick` after a won predecessor and colours the path.
    void reachability();
    // A tap: the enterable test, then the level setup and the panel.
    void tap();
    // The panel's start button: the confirmation.
    void confirm();
    // Whether the node may be chosen now (reachable and its level enterable).
    bool choosable() const;
    // Draws the node's links (first pass) or the node itself (second pass).
    void draw_links();
    void draw_node();
    // The pulse of the links and choosable nodes, advanced once a frame.
    void pulse();

  private:
    bool input_open() const;
    void setup_level();
    double scale = 1.1; // the node's picture scale (1.2 while pressed)
};

// Whether the level-info panel is open on the map.
bool level_panel_open(Game& g);
// Whether a confirmed node is fading the screen into its level.
bool level_being_entered(Game& g);
