#pragma once
// The words of a text that names the mouse or a touch, for the device the
// player used last: the keyboard's or the gamepad's wording from
// data/devicewords.ini when there is one, else the text as given (in the
// current language).
#include <string>

#include "game/game.h"

std::string device_words(Game& g, const std::string& en, const std::string& es);
