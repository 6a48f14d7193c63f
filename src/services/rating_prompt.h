#pragma once
// The rating prompt: asked once on the map (by the achievements button)
// after the second level, when the player has not answered it yet and the
// device is online. Yes opens the game's page and never asks again; No asks
// again after the next start.
#include "game/game.h"

void ask_rating(Game& g);
