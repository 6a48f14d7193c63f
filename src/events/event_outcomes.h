#pragma once
// What the six run events do: which choices succeed for a roll, and what
// each outcome changes for the coming board (or the purse, the mana jars, a
// shop visit). Pure rules on the Game state, so every outcome is tested alone.
#include <string>

#include "state/game_state.h"

enum EventKind { ev_rat, ev_potion, ev_amulet, ev_chest, ev_box, ev_merchant, event_kinds };

// The section of data/events.ini that holds a kind's texts.
const char* event_section(int kind);
// A risky choice succeeds when the roll (a whole 0 to 100) is below 60 for
// the low-risk choice (1) and below 35 for the high-risk one (2).
bool event_success(int choice, long long roll);
// The key of a choice's texts in data/events.ini: "c2", "c1_win", ...
std::string choice_key(int choice, const char* suffix);
// Applies the outcome of choice 1 or 2 of an event kind.
void apply_event_outcome(GameState& s, int kind, int choice, bool success);
