#pragma once
// The hero's skills: arming one (immediate skills act at once), marking the
// cards it may be used on, and using it on a tapped card.
#include "engine/colour.h"

class Game;
class obj_card;

// The resting tint of a card that the armed skill may be used on.
constexpr eng::Colour skill_mark_colour = eng::c_green;

// Arms the skill in `skill` for the hero on the board, with its button's cost:
// an immediate skill acts, spends its mana and disarms; a targeted skill marks
// its targets and stays armed.
void card_skills_direct(Game& g, double cost);
// Marks target cards. kind 1: creatures and bosses; kind 2: swords and axes;
// any other kind: every card. adjacent 1: only cards next to the hero.
void card_skill_target(Game& g, int adjacent, int kind);
// The board's tap on a marked card while a skill is armed: unmarks the board,
// then uses the armed skill on self with the given cost.
void card_skills_click(Game& g, obj_card& self, double cost);

// Whether the skill in that position of the hero on the board has something to
// act on now (an immediate skill always has).
bool skill_has_target(Game& g, int pos);
// Whether the hero's skill at pos takes a weapon card (the master's first).
bool skill_takes_weapon(Game& g, int pos);

// Marking and unmarking one card (its tint fades to green or back to white).
void skill_mark(obj_card& c);
void skill_unmark(obj_card& c);
bool skill_marked(const obj_card& c);
// Unmarks every marked card (a cancelled skill).
void skill_unmark_all(Game& g);
