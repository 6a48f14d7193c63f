/*
 * Runs the hero through a level: it flies in, turns over, slides with the moves, and each step
 * bounds the life, shield and mana held in the shared GameState. Running out of life or reaching
 * the card quota sets die, which turns the card back until decide_outcome picks the next screen.
 * Changes made to the stats between steps are therefore bounded only when the hero's step runs.
 * The drawing side also paints the cards, so they depend on the hero to appear.
 */
#include "level/obj_player.h"
#include "screens/obj_info.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "fx/pickups.h"
#include "fx/vfx_clickme.h"
#include "fx/vfx_lasting.h"
#include "level/board.h"
#include "level/card_look.h"
#include "level/level_services.h"
#include "level/level_tutorial.h"
#include "level/obj_card.h"
#include "services/services.h"

namespace {

enum Timers { entry_timer = 0 }; // 1 is the long press
// Repeated steps of 0.1 can leave a tiny remainder instead of zero, so the closing turn counts as
// finished within this distance.
constexpr double tol = 1e-6;

// The sum is a percentage, not points: a ring of 10 with 5 from each of the other two raises the
// maximum by 20 percent.
double life_bonus(const GameState& s) {
    return s.ring[1] + s.lifeinc + s.lifeevent;
}
double shield_bonus(const GameState& s) {
    return s.ring[2] + s.shieldinc + s.shieldevent;
}
double mana_bonus(const GameState& s) {
    return s.ring[3] + s.manainc + s.manaevent;
}

// Campfires next to the hero warm it when it finishes a move.
void warm_by_campfires(Game& g, obj_player& h, bool sideways) {
    GameState& s = g.gs;
    for (obj_card* c : g.all<obj_card>()) {
        // A fire with no charge left, or one already dying, gives no warmth and loses nothing.
        if (c->effect != "campfire" || c->caption <= 0 || c->die > 0.5) continue;
        if (!board::within(c->x, c->y, h.x, h.y, 280)) continue;
        if (sideways) {
            // The heal uses the charge before it is spent: life 40 beside a fire of 3 gains 40 /
            // 20 * 3 = 6, then the fire drops to 2. A vertical move gives a flat 5. Either may
            // pass the maximum, which step cuts back later in the same frame.
            s.life += level_round(s.life / 20 * c->caption);
            c->caption -= 1;
        } else {
            c->caption -= 1;
            s.life += 5;
        }
        c->flash(4235519);
    }
}

// The wide board pans so that the hero's side stays on screen.
void pan_board(Game& g, obj_player& h) {
    GameState& s = g.gs;
    double dx = 0;
    if (s.movecards == 1) {
        if (h.x > 500 && s.cardsx > -96)
            dx = -8;
        else if (h.x < 480 && s.cardsx < 96)
            dx = 8;
    } else if (s.cardsx != 0) {
        // The way back to zero also goes in steps of 8, so cardsx has to stay a multiple of 8; any
        // other offset would keep stepping across zero and the board would never rest.
        dx = s.cardsx > 0 ? -8 : 8;
    }
    if (dx == 0) return;
    s.cardsx += dx;
    // Position and targets shift together, which leaves the remaining distance of a slide
    // unchanged. Moving x alone would make the piece slide back against the pan.
    h.x += dx;
    h.xgo += dx;
    h.xgoact += dx;
    for (obj_card* c : g.all<obj_card>()) {
        c->x += dx;
        c->xgo += dx;
        c->xgoact += dx;
        c->xst += dx;
    }
    // The tutorial's pulses on the hero and the cards stay on what they mark.
    for (obj_vfx_clickme* p : g.all<obj_vfx_clickme>())
        if (p->on_board) p->x += dx;
}

} // namespace

double raised_maximum(double base, double percent) {
    // For example, base 45 with 15 percent is 45 + 6.75 = 51.75, which becomes 52.
    return level_round(base + base / 100 * percent);
}

obj_player::obj_player() {
    xgo = xgoact = board::centre_x;
    ygo = ygoact = board::centre_y;
    color = 8388608;
    col1 = col2 = hero_resting_tint;
}

