#pragma once
// The cinematic controller: tells the opening story before the first run and
// a closing story after the final boss of each act, page by page, over the
// act's layered scenery. It moves the backdrop layers, creates the figures
// of each page and turns pages when the player taps once a page's text shows.
#include <array>
#include <string>
#include <vector>

#include "game/game.h"

// Which story the cinematic screen tells now: "opening", or "act1" .. "act4"
// for the closing story of the act just finished.
std::string cinematic_story(const GameState& s);
// Pages of a story: four after the final act, five otherwise.
int cinematic_pages(const std::string& story);
// The act whose scenery a story is told over: the opening's first act, the
// act that comes next after a closing story (the last act after the last).
int cinematic_act(const std::string& story);

class obj_cinematics : public GameEntity {
  public:
    const char* kind() const override { return "obj_cinematics"; }
    void create() override;
    void step() override;
    void draw() override;
    void timer(int i) override;
    void global_released() override;
    void screen_end() override;
    void fields(eng::FieldSink& out) const override;
    bool hit(double, double) const override { return false; }

    // Starts the story (phase 2) once the opening's zoom is over.
    void begin_story();
    // Marks the page's text as shown (a figure that finished fading in does too).
    void show_text() { textshown = 1; }

    double phase = 0;     // 0 title, 1 zoom with leaves, 2 story
    double page = 0;      // current page, from 0
    double textshown = 0; // the page's text is shown and a tap turns the page
    double textalpha = 0;
    double slide = 0;  // the story's layers ease apart by this
    double ending = 0; // the last page was turned; the cover is on its way
    double layer2target = 1;
    std::string story;
    int pages = 5;
    int act = 0;

  private:
    void turn_page();
    void page_figures();
    double base_scale(int layer) const;
    double zoom4 = 1, zoom2 = 1;     // the zooming layers' scales, 1 = the canvas's size
    std::array<double, 6> scroll_{}; // how far each layer has scrolled left
    std::vector<std::string> texts_en_, texts_es_;
};
