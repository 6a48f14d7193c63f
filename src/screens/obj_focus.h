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

    int focus = -1; // id of the entity in focus, -1 none
    double ringx = 0, ringy = 0, ringw = 0, ringh = 0;
    double inspecting = 0; // on the level: the ring picks a card to inspect
    double t = 0;
    double speedshown = 0; // frames the new game speed stays written

  private:
    void cycle_speed(Game& g);
    void menu_keys();
    void level_keys();
    bool visible_ring() const;
    void place_ring(const FocusPlace& p);
    int release_in_ = 0;
    std::string room_;
};

// The game speed after `speed` when F is pressed: 1, 1.5, 2, then 1 again.
double next_game_speed(double speed);
// Makes the one focus entity (at start-up, with the music controller).
obj_focus& ensure_focus(Game& g);
