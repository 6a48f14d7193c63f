#pragma once
// The strike of a carried sword or axe on the cards next to the hero.
#include <string_view>

class Game;

// kind "sword": 10 damage to one card; "axe": 5 damage to each of up to two.
void scr_item(Game& g, std::string_view kind);
