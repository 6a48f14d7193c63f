/*
 * Runs one node of the run map, from its links to the row above through the tap to the change of
 * screen. A new map decides links and a loaded one works out reachability, each from a timer, and
 * both set canmv, without which input is ignored. A tap writes the level's setup into GameState
 * and opens the panel; confirm then marks the node as clicked, and step fades it out and leaves
 * the map. Nodes read and change each other's mark, canclick and clickme, so the order in which
 * they run matters.
 */
#include "map/obj_clv.h"

#include <cmath>

#include "cards/deck.h"
#include "map/map_rules.h"
#include "map/obj_globe.h"
#include "map/obj_rungenerator.h"
#include "screens/obj_golev.h"
#include "services/services.h"

namespace {

// scap grows by 0.05 at a time, and twenty such additions may end a hair below 1; without this
// margin the fade could last one step longer.
constexpr double eps = 1e-9;

eng::Colour blend(double a, double b, double t) {
    return eng::merge_colour(eng::to_colour(a), eng::to_colour(b), t);
}

} // namespace

bool level_panel_open(Game& g) {
    return g.exists<obj_globe>();
}

bool level_being_entered(Game& g) {
    // clicked is kept per number and several nodes can share one, so clickme is needed to tell
    // which of them was chosen.
    for (obj_clv* n : g.all<obj_clv>())
        if (g.gs.clicked[n->number] > 0.5 && n->clickme > 0.5) return true;
    return false;
}

void obj_clv::create() {
    depth = 400;
    picture = engine().pictures().number("spr_clv");
    xscale = yscale = scale;
    // A link's far end is the node itself until a link is decided.
    px = px2 = px3 = x;
    py = py2 = py3 = y;
}

bool obj_clv::hit(double hx, double hy) const {
    // The touch circle grows with the node: a radius of 79.2 at the resting scale of 1.1 and 86.4
    // while pressed at 1.2.
    double r = 72 * scale;
    return (hx - x) * (hx - x) + (hy - y) * (hy - y) <= r * r;
}

void obj_clv::scroll(double dy) {
    // The far ends must travel with the node. Otherwise the links would stretch, and reachability,
    // which looks for a node at each far end, could pick the wrong one.
    y += dy;
    py += dy;
    py2 += dy;
    py3 += dy;
}

// ---- Links of a new map.

void obj_clv::decide_links() {
    Game& g = game();
    std::array<obj_clv*, 4> p{};
    int c = 0;
    for (int k = 1; k <= 3; ++k) {
        // A negative id means no node on that side. Entry 0 of the array stays unused so that k
        // matches the side numbers 1, 2 and 3.
        p[std::size_t(k)] = prev(k) >= 0 ? g.find_as<obj_clv>(int(prev(k))) : nullptr;
        if (obj_clv* q = p[std::size_t(k)]) {
            far_x(k) = q->x;
            far_y(k) = q->y;
            ++c;
        }
    }
    auto join = [&](int k) {
        link(k) = 1;
        // The mark tells nodes that decide later that this upper node already has a link below it,
        // so the outcome depends on the order within the row.
        p[std::size_t(k)]->mark = 1;
    };
    obj_clv *left = p[1], *centre = p[2], *right = p[3];
    if (c == 1 || cuant < 1.5) {
        // After a special row: its one node; on a special row: every node above.
        for (int k = 1; k <= 3; ++k)
            if (p[std::size_t(k)]) join(k);
    } else if (place == 1 || place == 3) {
        // The side node: its own side of the row above, then the centre.
        int side = place == 1 ? 1 : 3;
        if (p[std::size_t(side)]) join(side);
        if (centre) {
            // The centre link is certain when there is no node on this side above or when center
            // is off; otherwise it has one chance in three.
            if (!p[std::size_t(side)] || center < 0.5 || g.random().irandom_range(1, 3) == 1)
                join(2);
        }
    } else {
        // The middle node takes a side node that nobody has linked yet, so it is not left without
        // a way down. With no centre above it takes the sides even if marked, since it would
        // otherwise have no link itself.
        if (left && (!centre || left->mark < 0.5)) join(1);
        if (right && (!centre || right->mark < 0.5)) join(3);
        if (centre) join(2);
    }
    shadcol = game_mode(mode).colour;
    canmv = 1;
}

// ---- Reachability of a loaded map.