double obj_player::max_life() const {
    return raised_maximum(gs().maxlife, life_bonus(gs()));
}
double obj_player::max_shield() const {
    return raised_maximum(gs().maxshield, shield_bonus(gs()));
}
double obj_player::max_mana() const {
    return raised_maximum(gs().maxmana, mana_bonus(gs()));
}

void obj_player::create() {
    GameState& s = gs();
    Game& g = game();
    x = board::entry_x;
    y = board::entry_y;
    mov = win = die = canreg = 0;
    xgo = xgoact = board::centre_x;
    ygo = ygoact = board::centre_y;
    s.life = max_life();
    s.superlife = s.life;
    // Life starts full, but shield and mana start with just the bonus share: a maxshield of 50
    // with 20 percent begins at 10 out of 60. The super values keep the starting maxima as the
    // full length of the bars.
    s.shield = level_round(s.maxshield / 100 * shield_bonus(s));
    s.supershield = max_shield();
    s.mana = level_round(s.maxmana / 100 * mana_bonus(s));
    s.supermana = max_mana();
    s.gamestarted = 0;
    card = g.pictures().number(s.hero[0].empty() ? "spr_warrior" : s.hero[0]);
    card_stats(g, *this);
    picture = int(card);
    color = 8388608;
    col1 = col2 = hero_resting_tint;
    colamount = 1;
    xscale = yscale = 1;
    depth = 0;
}

void obj_player::timer(int i) {
    Game& g = game();
    GameState& s = gs();
    if (i == entry_timer) {
        mov = 1;
        g.audio().play("s_card", false, 1, 1);
    } else if (i == info_timer && goinfo > 0.5) {
        // The timer can still fire after the pointer was let go; global_released has cleared
        // goinfo by then, so the sheet stays shut.
        open_info();
        if (s.tutorial == 26) {
            s.tutorial = 27;
            s.life = s.maxlife;
            g.audio().play("s_potion", false, 1, 1);
            heal_flash(g);
        }
    }
}

void obj_player::open_info() {
    Game& g = game();
    GameState& s = gs();
    goinfo = 0;
    // The level has to survive the visit to the information screen. decide_outcome turns this off
    // again before it leaves a finished level.
    g.set_screen_persistent("rm_play", true);
    s.info = card;
    s.textinfo = info;
    s.iname = name;
    s.skillsinfo = 1;
    if (!s.effect.empty()) {
        s.effectcaptype = s.effect;
        s.effectcap = s.effectsub;
    } else {
        // effectcap keeps its earlier number here, so it has a meaning only while effectcaptype is
        // not empty.
        s.effectcaptype = "";
    }
    s.roomgo = "rm_play";
    level_goto(g, "rm_info", 0);
}

