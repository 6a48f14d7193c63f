#pragma once
// The look shared by the menu-type screens: the act's backdrop colour and a
// slowly scrolling pattern of leaves, and a plain labelled button.
#include <string>

#include "game/game.h"

// The act's backdrop colour (act 0 green, 1 teal, 2 light green, 3 deep purple).
eng::Colour act_colour(double world);
// Fills the screen with the act's backdrop; t (frames) scrolls its first layer.
void draw_menu_backdrop(Game& g, double t);
// A rounded wooden panel with a label centred in it.
void draw_panel(Game& g, double x1, double y1, double x2, double y2, eng::Colour fill, double alpha);
