#include "map/obj_rungenerator.h"

#include <cmath>

#include "map/map_rules.h"
#include "map/obj_clv.h"
#include "screens/obj_control.h"
#include "screens/obj_cursor.h"
#include "screens/obj_golev.h"
#include "state/profile.h"

namespace {

// The column's x range about the map origin (both ends included).
void column_range(int column, double x0, long long& lo, long long& hi) {
    double a = column == 1 ? -320 : column == 2 ? -32 : 256;
    lo = (long long)std::floor(x0 + a);
    hi = lo + 64;
}

} // namespace

int roll_row_events(double& eventamount, int row, const std::array<bool, 4>& has,
                    const std::function<long long()>& pick) {
    int event_column = 0;
    for (int c = 1; c <= 3; ++c)
        if (has[std::size_t(c)] && eventamount > 0 && row > 4 && pick() == 1) {
            eventamount -= 1;
            event_column = c; // a later success in the row replaces an earlier one
        }
    return event_column;
}

void background_changer(Game& g) {
    static const eng::Colour colours[4] = {
        eng::make_colour_rgb(0, 98, 29), eng::make_colour_rgb(0, 27, 17),
        eng::make_colour_rgb(0, 45, 2), eng::make_colour_rgb(0, 77, 25)};
    int act = g.gs.world >= 0 && g.gs.world <= 3 ? int(g.gs.world) : 0;
    backdrop_set_act(g, act);
    g.backdrop.colour = colours[act];
}
DW_CALLABLE(background_changer);

void obj_rungenerator::create() {
    depth = 500; // behind the map's bars and panel
    picture = engine().pictures().number("spr_rungenerator");
    ym = yym = y;
    if (!scr_worldload(game())) generate();
    ym = yym = y;
    set_timer(t_save, 10);
}

void obj_rungenerator::generate() {
    Game& g = game();
    eng::Random& rnd = g.random();
    generated = 1;
    eventamount = double(rnd.irandom_range(4, 8));
    double m = double(rnd.irandom_range(1, 3));
    mode = {0, m, m - 1, m + 1};
    const double x0 = x, y0 = y;
    std::array<obj_clv*, 4> prev{}; // the row above, by column
    for (int i = 1; i <= map_rows; ++i) {
        std::array<bool, 4> has{};
        int event_column = 0;
        const bool special = special_row(i);
        if (!special) {
            lvnum += 1;
            int empty = int(rnd.irandom_range(1, 3));
            for (int c = 1; c <= 3; ++c) has[std::size_t(c)] = c != empty;
            event_column =
                roll_row_events(eventamount, i, has, [&rnd] { return rnd.irandom_range(-2, 1); });
        } else {
            has[std::size_t(rnd.irandom_range(1, 3))] = true;
        }
        const double count = special ? 1 : 2;
        std::array<obj_clv*, 4> row{};
        for (int c = 1; c <= 3; ++c) {
            if (!has[std::size_t(c)]) continue;
            long long lo, hi;
            column_range(c, x0, lo, hi);
            double nx = double(rnd.irandom_range(lo, hi));
            long long ylo = (long long)std::floor(y0 + 256.0 * i);
            double ny = double(rnd.irandom_range(ylo, ylo + 64));
            obj_clv& n = g.create<obj_clv>(nx, ny);
            n.place = c;
            for (int k = 1; k <= 3; ++k)
                n.prev(k) = prev[std::size_t(k)] ? prev[std::size_t(k)]->id() : -1;
            n.cuant = count;
            n.center = has[2] ? 1 : 0;
            n.mode = mode[std::size_t(c)];
            if (!special) {
                n.number = lvnum;
                n.events = c == event_column ? 1 : 0;
            } else {
                n.number = special_number(i);
                n.placen = i;
            }
            if (i == 1) n.canclick = 1;
            n.set_timer(obj_clv::t_links, 4);
            row[std::size_t(c)] = &n;
        }
        prev = row;
    }
}

bool obj_rungenerator::drag_allowed() {
    Game& g = game();
    return gs().msj < 0.5 && !cover_exists(g) && canmv > 0.5 && !level_panel_open(g) && move < 0.5;
}

void obj_rungenerator::scroll_by(double dy) {
    if (drag_allowed()) yym += dy;
}

void obj_rungenerator::global_pressed() {
    pressy = game().input().y();
    dragged = 0;
    if (!drag_allowed()) return;
    ym = yym = game().input().y();
    mv = 1;
}

void obj_rungenerator::global_released() {
    mv = 0;
}

void obj_rungenerator::step() {
    Game& g = game();
    // Without a cover (the map opened directly) nothing else lets the map go.
    if (!cover_exists(g) && move < 0.5) canmv = 1;
    if (move > 0.5) {
        slide_out();
        return;
    }
    eng::Input& in = g.input();
    if (in.held() && std::fabs(in.y() - pressy) > drag_threshold) dragged = 1;
    if (mv > 0.5 && in.held() && drag_allowed()) yym = in.y();
    if (in.wheel_turned() != 0 && drag_allowed()) yym += wheel_step * in.wheel_turned();
    double d = ym - yym;
    if (d != 0) {
        // A quarter of the gap a frame; the last pixel is closed at once.
        double dy = std::fabs(d) < 1 ? d : d / 4;
        ym -= dy;
        y -= dy;
        for (obj_clv* n : g.all<obj_clv>()) n->scroll(-dy);
    }
}

void obj_rungenerator::slide_out() {
    Game& g = game();
    double target = xstart - 960;
    x += (target - x) / 10;
    obj_cursor* hand = pointer(g);
    if (hand) hand->moving = 1; // the map's dark cover while the acts change
    if (std::fabs(x - target) > 16) return;
    move = 2;
    if (hand) hand->moving = 0;
    fade_in_cover(g);
    destroy();
    for (obj_clv* n : g.all<obj_clv>()) n->destroy(); // the old act's map goes with it
    background_changer(g);
    scr_savegame(g);
    g.create<obj_rungenerator>(480, 224);
}

void obj_rungenerator::timer(int i) {
    if (i != t_save) return;
    scr_saveworld(game());
    // The new map's draws came after the map screen's save: the profile
    // keeps the run generator's position past them, so a run resumed from
    // this map draws on as if it had never stopped.
    if (generated > 0.5) save_run_generator(game());
}

void obj_rungenerator::draw() {
    Game& g = game();
    auto& d = g.draw();
    if (picture >= 0) d.sprite_ext(picture, 0, x, y, 0.5, 0.5, 0, eng::c_white, 1);
    std::vector<obj_clv*> nodes = g.all<obj_clv>();
    // The links first, so that no link crosses a node.
    for (obj_clv* n : nodes) n->draw_links();
    for (obj_clv* n : nodes) n->draw_node();
}

void obj_rungenerator::fields(eng::FieldSink& out) const {
    out.num("lvnum", lvnum);
    out.num("eventamount", eventamount);
    out.num("mode1", mode[1]);
    out.num("mode2", mode[2]);
    out.num("mode3", mode[3]);
    out.num("canmv", canmv);
    out.num("mv", mv);
    out.num("ym", ym);
    out.num("yym", yym);
    out.num("move", move);
    out.num("generated", generated);
    out.num("dragged", dragged);
}