void obj_clv::reachability() {
    Game& g = game();
    for (int k = 1; k <= 3; ++k) {
        if (link(k) != 1) continue;
        obj_clv* q = nullptr;
        double best = 0;
        // The linked node is found by position, as the one closest to the stored far end, so the
        // ids in prev are not needed here.
        for (obj_clv* n : g.all<obj_clv>()) {
            if (n == this) continue;
            double dx = n->x - far_x(k), dy = n->y - far_y(k);
            double dd = dx * dx + dy * dy;
            if (!q || dd < best) q = n, best = dd;
        }
        if (!q) continue;
        q->lvpass = node_won(gs(), q->number, q->placen) ? 1 : 0;
        if (q->canclick > 0.5) {
            // A node opens when the linked one above was the chosen one and is won. As that node's
            // own canclick is tested first, the row above has to be worked out before this one.
            if (q->clickme > 0.5 && q->lvpass > 0.5) canclick = 1;
            if (canclick > 0.5) {
                // This exact green and yellow pair is also the signal by which draw_links knows a
                // link on the open path and makes it pulse.
                near_colour(k) = eng::c_green;
                far_colour(k) = eng::c_yellow;
            }
        }
    }
    shadcol = game_mode(mode).colour;
    canmv = 1;
}

// ---- Input.

bool obj_clv::input_open() const {
    Game& g = game();
    return gs().msj < 0.5 && !cover_exists(g) && canmv > 0.5 && !level_panel_open(g) && move < 0.5;
}

void obj_clv::pressed() {
    if (!input_open()) return;
    gs().numblv = number;
    scale = 1.2;
    // The blend shown at this moment becomes the new starting colour, so a press in the middle of
    // a change causes no jump. step then reaches col2 in five frames.
    col1 = double(blend(col1, col2, colamount));
    col2 = shadcol;
    colamount = 0;
}

void obj_clv::released() {
    if (!input_open()) return;
    const obj_rungenerator* gen = game().first<obj_rungenerator>();
    if (gen && gen->dragged > 0.5) return; // the end of a scroll, not a tap
    tap();
}

void obj_clv::global_released() {
    // A release anywhere returns the node to its resting size, including one whose press slid off
    // it.
    scale = 1.1;
    if (gs().clicked[number] > 0.5 && clickme > 0.5) return; // fading into the level
    col1 = double(blend(col1, col2, colamount));
    col2 = eng::c_white;
    colamount = 0;
}

bool obj_clv::choosable() const {
    return canclick > 0.5 && gs().clicked[number] < 0.5 && node_enterable(gs(), number, placen);
}

void obj_clv::tap() {
    Game& g = game();
    // The answer is kept in able because confirm runs later, from a timer, and refuses the node
    // without it.
    if (node_enterable(gs(), number, placen)) able = 1;
    if (gs().clicked[number] < 0.5 && canclick > 0.5) {
        if (able > 0.5) setup_level();
        return;
    }
    g.audio().play("s_error", false, 1, 1);
}

void obj_clv::setup_level() {
    Game& g = game();
    GameState& s = gs();
    const GameMode& m = game_mode(mode);
    s.biggame = m.biggame;
    s.cleft = m.cleft;
    s.epow = m.epow;
    // Every tap sets the whole setup again, so nothing of a cancelled choice
    // of another kind of node (a bonus, a boss) can carry into this level.
    s.bonus = 0;
    s.bossp = 0;
    double label;
    if (number >= 1 && number <= 14) {
        s.level = level_index(s, number);
        label = s.level;
    } else if (number == bonus_number) {
        s.level = 0;
        s.bonus = 1;
        // A bonus level is played on the wide board whatever the node's mode says, so this must
        // come after the mode's values are copied.
        s.biggame = 1;
        label = 0;
    } else {
        // The slot is at least 1, so bossp serves both as the place in the boss table and as the
        // sign of a boss level.
        s.bossp = special_slot(s, placen);
        s.level = boss_level_index(s, placen);
        // Real levels are numbered from 1, which leaves 0 and -1 free to tell the panel that this
        // is a bonus or a boss.
        label = -1;
    }
    g.audio().play("s_skill", false, 1, 1);
    s.nextcard = double(g.random().irandom_range(0, 12));
    cards_deck(g);
    open_level_panel(g, label);
    s.objlevel = id();
    s.numblv = number;
}

