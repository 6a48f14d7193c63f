#pragma once
// The large figures of the cinematic: the hero, a creature of the act and
// the forest's master. Each glides toward its place by a share of the gap
// every frame and fades in; the first to be fully shown lets the page's text
// show.
#include "game/game.h"

class CinematicFigure : public GameEntity {
  public:
    void step() override;
    void draw() override;
    void fields(eng::FieldSink& out) const override;
    bool hit(double, double) const override { return false; }

    // Steps aside for the story's last page: the hero to the right, the
    // creature to the left.
    void step_aside(double by) { xgo += by; }

    double xgo = 0;       // where it glides to
    double glide = 20;    // a 1/glide share of the gap each frame
    double fadein = 0.05; // alpha gained per frame
    double maxalpha = 1;  // alpha it fades in to
    double fadeout = 0;   // alpha lost per frame once shown (the beaten master)
    double shadow = 0;    // drawn as a dark grey shadow
    double faded_in = 0;  // reached its alpha once
};

class obj_herobig : public CinematicFigure {
  public:
    const char* kind() const override { return "obj_herobig"; }
    void create() override;
};

class obj_monsbig : public CinematicFigure {
  public:
    const char* kind() const override { return "obj_monsbig"; }
    void create() override;
};

class obj_bossbig : public CinematicFigure {
  public:
    const char* kind() const override { return "obj_bossbig"; }
    void create() override;
};

// The frame of spr_herobig for a hero picture name (warrior 0 .. master 5).
int hero_figure_frame(const std::string& hero);
