#pragma once
// How a card looks on the board: its back while face down; face up its face,
// picture, value bar, value and status badge. Shared by board cards and the hero.
#include <string>

#include "engine/colour.h"

class Game;

struct CardLook {
    double x = 0, y = 0;
    double xscale = 1, yscale = 1; // a negative xscale shows the face
    int picture = -1;              // the card's picture (its number)
    double frame = 0;
    double over = 0;        // hover enlargement of the picture
    double tint = 16777215; // face tint (the card's flash blend)
    double back = 16777215; // back colour (the card's `color`)
    double alpha = 1;
    bool show_picture = true;
    double cut = 0; // pixels cut off the bottom (a boss burning away)
};

// The face or the back, and the picture.
void draw_card_body(Game& g, const CardLook& c);
// The value at the card's upper left (or upper right), white with an outline.
void draw_card_value(Game& g, const CardLook& c, double value, bool right = false);
// A bar along the card's lower edge: fill share 0..1 in the look of a pool colour.
void draw_card_bar(Game& g, const CardLook& c, double share, double pool_colour, double dy = 0);
// The status badge at the card's lower right.
void draw_status_badge(Game& g, const CardLook& c, double index);