// ---- Confirmation and entering.

void obj_clv::confirm() {
    Game& g = game();
    GameState& s = gs();
    // A second confirmation finds clicked already set and stops here, so the start event and the
    // save are not repeated.
    if (s.clicked[number] > 0.5 || canclick < 0.5) return;
    if (able < 0.5) {
        g.audio().play("s_error", false, 1, 1);
        return;
    }
    analytics_progression(g, "start", "Levels", "Levels", s.level);
    s.clicked[number] = 1;
    // Cleared on all nodes first so that exactly one carries clickme; reachability takes it as the
    // path chosen.
    for (obj_clv* n : g.all<obj_clv>()) n->clickme = 0;
    clickme = 1;
    // The other nodes with the same number are closed, so choosing one of them rules out its
    // alternatives.
    for (obj_clv* n : g.all<obj_clv>())
        if (n->number == s.numblv && n->clickme < 0.5) n->canclick = 0;
    // The bonus slot is used up on entry, win or lose, and before the save, so that reloading the
    // map does not offer it again.
    if (number == bonus_number) s.lvbonus[special_slot(s, placen)] = 1;
    scr_saveworld(g);
    g.audio().play("s_enterlevel", false, 1, 1);
    col1 = double(blend(col1, col2, colamount));
    col2 = eng::c_black;
    colamount = 0;
    s.nextcard = double(g.random().irandom_range(0, 12));
    if (s.tutorial == 16 && number == 2) s.tutorial = 17;
    if (s.tutorial == 31 && number == 3) s.tutorial = 32;
}

void obj_clv::timer(int i) {
    if (i == t_links) decide_links();
    if (i == t_reach) reachability();
    if (i == t_confirm) confirm();
}

void obj_clv::step() {
    Game& g = game();
    GameState& s = gs();
    colamount = std::min(1.0, colamount + 0.2);
    if (canclick > 0.5) angle += 1;
    xscale = yscale = scale;
    if (move > 0.5) {
        double target = xstart - 960;
        double dx = (target - x) / 10;
        x += dx;
        px += dx;
        px2 += dx;
        px3 += dx;
        // Each frame covers a tenth of the remaining way, which never fully ends, so the node is
        // removed once it is within 16 of its target.
        if (std::fabs(x - target) <= 16) destroy();
        return;
    }
    pulse();
    if (s.clicked[number] > 0.5 && clickme > 0.5) {
        if (scap >= 1 - eps) {
            // The deck is made before the screen changes, while the setup from the tap is still in
            // place.
            scr_deckmaker(g);
            g.goto_screen(events > 0.5 ? "rm_events" : "rm_play");
            // clicked lives in the game state and outlasts this node, so it is reset here; left
            // set, it would block the number from being chosen again.
            s.clicked[number] = 0;
            destroy();
            return;
        }
        xs = std::min(2.0, xs + 0.2);
        scap += 0.05;
    }
}

void obj_clv::pulse() {
    // The pulse draws from fx_random, apart from the generator that decides links and cards, so
    // the animation does not use up that generator's numbers.
    eng::Random& r = game().fx_random();
    if (ciclecol < 1.5) {
        colcuant += (1 - colcuant) / double(r.irandom_range(10, 20));
        // The value only creeps towards 1 and never gets there, so the direction turns at 0.95,
        // and at 0.05 on the way down.
        if (colcuant > 0.95) ciclecol = 2;
    } else {
        colcuant -= colcuant / double(r.irandom_range(10, 20));
        if (colcuant < 0.05) ciclecol = 1;
    }
}

// ---- Look.

