#include "level/level_tutorial.h"

#include <cmath>

#include "cards/card_data.h"
#include "fx/obj_vfx_pointer.h"
#include "fx/pickups.h"
#include "fx/vfx_clickme.h"
#include "fx/vfx_oneshot.h"
#include "level/board.h"
#include "level/obj_card.h"
#include "level/obj_cardsleft.h"
#include "level/obj_leftcap.h"
#include "level/obj_manacap.h"
#include "level/obj_player.h"
#include "services/services.h"
#include "skills/card_skills.h"
#include "skills/skill_costs.h"

namespace {

int pic(Game& g, const char* name) {
    return g.pictures().number(name);
}

// Pulses grow from behind what they point at: the board is drawn at depth 0,
// the counters at -10 and in front.
constexpr double behind_board = 1, behind_counters = -9;
// The mana bar stands at -10 and its caption at -11.
constexpr double mana_pulse_depth = -10.5;

obj_vfx_clickme& pulse(Game& g, double x, double y, const char* picture, double colour,
                       double scale = 1, double depth = behind_counters) {
    return vfx_clickme(g, nullptr, x, y, pic(g, picture), 0, colour, scale, scale, depth);
}

bool pulse_at(Game& g, double x, double y) {
    for (obj_vfx_clickme* p : g.all<obj_vfx_clickme>())
        if (std::fabs(p->x - x) < 1 && std::fabs(p->y - y) < 1) return true;
    return false;
}

// The quota caption's panel is drawn at its place (its text 14 px higher).
void pulse_on_quota(Game& g, double colour) {
    if (obj_leftcap* c = g.first<obj_leftcap>()) pulse(g, c->x, c->y, "spr_tutoquota", colour);
}

void pulse_on_pile(Game& g) {
    if (obj_cardsleft* p = g.first<obj_cardsleft>())
        pulse(g, p->x, p->y, "spr_cardback", 16777215, 0.5);
}

// "There are three card colours": the pulse and the pointing hand on the pile.
void point_at_pile(Game& g) {
    pulse_on_pile(g);
    // The pile sits at the top of the screen: the hand points at it from its right.
    if (obj_cardsleft* p = g.first<obj_cardsleft>()) show_pointer_from_right(g, p->x + 50, p->y);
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
    if (!h) return;
    const double t = s.tutorial;
    // The master's first skill takes a weapon wherever it lies: while the
    // skill lesson waits and none is on the board, the next card dealt
    // anywhere is one. (A card dealt during play leaves from the pile, out
    // of the hero's reach, so this one cannot wait for a card next to him.)
    if (t == 21 && skill_takes_weapon(g, 1) && !skill_has_target(g, 1)) {
        c.card = double(g.random().choose({81, 82}));
        card_stats(g, c);
        c.color = 12632256;
        return;
    }
    if (!board::within(c.x, c.y, h->x, h->y, board::adjacent_range)) return;
    if (t == 1 || t == 17 || t == 22) {
        c.card = 45;
        card_stats(g, c);
        c.color = 255;
    } else if (t == 32 && c.x == h->x) {
        c.card = double(g.random().choose({81, 82}));
        card_stats(g, c);
        c.color = 12632256;
        // A card of the small board's outer columns has already removed
        // itself: its empty slot gets no pulse.
        if (c.alive())
            pulse(g, c.xstart, c.ystart, "spr_cardface", 65535, 1, behind_board).on_board = true;
    }
}

namespace {

// What a release next to the hero does at a step of the tutorial that it
// moves on: clear the pulses first, heal the hero, point at what the next
// step talks about. The second level's neighbour pulses go with the tap
// that takes their lesson: only three of the four neighbours carry one, and
// a tap on the fourth would leave them glowing on cards the hero has moved
// away from.
struct TapLesson {
    int step;
    bool clears;
    bool heals;
    void (*mark)(Game&);
};

void mark_quota_yellow(Game& g) {
    pulse_on_quota(g, 65535);
}
void mark_quota_cyan(Game& g) {
    pulse_on_quota(g, 16776960);
}
void mark_bad_count(Game& g) {
    pulse(g, 784, 1104, "spr_tutobox", 255);
}
void mark_good_count(Game& g) {
    pulse(g, 784, 1168, "spr_tutobox", 65535);
}
// The mana caption's panel is drawn 14 px above its place, over the mana
// bar: the pulse grows between the two, or the bar would hide it.
void mark_mana(Game& g) {
    if (obj_manacap* m = g.first<obj_manacap>())
        pulse(g, m->x, m->y - 14, "spr_tutomana", 65535, 1, mana_pulse_depth);
}
void unlock_tutorial_done(Game& g) {
    achievement_unlock(g, 0);
}

constexpr TapLesson tap_lessons[] = {
    {5, false, false, nullptr},         {7, true, false, mark_quota_yellow},
    {8, true, false, nullptr},          {10, true, true, point_at_pile},
    {11, false, false, nullptr},        {12, true, false, mark_bad_count},
    {13, true, false, mark_good_count}, {14, true, false, mark_quota_cyan},
    {15, true, true, pulse_on_pile},    {20, true, false, mark_mana},
    {24, false, false, nullptr},        {27, false, false, nullptr},
    {28, false, false, nullptr},        {29, false, false, nullptr},
    {30, false, false, nullptr},        {32, true, false, nullptr},
    {33, false, false, nullptr},        {34, false, false, unlock_tutorial_done},
};

} // namespace

bool tutorial_skill_within_reach(Game& g) {
    obj_player* h = level_hero(g);
    if (!h) return true;
    return skill_cost(g, g.gs.hero[0], 1) <= h->max_mana();
}

void tutorial_card_released(Game& g, obj_card& c) {
    GameState& s = g.gs;
    if (s.tutorial >= 35 || !c.next_to_hero()) return;
    // A hero whose mana cannot reach its first skill's cost (the heavy starts
    // with room for 8) would wait at "15 mana allows a skill" for good: once
    // told, the next step goes past arming and using the skill.
    if (s.tutorial == 21 && !tutorial_skill_within_reach(g)) {
        tutorial_clear(g);
        s.tutorial = 25;
        return;
    }
    for (const TapLesson& l : tap_lessons) {
        if (s.tutorial != l.step) continue;
        if (l.clears) tutorial_clear(g);
        s.tutorial = l.step + 1;
        // The hand on the pile goes with the pulses once the colours are told.
        if (s.tutorial == 13) remove_pointers(g);
        if (l.heals) heal_fully(g);
        if (l.mark) l.mark(g);
        return;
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
        vfx_clickme(g, c, c->x, c->y, pic(g, "spr_cardface"), 0, 65535, 1, 1, behind_board)
            .on_board = true;
        s.tutorial += 1;
    }
}

void tutorial_hero_at_rest(Game& g, obj_player& h) {
    // The steps the hero's coming to rest moves on, and the pulse each puts
    // on the hero: a ring round its health value (the value's own disc is
    // dark and would take no colour), or on the whole card.
    static const struct {
        int step;
        const char* picture;
        double dx, dy, colour, depth;
    } lessons[] = {{6, "spr_tutoring", -66, -84, 65535, -5},
                   {9, "spr_tutoring", -66, -84, 255, -5},
                   {25, "spr_cardface", 0, 0, 65535, behind_board}};
    GameState& s = g.gs;
    for (const auto& l : lessons)
        if (s.tutorial == l.step) {
            s.tutorial = l.step + 1;
            vfx_clickme(g, &h, h.x + l.dx, h.y + l.dy, pic(g, l.picture), 0, l.colour, 1, 1,
                        l.depth)
                .on_board = true;
            return;
        }
}
