/*
 * Forwards requests from skill and item code to the mana bar, effects, messages and services, so
 * callers need neither the concrete types nor their argument lists. Many functions are a single
 * call; the effect functions look up, create or destroy entities in the game. Mana is changed
 * directly here just when no mana bar exists.
 */
#include "skills/skill_links.h"

#include <functional>
#include <map>

#include "fx/obj_vfx_pointer.h"
#include "fx/pickups.h"
#include "fx/vfx_clickme.h"
#include "fx/vfx_lasting.h"
#include "fx/vfx_oneshot.h"
#include "game/game.h"
#include "level/obj_manabar.h"
#include "level/obj_player.h"
#include "screens/help_msj.h"
#include "screens/obj_cursor.h"
#include "services/services.h"

double manabar_pending(Game& g) {
    auto* bar = g.first<obj_manabar>();
    return bar ? bar->add : 0;
}

// With a bar, mana_add takes the change. Without one it lands at once and stops at 0: mana 5 with
// n -15 gives 0, not -10.
void manabar_add(Game& g, double n) {
    if (g.exists<obj_manabar>())
        mana_add(g, n);
    else
        g.gs.mana = std::max(0.0, g.gs.mana + n);
}

void show_number(Game& g, eng::Entity& target, int sign, double amount) {
    sfx_number(g, target, sign, amount);
}
void hero_heal_flash(Game& g) {
    heal_flash(g);
}
void orbs_burst(Game& g) {
    mana_orbs_burst(g);
}

namespace {
using Maker = std::function<eng::Entity&(Game&, double, double)>;
// Wraps create<T> so that the different effect types share the one Maker signature and can be
// picked by name at run time.
template <class T> Maker maker() {
    return [](Game& g, double x, double y) -> eng::Entity& { return g.create<T>(x, y); };
}
// Built on the first call and kept for the rest of the program. std::less<> lets find() take a
// string_view without building a string. A new effect needs an entry here before spawn_effect can
// create it.
const std::map<std::string, Maker, std::less<>>& effect_makers() {
    static const std::map<std::string, Maker, std::less<>> m = {
        {"obj_vfx_sword", maker<obj_vfx_sword>()},
        {"obj_vfx_sword1", maker<obj_vfx_sword1>()},
        {"obj_vfx_sword2", maker<obj_vfx_sword2>()},
        {"obj_vfx_sword3", maker<obj_vfx_sword3>()},
        {"obj_vfx_assas", maker<obj_vfx_assas>()},
        {"obj_vfx_arrowmid", maker<obj_vfx_arrowmid>()},
        {"obj_vfx_arrowbig", maker<obj_vfx_arrowbig>()},
        {"obj_vfx_arrowrain", maker<obj_vfx_arrowrain>()},
        {"obj_vfx_hitline", maker<obj_vfx_hitline>()},
        {"obj_vfx_change", maker<obj_vfx_change>()},
        {"obj_vfx_dust", maker<obj_vfx_dust>()},
        {"obj_vfx_greenhit", maker<obj_vfx_greenhit>()},
        {"obj_vfx_manaexp", maker<obj_vfx_manaexp>()},
        {"obj_vfx_shield", maker<obj_vfx_shield>()},
        {"obj_vfx_lunge", maker<obj_vfx_lunge>()},
        {"obj_vfx_circleboss", maker<obj_vfx_circleboss>()},
        {"obj_vfx_itemanim", maker<obj_vfx_itemanim>()},
    };
    return m;
}
} // namespace

eng::Entity* spawn_effect(Game& g, std::string_view kind, double x, double y) {
    auto& m = effect_makers();
    auto it = m.find(kind);
    return it == m.end() ? nullptr : &it->second(g, x, y);
}

void spell_circle(Game& g, double x, double y, std::string_view picture, eng::Colour tint) {
    auto& c = g.create<obj_vfx_circleboss>(x, y);
    int pic = g.pictures().number(picture);
    // An unknown picture leaves the one the effect was created with.
    if (pic >= 0) c.picture = pic;
    c.tint = tint;
}

void skill_circle(Game& g, double x, double y) {
    if (!g.exists<obj_vfx_skillcircle>()) g.create<obj_vfx_skillcircle>(x, y);
}

void attention_pulse(Game& g, eng::Entity& on, eng::Colour colour) {
    vfx_clickme(g, &on, on.x, on.y, -1, -1, colour, 1, 1, -1);
}

void clear_pulses(Game& g) {
    for (auto* p : g.all<obj_vfx_clickme>()) p->destroy();
}

void tutorial_pointer(Game& g, double x, double y) {
    // The hand on the skill button: in front of the skill bar (behind it, the
    // button hid all but its wrist), its fingertip on the button's upper edge.
    obj_vfx_pointer& p = show_pointer(g, x, y - 40);
    // The bar's buttons and slots use depth -1200, and a lower depth comes in front.
    p.depth = -1300;
}
void remove_tutorial_pointer(Game& g) {
    remove_pointers(g);
}

void item_flash(Game& g, double x, double y, eng::Colour tint) {
    g.create<obj_vfx_itemanim>(x, y).tint = tint;
}

void pointer_flash(Game& g) {
    pointer_white_flash(g);
}
void help_message(Game& g, const std::string& en, const std::string& es, double x, double y) {
    help_msj(g, x, y, 1, 1, 1, 0, en, es);
}

void report_resource(Game& g, int flow, std::string_view currency, double amount,
                     std::string_view item_type, std::string_view item_id) {
    // Flow 1 is sent as a source and any other value as a sink; obj_items passes 2 for a used
    // item.
    analytics_resource(g, flow == 1 ? "source" : "sink", std::string(currency), amount,
                       std::string(item_type), std::string(item_id));
}

void achievement_add(Game& g, int number, double by) {
    achievement_increment(g, number, by);
}