void obj_player::step() {
    Game& g = game();
    GameState& s = gs();

    developer_keys();
    pan_board(g, *this);

    // Entry onto the board once the opening deal has landed.
    if (mov == 1) {
        if (!board::within(x, y, xgo, ygo, 4)) {
            // Each frame covers a sixth of what is left, 60 away moving 10 and then about 8.3, so
            // the flight would never quite arrive; the branch below snaps it once it is close.
            x += (xgo - x) / 6;
            y += (ygo - y) / 6;
        } else {
            x = xgoact = xgo;
            y = ygoact = ygo;
            s.firstcard = 1;
            s.gamestarted = 1;
            // From here on slides, the turn of the card and hurrying presses are accepted.
            mov = -1;
        }
    }
    if (die < 0.5) {
        frame = xscale > 0 ? 0 : 1;
        // Going from 1 to -1 takes about 20 frames. The frame above follows the sign of xscale, so
        // the picture changes at the moment the card is edge-on.
        if (mov == -1) xscale = std::max(-1.0, xscale - 0.1);
    }
    if (mov == -1) {
        // The exchange clears the flag as it reads it, so a hurried move is not counted again on
        // later steps.
        if (slide_x() || std::exchange(hurried_x_, false)) warm_by_campfires(g, *this, true);
        if (slide_y() || std::exchange(hurried_y_, false)) warm_by_campfires(g, *this, false);
    }

    // The level has ended: the hero turns back, then the outcome is decided.
    if (die > 0.5 && !decided_) {
        xscale = xscale < 0 ? std::min(0.0, xscale + 0.1) : std::max(0.0, xscale - 0.1);
        yscale = -xscale;
        if (std::fabs(xscale) < tol) {
            // Set before the call because decide_outcome can return early, and it must not run a
            // second time on the next frame.
            decided_ = true;
            decide_outcome();
        }
    }
    advance_tint();

    if (s.life <= 0) {
        die = 1;
        s.canclick = 0;
        for (obj_card* c : g.all<obj_card>())
            if (!c->is_boss()) c->die = 1;
    }

    // Health, shield and mana stay within their raised maxima.
    s.life = std::min(s.life, max_life());
    if (s.life <= 0) {
        s.life = 0;
        // win doubles as a latch: life stays at zero on the following steps, and without this test
        // the sound would restart each frame.
        if (win != -1) {
            g.audio().play("s_loose", false, 1, 1);
            win = -1;
        }
    }
    s.shield = std::min(s.shield, max_shield());
    if (s.shield < 0) {
        // With life 20 and shield -3 the hero is left with life 17 and shield 0. If this takes
        // life to zero or below, the checks above notice it on the next step.
        s.life += s.shield; // the blow that broke the shield goes on into health
        s.shield = 0;
    }
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    s.mana = std::clamp(s.mana, 0.0, std::max(0.0, max_mana()));

    if (s.cardscore >= s.cardsleft) {
        s.cardscore = s.cardsleft;
        die = 1;
        // A death found earlier in this step has already set win to -1, so a last card that also
        // kills the hero brings no win sound or coins.
        if (win == 0) {
            if (is_bonus_level(s)) drop_coins(g, x, y, 15, 10); // 15 pickups worth 10 coins each
            g.audio().play("s_win", false, 1, 1);
            win = 1;
        }
    }

    if (!s.effect.empty() && s.effectcount <= 0) {
        col2 = hero_resting_tint;
        s.effect = "";
        s.effectsub = 0;
    }
    if (s.tutorial < 20) tutorial_mark_neighbours(g);
    if (mov == -1 && x == xgo && y == ygo && x == xgoact && y == ygoact)
        tutorial_hero_at_rest(g, *this);
}

void obj_player::developer_keys() {
    Game& g = game();
    if (!g.developer()) return; // a player's game never reacts to these
    GameState& s = gs();
    eng::Input& in = g.input();
    if (in.key_pressed(eng::Key::up)) s.mana += 100;
    if (in.key_pressed(eng::Key::down)) {
        s.life += 100;
        s.maxlife += 100;
    }
    if (in.key_pressed(eng::Key::left)) s.life = 0;
    // Leaves the quota two points short, so the ending can be reached by normal play.
    if (in.key_pressed(eng::Key::space)) s.cardscore = s.cardsleft - 2;
}

