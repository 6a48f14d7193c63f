#include "skills/skill_links.h"

#include "game/game.h"
#include "services/services.h"

double manabar_pending(Game&) { return 0; }
void manabar_add(Game& g, double n) { g.gs.mana = std::max(0.0, g.gs.mana + n); }
void show_number(Game&, eng::Entity&, int, double) {}
eng::Entity* spawn_effect(Game&, std::string_view, double, double) { return nullptr; }
void spell_circle(Game&, double, double, std::string_view, eng::Colour) {}
void heal_flash(Game&) {}
void burst_mana_orbs(Game&) {}
void skill_circle(Game&, double, double) {}
void attention_pulse(Game&, eng::Entity&, eng::Colour) {}
void clear_pulses(Game&) {}
void tutorial_pointer(Game&, double, double) {}
void remove_tutorial_pointer(Game&) {}
void item_flash(Game&, double, double, eng::Colour) {}
void pointer_flash(Game&) {}
void help_message(Game&, const std::string&, const std::string&, double, double) {}
void report_resource(Game& g, int flow, std::string_view currency, double amount,
                     std::string_view item_type, std::string_view item_id) {
    analytics_resource(g, flow == 1 ? "source" : "sink", std::string(currency), amount,
                       std::string(item_type), std::string(item_id));
}
void achievement_add(Game& g, int number, double by) { achievement_increment(g, number, by); }
