#pragma once
// One-time help messages: a speech bubble with a short hint and a close
// button. Each text is shown at most once per profile; the first request
// records it in `helpms.ini` (section `msj`, the English text as the key,
// byte for byte with its `#` line breaks and trailing spaces), and later
// requests for the same text do nothing, even after a restart.
//
// Use (x, y are where the bubble points; see obj_helpmsj.h for the layout):
//   help_msj(g, x, y + 64, 1, 0, 0, 0, "Items can be used at any time game",
//            "Los items pueden ser usados#en cualquier momento partida");
//   help_msj(g, 480, 570, 0, 0, 0, 1, en, es); // dark: holds all input until closed
#include <string>

#include "game/game.h"

// tail: 1 draws the bubble's pointer tail; side: -1, 0 or 1 (the bubble sits
// to the right of, on, or to the left of the point); flipped: 1 the bubble
// opens upward; dark: 1 darkens the screen and holds all input until closed.
// The record is written even when messages are switched off (`showmsj` 0),
// so a message refused then is never shown later.
void help_msj(Game& g, double x, double y, double tail, double side, double flipped, double dark,
              const std::string& en, const std::string& es);

// Whether the message with this English text has been requested in this profile.
bool help_msj_seen(Game& g, const std::string& en);

// Whether any help message is up (growing, open or closing).
bool help_msj_open(Game& g);
// Closes every open help message (Escape does this before anything else).
// Returns whether there was one to close.
bool help_msj_close_all(Game& g);
// Whether the input is held: a dark message is up, or the pointer's 6 x 6 px
// square below and right of (px, py) overlaps a message or its close button.
bool help_msj_holds_input(Game& g, double px, double py);