void obj_player::decide_outcome() {
    Game& g = game();
    GameState& s = gs();
    const bool bonus = is_bonus_level(s);
    const bool boss = s.bossp != 0;
    const bool met = s.cardscore >= s.cardsleft && s.life > 0;
    // True for a first win of the level, for a won boss fight even when repeated, and for a bonus
    // level whether or not the quota was met.
    canreg = ((s.levelcomplete[s.level] == 0 && met) || (boss && met) || bonus) ? 1 : 0;
    if (canreg == 1) {
        s.convo = 0;
        // setup_level gives a bonus level the number 0, so for that kind the mark lands on entry
        // 0.
        s.levelcomplete[s.level] = 1;
        if (screen_change_under_way(g)) return;
        g.set_screen_persistent("rm_play", false);
        s.gamestarted = 0;
        // levelreward makes the item and the achievement step a one-time gain per level; later
        // wins skip this branch.
        if (s.levelreward[s.level] == 0 && !bonus) {
            s.item[4] += 1;
            s.levelreward[s.level] = 1;
            achievement_increment(g, 37, 1);
            level_progression_event(g, "complete");
            level_goto(g, "rm_rewards", eng::c_green);
        } else if (boss) {
            s.lvboss[boss_slot(s)] = 1;
            level_goto(g, "rm_rewards", eng::c_green);
        } else {
            level_goto(g, "rm_levels", eng::c_green);
        }
        return;
    }
    if (screen_change_under_way(g)) return;
    g.set_screen_persistent("rm_play", false);
    s.gamestarted = 0;
    if (met) {
        level_goto(g, "rm_levels", eng::c_dkgreen); // a replay of a level already won
        return;
    }
    achievement_increment(g, 44, 1);
    level_progression_event(g, "fail");
    // The price grows with attempt: at 2 the hero needs 17 coins for rm_questions, and with 16
    // goes to rm_runend.
    level_goto(g, s.coins >= 15 + s.attempt ? "rm_questions" : "rm_runend", eng::c_red);
}

// ---- Pointer.

void obj_player::global_released() {
    // A release anywhere ends the long press, except the one on the pause
    // menu's hero information, which has just asked for the sheet.
    Game& g = game();
    const auto& in = g.input();
    for (obj_info* b : g.all<obj_info>())
        if (std::hypot(in.x() - b->x, in.y() - b->y) <= obj_info::keep_press_range) return;
    goinfo = 0;
}

void obj_player::global_pressed() {
    if (gs().gamestarted < 0.5 || mov != -1) return;
    // A hurried move still ends as a move does: the campfires beside warm the hero.
    const Snapped done = snap_slide();
    // Combined with or, because a second press before the next step finds nothing left to snap and
    // would otherwise wipe the first press's flag.
    hurried_x_ |= done.x;
    hurried_y_ |= done.y;
}

bool obj_player::hit(double px, double py) const {
    // The area is the full card size whatever xscale is, so the hero can be hit even while edge-on
    // in its turn.
    return std::fabs(px - x) <= board::card_w / 2 && std::fabs(py - y) <= board::card_h / 2;
}

// ---- Drawing: the hero card, then the whole board, then the ring icons.

void obj_player::draw() {
    Game& g = game();
    const GameState& s = gs();
    const CardLook look = this->look();
    draw_card_body(g, look);
    if (xscale < 0) {
        if (!s.effect.empty())
            g.draw().sprite_ext(g.pictures().number("spr_statusfx"), s.effectsub, x, y - 6, -xscale,
                                yscale, 0, eng::c_white, 0.85 * alpha);
        // The ratio uses the maximum stored at the start of the level, and a zero maximum gives an
        // empty bar instead of a division by zero.
        draw_card_bar(g, look, s.superlife > 0 ? s.life / s.superlife : 0, 255);
        draw_card_value(g, look, s.life);
        if (s.shield > 0) {
            draw_card_bar(g, look, s.supershield > 0 ? s.shield / s.supershield : 0, 12632256, -22);
            draw_card_value(g, look, s.shield, true);
        }
    }

    std::vector<obj_card*> cards = g.all<obj_card>();
    // Greater depth is drawn first and so ends up underneath. The stable sort keeps cards of equal
    // depth in their listed order, so they do not swap places between frames.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const obj_card* a, const obj_card* b) { return a->depth > b->depth; });
    for (obj_card* c : cards) c->draw_card();

    // The icons wait until the card is more than halfway open on its second side, and vanish at
    // the same point when it turns back.
    if (xscale < -0.5) {
        const double rx[3] = {x - 60, x, x + 60};
        for (int r = 1; r <= 3; ++r)
            if (s.ring[r] > 0)
                g.draw().sprite_ext(g.pictures().number("spr_ringicon"), r - 1, rx[r - 1], y + 118,
                                    1, 1, 0, eng::c_white, alpha);
    }
}

void obj_player::fields(eng::FieldSink& out) const {
    piece_fields(out);
    out.num("mov", mov);
    out.num("win", win);
    out.num("canreg", canreg);
}
