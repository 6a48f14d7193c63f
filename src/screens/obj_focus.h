#pragma once
// Playing without a mouse. One entity for the whole game turns keys and
// gamepad buttons into what the pointer would do:
// - on every screen a focus ring moves between the screen's buttons and
//   nodes with the arrows, and Enter presses the one in focus (a click on it);
// - on the level the arrows (W A S D too; only those in developer mode, whose
//   arrows are the developer keys) step onto the neighbouring card as a
//   click on it does, 1 2 3 press the bar's first three buttons, Tab the
//   items/skills toggle; with a skill armed the arrows pick among its targets
//   and Enter uses it; I inspects the hero, or with the arrows any card.
// The ring shows only while the keys or a pad were used last. F changes the
// game speed of the level and the map (1, 1.5, 2 times).
#include <set>
#include <string>
#include <vector>

#include "game/game.h"
#include "screens/focus_rules.h"

class obj_focus : public GameEntity {
  public:
    const char* kind() const override { return "obj_focus"; }
    void create() override;
    void step() override;
    void draw() override {}
    void draw_overlay() override;
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    // The places that can take focus on the current screen now.
    std::vector<FocusPlace> places() const;
    // Presses at (x, y) as a click does: down now, up on the next frame; held
    // for `frames` frames instead when asked (a long press).
    void click(double x, double y, int frames = 1);
    // The kind of the entity the ring stands on ("obj_dialog" for a dialog's
    // button); empty while it stands on nothing that is there and shown.
    std::string focus_kind() const;

    int focus = -1; // id of the entity in focus, -1 none
    double ringx = 0, ringy = 0, ringw = 0, ringh = 0;
    double inspecting = 0; // on the level: the ring picks a card to inspect
    double t = 0;
    double speedshown = 0; // frames the new game speed stays written

  private:
    void cycle_speed(Game& g);
    void menu_keys(bool woke);
    void level_keys();
    bool visible_ring() const;
    void place_ring(const FocusPlace& p);
    // Puts the ring on the place a player would expect when it stands on
    // nothing: near where it was, on the screen's first choice, or mid-screen.
    void land(const std::vector<FocusPlace>& ps);
    // Scrolls a map or a collection so the place in focus is on screen.
    void bring_into_view();
    // Moves (px, py) to a point of the button in focus that no plain hint
    // covers; false when hints cover all of it.
    bool uncovered_point(double& px, double& py) const;
    // What the menu keys work on now: the screen, an open dialog, or a dark
    // help message holding everything but its close mark.
    int layer() const;
    int release_in_ = 0;
    std::string room_;
    bool awake_ = false;  // the ring was shown since the pointer was last used
    bool lost_ = false;   // what the ring stood on went away: land near it
    bool chosen_ = false; // the ring was moved, or stands on the screen's first choice
    int layer_ = 0;       // layer() when the ring was last placed
    int resume_ = -1;     // the screen's focus while a dialog or dark message is open
    std::string lost_kind_seen_, lost_kind_; // the kind in focus; the kind that went away
    std::set<int> takers_;                   // the shown buttons of keyboard.ini's `takes` kinds
};

// The game speed after `speed` when F is pressed: 1, 1.5, 2, then 1 again.
double next_game_speed(double speed);
// Makes the one focus entity (at start-up, with the music controller).
obj_focus& ensure_focus(Game& g);
