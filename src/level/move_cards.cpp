// Board shifting: when the hero steps onto a neighbour, the cards behind it
// close up by one place toward its old place and one new card is dealt at the
// far end of that line. Every move also counts down timed bombs and ticks
// the hero's status.
#include "level/move_cards.h"

#include <cmath>

#include "engine/colour.h"
#include "fx/pickups.h"
#include "level/obj_card.h"
#include "level/obj_player.h"

namespace {

constexpr double col_step = 224, row_top = 352, row_mid = 608, row_bottom = 864;
constexpr double near_place = 2; // how close to a grid place counts as standing on it

bool at(double v, double want) {
    return std::abs(v - want) < near_place;
}

// The card that is at, or on its way to, a board place: the card whose
// destination is nearest. Cards being opened or removed are not part of the
// board any more; a card still flying in from the pile counts at its place.
obj_card* card_at(Game& g, double x, double y) {
    obj_card* best = nullptr;
    double bd = 0;
    for (obj_card* c : g.all<obj_card>()) {
        if (c->die > 0.5) continue;
        double d = std::hypot(c->xgo - x, c->ygo - y);
        if (!best || d < bd) best = c, bd = d;
    }
    // Farther than half a column is another place: nothing stands here.
    return best && bd < col_step / 2 ? best : nullptr;
}

// The card at (fx, fy) slides to (tx, ty).
void slide(Game& g, double fx, double fy, double tx, double ty) {
    if (obj_card* c = card_at(g, fx, fy)) {
        c->xgo = tx;
        c->ygo = ty;
    }
}

void deal(Game& g, double x, double y) {
    g.create<obj_card>(x, y);
}

// A column closes up along its length toward the old place (the hero leaves
// it sideways): the new card comes in at the far end.
void close_column(Game& g, double x, double oldy) {
    if (at(oldy, row_top)) {
        slide(g, x, row_mid, x, row_top);
        slide(g, x, row_bottom, x, row_mid);
        deal(g, x, row_bottom);
    } else if (at(oldy, row_mid)) {
        slide(g, x, row_top, x, row_mid);
        deal(g, x, row_top);
    } else if (at(oldy, row_bottom)) {
        slide(g, x, row_mid, x, row_bottom);
        slide(g, x, row_top, x, row_mid);
        deal(g, x, row_top);
    }
}

// Up or down through the middle row: the card on the far side moves in.
void close_middle_row(Game& g, double oldx, double oldy, double newy) {
    double from = newy > oldy ? row_top : row_bottom;
    slide(g, oldx, from, oldx, row_mid);
    deal(g, oldx, from);
}

// Column index 0..4 of x on the wide board (pan included), -1 off the grid.
int wide_column(Game& g, double x) {
    for (int i = 0; i < 5; ++i)
        if (at(x, 32 + col_step * i + g.gs.cardsx)) return i;
    return -1;
}

bool on_row(double y) {
    return at(y, row_top) || at(y, row_mid) || at(y, row_bottom);
}

void move_cards_wide(Game& g, obj_player& hero, int dir) {
    const double ox = hero.xgoact, oy = hero.ygoact;
    const int col = wide_column(g, ox);
    if (col < 0 || !on_row(oy)) return; // not at rest on the grid: nothing moves
    const double pan = g.gs.cardsx;
    auto colx = [&](int i) { return 32 + col_step * i + pan; };
    if (dir == 1) {
        const bool right = hero.xgo > ox;
        if (col >= 1 && col <= 3) {
            const double centre = colx(2);
            if (right) {
                g.gs.movecards = ox >= centre - near_place ? 1 : 0;
                slide(g, ox - col_step, oy, ox, oy);
                deal(g, ox - col_step, oy);
            } else {
                g.gs.movecards = ox <= centre + near_place ? 1 : 0;
                slide(g, ox + col_step, oy, ox, oy);
                deal(g, ox + col_step, oy);
            }
        } else {
            close_column(g, ox, oy); // an outer column: the hero moves inward
        }
        return;
    }
    if (at(oy, row_mid)) {
        close_middle_row(g, ox, oy, hero.ygo);
        return;
    }
    // From the top or bottom row toward the middle: that row closes up sideways.
    if (col <= 1) {
        slide(g, colx(col + 1), oy, ox, oy);
        slide(g, colx(col + 2), oy, colx(col + 1), oy);
        deal(g, colx(col + 2), oy);
    } else if (col == 2) {
        slide(g, colx(1), oy, ox, oy);
        deal(g, colx(1), oy);
    } else {
        slide(g, colx(col - 1), oy, ox, oy);
        slide(g, colx(col - 2), oy, colx(col - 1), oy);
        deal(g, colx(col - 2), oy);
    }
}

// Timed bombs at rest count down; at 1 they go off. The card being opened is
// resolved by the hero's step instead, so it does not also count down.
void count_down_bombs(Game& g, obj_player& hero) {
    for (obj_card* c : g.all<obj_card>()) {
        if (c->card != 88 || c->die > 0.5 || c->mov < 1.5) continue;
        if (c->x != c->xgoact || c->y != c->ygoact) continue;
        if (at(c->x, hero.xgo) && at(c->y, hero.ygo)) continue;
        if (c->caption > 1) {
            c->caption -= 1;
            sfx_number(g, *c, -1, 1);
            g.audio().play("s_beepbomb", false, 1, 1.6 - 0.2 * c->caption);
            c->flash(eng::merge_colour(eng::c_yellow, eng::c_red, 1 - 0.2 * c->caption));
        } else {
            // It dies in place at 0 on its own step and a new card is dealt there.
            c->caption = 0;
            bomb_blast(g, c->x, c->y);
            c->flash(eng::c_red);
        }
    }
}

int board_cards(Game& g) {
    int n = 0;
    for (obj_card* c : g.all<obj_card>())
        if (c->die < 0.5) ++n;
    return n;
}

} // namespace

void move_cards(Game& g, obj_player& hero, int dir) {
    count_down_bombs(g, hero);
    // The wide board holds 14 cards and the small one 8; cards that are being
    // removed do not decide which rules apply.
    if (board_cards(g) > 10)
        move_cards_wide(g, hero, dir);
    else
        move_cardsold(g, hero, dir);
    // The status runs down by one move; poison bites past the shield.
    if (g.gs.effectcount > 0) {
        g.gs.effectcount -= 1;
        if (g.gs.effect == "poison") {
            g.gs.life -= g.gs.effectdmg;
            sfx_number(g, hero, -1, g.gs.effectdmg);
        }
    }
    g.set_screen_persistent(false);
}

void move_cardsold(Game& g, obj_player& hero, int dir) {
    const double ox = hero.xgoact, oy = hero.ygoact;
    const bool left = at(ox, 256), mid = at(ox, 480), right = at(ox, 704);
    if (!(left || mid || right) || !on_row(oy)) return; // not at rest on the grid
    if (dir == 1) {
        if (mid) {
            double from = hero.xgo > ox ? 256 : 704;
            slide(g, from, oy, 480, oy);
            deal(g, from, oy);
        } else {
            close_column(g, ox, oy);
        }
        return;
    }
    if (at(oy, row_mid)) {
        close_middle_row(g, ox, oy, hero.ygo);
    } else if (left) {
        slide(g, 480, oy, 256, oy);
        slide(g, 704, oy, 480, oy);
        deal(g, 704, oy);
    } else if (mid) {
        slide(g, 256, oy, 480, oy);
        deal(g, 256, oy);
    } else {
        slide(g, 480, oy, 704, oy);
        slide(g, 256, oy, 480, oy);
        deal(g, 256, oy);
    }
}
