#include "level/level_tutorial.h"

#include <cmath>

#include "cards/card_data.h"
#include "fx/pickups.h"
#include "fx/vfx_clickme.h"
#include "fx/vfx_oneshot.h"
#include "level/board.h"
#include "level/level_services.h"
#include "level/obj_card.h"
#include "level/obj_cardsleft.h"
#include "level/obj_leftcap.h"
#include "level/obj_manacap.h"
#include "level/obj_player.h"

namespace {

int pic(Game& g, const char* name) { return g.pictures().number(name); }

// Pulses grow from behind what they point at: the board is drawn at depth 0,
// the counters at -10 and in front.
constexpr double behind_board = 1, behind_counters = -9;

void pulse(Game& g, double x, double y, const char* picture, double colour, double scale = 1,
           double depth = behind_counters) {
    vfx_clickme(g, nullptr, x, y, pic(g, picture), 0, colour, scale, scale, depth);
}

bool pulse_at(Game& g, double x, double y) {
    for (obj_vfx_clickme* p : g.all<obj_vfx_clickme>())
        if (std::fabs(p->x - x) < 1 && std::fabs(p->y - y) < 1) return true;
    return false;
}

void pulse_on_quota(Game& g, double colour) {
    if (obj_leftcap* c = g.first<obj_leftcap>()) pulse(g, c->x, c->y - 14, "spr_leftcap", colour);
}

void pulse_on_pile(Game& g) {
    if (obj_cardsleft* p = g.first<obj_cardsleft>()) pulse(g, p->x, p->y, "spr_cardback", 16777215, 0.5);
}

void heal_fully(Game& g) {
    g.gs.life = g.gs.maxlife;
    g.audio().play("s_potion", false, 1, 1);
    heal_flash(g);
}

} // namespace

void tutorial_clear(Game& g) {
    for (obj_vfx_clickme* p : g.all<obj_vfx_clickme>()) p->destroy();
}

void tutorial_force_card(Game& g, obj_card& c) {
    GameState& s = g.gs;
    obj_player* h = level_hero(g);
    if (!h || !board::within(c.x, c.y, h->x, h->y, board::adjacent_range)) return;
    const double t = s.tutorial;
    if (t == 1 || t == 17 || t == 22) {
        c.card = 45;
        card_stats(g, c);
        c.color = 255;
    } else if (t == 32 && c.x == h->x) {
        c.card = double(g.random().choose({81, 82}));
        card_stats(g, c);
        c.color = 12632256;
        pulse(g, c.xstart, c.ystart, "spr_cardface", 65535, 1, behind_board);
    }
}

void tutorial_card_released(Game& g, obj_card& c) {
    GameState& s = g.gs;
    if (s.tutorial >= 35 || !c.next_to_hero()) return;
    const int t = int(s.tutorial);
    // Steps left with a clean board.
    if (t == 7 || t == 8 || t == 10 || t == 12 || t == 13 || t == 14 || t == 15 || t == 32)
        tutorial_clear(g);
    switch (t) {
    case 5: case 8: case 11: case 24: case 27: case 28: case 29: case 30: case 32: case 33:
        s.tutorial = t + 1;
        break;
    case 7:
        s.tutorial = 8;
        pulse_on_quota(g, 65535);
        break;
    case 10:
        s.tutorial = 11;
        heal_fully(g);
        pulse_on_pile(g);
        // SCREENS: the pointer picture over the deck pile.
        break;
    case 12:
        s.tutorial = 13;
        pulse(g, 784, 1104, "spr_tutobox", 255);
        break;
    case 13:
        s.tutorial = 14;
        pulse(g, 784, 1168, "spr_tutobox", 65535);
        break;
    case 14:
        s.tutorial = 15;
        pulse_on_quota(g, 16776960);
        break;
    case 15:
        s.tutorial = 16;
        pulse_on_pile(g);
        heal_fully(g);
        break;
    case 20:
        s.tutorial = 21;
        if (obj_manacap* m = g.first<obj_manacap>()) pulse(g, m->x, m->y - 14, "spr_manacap", 65535);
        break;
    case 34:
        s.tutorial = 35;
        level_achievement_unlock(g, 0);
        break;
    default:
        break;
    }
}

void tutorial_mark_neighbours(Game& g) {
    GameState& s = g.gs;
    obj_player* h = level_hero(g);
    if (!h || h->mov != -1 || h->y != board::middle_row) return;
    const bool first = s.tutorial < 5;
    const bool second = s.tutorial >= 17 && s.tutorial < 20;
    if (!first && !second) return;
    for (obj_card* c : g.all<obj_card>()) {
        if (s.tutorial >= (first ? 5 : 20)) break;
        if (c->die > 0.5 || !c->next_to_hero() || (second && c->mov != 2)) continue;
        if (pulse_at(g, c->x, c->y)) continue;
        vfx_clickme(g, c, c->x, c->y, g.pictures().number("spr_cardface"), 0, 65535, 1, 1,
                    behind_board);
        s.tutorial += 1;
    }
}

void tutorial_hero_at_rest(Game& g, obj_player& h) {
    GameState& s = g.gs;
    const int disc = g.pictures().number("spr_valuedisc");
    if (s.tutorial == 6) {
        s.tutorial = 7;
        vfx_clickme(g, &h, h.x - 66, h.y - 84, disc, 0, 65535, 1, 1, -5);
    } else if (s.tutorial == 9) {
        s.tutorial = 10;
        vfx_clickme(g, &h, h.x - 66, h.y - 84, disc, 0, 255, 1, 1, -5);
    } else if (s.tutorial == 25) {
        s.tutorial = 26;
        vfx_clickme(g, &h, h.x, h.y, g.pictures().number("spr_cardface"), 0, 65535, 1, 1, behind_board);
    }
}
