#pragma once
// Where skills and items meet the rest of the level: the mana bar, floating
// numbers, the one-shot effects, attention pulses, help messages and the
// outside services. Kept in one place so the skill code reads as game rules.
#include <string>
#include <string_view>

#include "engine/colour.h"

class Game;
namespace eng {
class Entity;
}

// The mana bar's pending change (`add`); 0 when no mana bar exists.
double manabar_pending(Game& g);
// Adds n (negative: spends) to the mana bar's pending change; without a mana
// bar the change goes straight to `mana`.
void manabar_add(Game& g, double n);

// A floating number over target: sign +1 heal, -1 damage.
void show_number(Game& g, eng::Entity& target, int sign, double amount);
// Creates the named effect kind ("obj_vfx_sword1", ...) at (x, y); null when
// the kind is unknown. The effect plays its own sound.
eng::Entity* spawn_effect(Game& g, std::string_view kind, double x, double y);
// The healing flash on the hero.
void hero_heal_flash(Game& g);
// Every mana orb in flight bursts and credits its mana now.
void orbs_burst(Game& g);
// Spell circle on the hero with the given picture and tint.
void spell_circle(Game& g, double x, double y, std::string_view picture, eng::Colour tint);
// The skill circle around an armed button, unless one is already shown.
void skill_circle(Game& g, double x, double y);
// Attention pulses and the tutorial's pointer picture.
void attention_pulse(Game& g, eng::Entity& on, eng::Colour colour);
void clear_pulses(Game& g);
void tutorial_pointer(Game& g, double x, double y);
void remove_tutorial_pointer(Game& g);
// The slot flash over an item slot.
void item_flash(Game& g, double x, double y, eng::Colour tint);
// The pointer's flash (a hero swapped in).
void pointer_flash(Game& g);
// A one-time help message opening upward from (x, y), leaning left.
void help_message(Game& g, const std::string& en, const std::string& es, double x, double y);

// Outside services.
void report_resource(Game& g, int flow, std::string_view currency, double amount,
                     std::string_view item_type, std::string_view item_id);
void achievement_add(Game& g, int number, double by);
