#pragma once
// Where the focus ring goes when an arrow is pressed: among the places that
// can take focus, the nearest one lying in the arrow's direction, sideways
// distance counting four times (a place straight ahead beats a nearer one
// off to the side).
#include <vector>

struct FocusPlace {
    int id = -1;
    double x = 0, y = 0; // where a press lands
    double w = 0, h = 0; // the ring's size
};

// The index of the place to go to from `from` for an arrow (dx, dy) of -1, 0
// or 1; -1 when nothing lies that way.
int focus_step(const std::vector<FocusPlace>& places, const FocusPlace& from, int dx, int dy);