void obj_clv::draw_links() {
    auto& d = game().draw();
    for (int k = 1; k <= 3; ++k) {
        if (link(k) != 1) continue;
        double a = near_colour(k), b = far_colour(k);
        if (a == eng::c_green && b == eng::c_yellow) {
            // The two ends trade colours as colcuant moves from 0 to 1, which makes the light seem
            // to travel along the link.
            a = double(blend(eng::c_green, eng::c_yellow, colcuant));
            b = double(blend(eng::c_yellow, eng::c_green, colcuant));
        }
        double x1 = x, y1 = y, x2 = far_x(k), y2 = far_y(k);
        if (std::max(y1, y2) < -40 || std::min(y1, y2) > 1320) continue; // off the screen
        d.colour = eng::make_colour_rgb(16, 12, 8);
        d.alpha = 0.45;
        d.line(x1, y1 + 4, x2, y2 + 4, 26);
        // The colour runs from the node's end to the far end in short pieces.
        constexpr int pieces = 8;
        for (int i = 0; i < pieces; ++i) {
            double t0 = double(i) / pieces, t1 = double(i + 1) / pieces;
            // Each piece takes the colour at its middle: the first of eight is blended at 1/16 and
            // the last at 15/16.
            d.colour = blend(a, b, (t0 + t1) / 2);
            d.alpha = 1;
            d.line(x1 + (x2 - x1) * t0, y1 + (y2 - y1) * t0, x1 + (x2 - x1) * t1,
                   y1 + (y2 - y1) * t1, 18);
        }
    }
}

void obj_clv::draw_node() {
    Game& g = game();
    const GameState& s = gs();
    auto& d = g.draw();
    if (y < -160 || y > 1440) return; // off the screen
    auto& pics = g.pictures();
    const eng::Colour mode_colour = eng::to_colour(shadcol);
    // Choosable nodes breathe with the link pulse.
    if (choosable()) {
        int glow = pics.number("spr_clvglow");
        if (glow >= 0)
            d.sprite_ext(glow, 0, x, y, scale * (1 + 0.15 * colcuant),
                         scale * (1 + 0.15 * colcuant), 0, mode_colour, 0.45 + 0.5 * colcuant);
    }
    int shadow = pics.number("spr_clvshad");
    if (shadow >= 0) d.sprite_ext(shadow, 0, x, y + 6, scale, scale, 0, mode_colour, 1);
    eng::Colour tint = blend(col1, col2, colamount);
    if (events > 0.5) tint = eng::c_yellow;
    // Comes after the event tint on purpose of order: a won node off the open path shows grey even
    // if it carries an event.
    if (lvpass > 0.5 && canclick < 0.5) tint = eng::c_dkgrey;
    if (picture >= 0) d.sprite_ext(picture, 0, x, y, scale, scale, angle, tint, 1);
    // Overlays: the event sign, and a tick on a won node of the path taken.
    int over = pics.number("spr_clvover");
    if (over >= 0) {
        if (events > 0.5) d.sprite_ext(over, 0, x + 44, y - 44, 1, 1, 0, eng::c_white, 1);
        if (canclick > 0.5 && node_won(s, number, placen))
            d.sprite_ext(over, 1, x + 44, y + 44, 1, 1, 0, eng::c_white, 1);
    }
    const bool special = number == bonus_number || number == boss_number;
    // A normal node shows its number once the level before it is won. The special test stands
    // first so that 15 and 16 are never turned into a level index, which is meant for 1 to 14.
    bool numbered = special || s.levelcomplete[level_index(s, number) - 1] > 0.5;
    if (numbered && (special || canclick > 0.5)) {
        int nums = pics.number("spr_clvnumbers");
        if (nums >= 0) d.sprite_ext(nums, number, x, y, xs / 1.5, xs / 1.5, 0, mode_colour, 1);
    } else {
        int closed = pics.number("spr_lvnumbers");
        if (closed >= 0) d.sprite_ext(closed, 13, x, y, xs, xs, 0, eng::c_white, 1);
    }
}

void obj_clv::fields(eng::FieldSink& out) const {
    out.num("place", place);
    out.num("cuant", cuant);
    out.num("center", center);
    out.num("number", number);
    out.num("placen", placen);
    out.num("mode", mode);
    out.num("events", events);
    out.num("ob1", ob1);
    out.num("ob2", ob2);
    out.num("ob3", ob3);
    out.num("d1", d1);
    out.num("d2", d2);
    out.num("d3", d3);
    out.num("px", px);
    out.num("py", py);
    out.num("px2", px2);
    out.num("py2", py2);
    out.num("px3", px3);
    out.num("py3", py3);
    out.num("canclick", canclick);
    out.num("clickme", clickme);
    out.num("lvpass", lvpass);
    out.num("able", able);
    out.num("shadcol", shadcol);
    out.num("ca1", ca1);
    out.num("cb1", cb1);
    out.num("xs", xs);
    out.num("scap", scap);
    out.num("canmv", canmv);
    out.num("move", move);
    out.num("loaded", loaded);
}
