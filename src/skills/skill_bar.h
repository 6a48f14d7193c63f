#pragma once
// The level screen's bottom bar: the three skill buttons, the three item
// slots, the ITEMS/SKILLS toggle, the page arrow and the two reserve-hero slots.
class Game;

// Places the bar's entities while the level screen is being placed.
void place_skill_bar(Game& g);
