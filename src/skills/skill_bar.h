#pragma once
// The level screen's bottom bar: the three skill buttons, the three item
// slots, the ITEMS/SKILLS toggle, the page arrow and the two reserve-hero slots.
#include <string>

class Game;

// Places the bar's entities while the level screen is being placed.
void place_skill_bar(Game& g);

// Moves v a sixth of the way to target, landing on it once within a pixel:
// how the bar's buttons and slots slide into place.
void ease_to(double& v, double target);

// A label of the bar (a cost, a count, the toggle's word): white button
// letters with a dark outline, centred on (x, y), in the current alpha.
void draw_bar_label(Game& g, double x, double y, const std::string& text, double xscale,
                    double yscale, double angle = 0);
