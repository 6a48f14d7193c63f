#pragma once
// The tutorial's hooks on the board: cards forced while it teaches, the step
// moved on by taps and by the hero coming to rest, and the pulses that point
// at what the current step talks about.
class Game;
class obj_card;
class obj_player;

// During card creation, with the card still on the deck pile.
void tutorial_force_card(Game& g, obj_card& card);
// Any release on a card next to the hero, accepted or not.
void tutorial_card_released(Game& g, obj_card& card);
// Every frame of a card: pulses on the hero's neighbours at the first steps
// of the first two phases.
void tutorial_mark_neighbours(Game& g);
// The hero is at rest on both axes.
void tutorial_hero_at_rest(Game& g, obj_player& hero);
// Removes every pulse.
void tutorial_clear(Game& g);
// Whether the hero can hold the mana its first skill costs; a hero who
// cannot is told so and the skill lesson is passed over.
bool tutorial_skill_within_reach(Game& g);
