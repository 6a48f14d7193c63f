#include "screens/obj_focus.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "engine/ini.h"
#include "fx/draw_text_outline.h"
#include "level/board.h"
#include "level/obj_card.h"
#include "level/obj_player.h"
#include "screens/obj_dialog.h"
#include "skills/obj_items.h"
#include "skills/obj_skillitems.h"
#include "skills/obj_skills.h"

namespace {

using eng::Key;

// The kinds that take focus, from data/keyboard.ini.
const std::set<std::string>& focus_kinds(Game& g) {
    static std::set<std::string> kinds;
    static std::string from;
    const eng::IniFile& ini = g.data_ini("keyboard.ini");
    std::string list = ini.read_string("focus", "kinds", "");
    if (list != from) {
        from = list;
        kinds.clear();
        std::istringstream in(list);
        std::string k;
        while (in >> k) kinds.insert(k);
    }
    return kinds;
}

bool kind_exists(Game& g, const char* kind) {
    for (eng::Entity* e : g.all<eng::Entity>())
        if (std::string(e->kind()) == kind) return true;
    return false;
}

// Dialog buttons take focus under ids no entity has.
constexpr int dialog_ids = 2'000'000'000;

bool key_hit(eng::Input& in, Key k) {
    return in.key_pressed(k);
}

// The arrow pressed this frame as (dx, dy); arrows count only when asked.
bool arrow(eng::Input& in, bool arrows, bool wasd, int& dx, int& dy) {
    dx = dy = 0;
    if ((arrows && key_hit(in, Key::left)) || (wasd && key_hit(in, Key::a))) dx = -1;
    if ((arrows && key_hit(in, Key::right)) || (wasd && key_hit(in, Key::d))) dx = 1;
    if ((arrows && key_hit(in, Key::up)) || (wasd && key_hit(in, Key::w))) dy = -1;
    if ((arrows && key_hit(in, Key::down)) || (wasd && key_hit(in, Key::s))) dy = 1;
    if (dx != 0 && dy != 0) dy = 0;
    return dx != 0 || dy != 0;
}

// Where a press on an entity lands: its own position when that is on it,
// else the middle of its picture.
bool press_point(const eng::Entity& e, double& px, double& py) {
    if (e.hit(e.x, e.y)) {
        px = e.x;
        py = e.y;
        return true;
    }
    double l, t, r, b;
    e.bbox(l, t, r, b);
    double mx = (l + r) / 2, my = (t + b) / 2;
    for (double oy : {0.0, -20.0, 20.0}) {
        if (e.hit(mx, my + oy)) {
            px = mx;
            py = my + oy;
            return true;
        }
        if (e.hit(e.x, e.y + oy)) {
            px = e.x;
            py = e.y + oy;
            return true;
        }
    }
    return false;
}

FocusPlace place_of(const eng::Entity& e, double px, double py) {
    FocusPlace p;
    p.id = e.id();
    p.x = px;
    p.y = py;
    double l, t, r, b;
    e.bbox(l, t, r, b);
    p.w = std::clamp(r - l, 60.0, 900.0);
    p.h = std::clamp(b - t, 50.0, 400.0);
    if (r - l < 1) p.w = p.h = 110;
    return p;
}

} // namespace

double next_game_speed(double speed) {
    if (speed < 1.25) return 1.5;
    if (speed < 1.75) return 2;
    return 1;
}

void obj_focus::cycle_speed(Game& g) {
    g.gs.gamespeed = next_game_speed(g.gs.gamespeed);
    g.audio().play("s_card", false, 1, 1);
    speedshown = 90;
    // A setting: kept at once, as the options screen keeps its own.
    eng::IniFile perm(g.save_path("permanent.ini"));
    perm.write_real("config", "gamespeed", g.gs.gamespeed);
    perm.save();
}

obj_focus& ensure_focus(Game& g) {
    if (auto* f = g.first<obj_focus>()) return *f;
    return g.create<obj_focus>(0, 0);
}

void obj_focus::create() {
    persistent = true;
    depth = -100000;
}

std::vector<FocusPlace> obj_focus::places() const {
    Game& g = game();
    std::vector<FocusPlace> out;
    if (obj_dialog* d = g.first<obj_dialog>()) {
        for (int which : {1, 0}) {
            if (!d->question && which == 0) continue;
            FocusPlace p;
            p.id = dialog_ids + which;
            p.x = !d->question ? 480 : which == 1 ? 330 : 630;
            p.y = 730;
            p.w = 240;
            p.h = 100;
            out.push_back(p);
        }
        return out;
    }
    const auto& kinds = focus_kinds(g);
    // A dark help message holds everything but its own close mark.
    bool held = gs().msj > 0.5 && kind_exists(g, "obj_checkmsj");
    // A pad standing over the screen (keyboard.ini [modal]) lets only its keys take focus.
    std::set<std::string> only;
    const eng::IniFile& ini = g.data_ini("keyboard.ini");
    for (const std::string& modal : ini.keys("modal"))
        if (kind_exists(g, modal.c_str())) {
            std::istringstream in(ini.read_string("modal", modal, ""));
            std::string k;
            while (in >> k) only.insert(k);
        }
    for (eng::Entity* e : g.all<eng::Entity>()) {
        if (!e->visible || e->alpha <= 0.05 || !kinds.count(e->kind())) continue;
        if (held && std::string(e->kind()) != "obj_checkmsj") continue;
        if (!only.empty() && !only.count(e->kind())) continue;
        double px, py;
        if (!press_point(*e, px, py)) continue;
        if (px < 0 || px > 960 || py < 0 || py > 1280) continue; // scrolled away
        out.push_back(place_of(*e, px, py));
    }
    return out;
}

void obj_focus::click(double x, double y, int frames) {
    auto& in = game().input();
    in.pointer_move(x, y);
    in.button_down(eng::Button::primary);
    release_in_ = std::max(1, frames);
}

bool obj_focus::visible_ring() const {
    return engine().input().last_device() != eng::InputDevice::pointer && focus >= 0;
}

void obj_focus::place_ring(const FocusPlace& p) {
    focus = p.id;
    ringx = p.x;
    ringy = p.y;
    ringw = p.w;
    ringh = p.h;
}

void obj_focus::step() {
    Game& g = game();
    auto& in = g.input();
    t += 1;
    if (g.screen() != room_) {
        room_ = g.screen();
        focus = -1;
        inspecting = 0;
    }
    // A press the keys made is let go on the frame after (or after a long press).
    if (release_in_ > 0) {
        if (--release_in_ == 0) in.button_up(eng::Button::primary);
        return;
    }
    if (in.key_pressed(Key::f)) cycle_speed(g);
    if (speedshown > 0) speedshown -= 1;
    if (in.last_device() == eng::InputDevice::pointer) {
        inspecting = 0;
        return;
    }
    bool level = room_ == "rm_play" && gs().pause < 0.5 && !g.exists<obj_dialog>() &&
                 !(gs().msj > 0.5 && kind_exists(g, "obj_checkmsj"));
    if (level)
        level_keys();
    else
        menu_keys();
}

void obj_focus::menu_keys() {
    auto& in = game().input();
    std::vector<FocusPlace> ps = places();
    auto current =
        std::find_if(ps.begin(), ps.end(), [&](const FocusPlace& p) { return p.id == focus; });
    if (current == ps.end())
        focus = -1;
    else
        place_ring(*current); // follows a button that moves
    int dx, dy;
    if (arrow(in, true, true, dx, dy)) {
        if (ps.empty()) return;
        if (focus < 0) {
            // The first arrow shows the ring on the place nearest the middle.
            FocusPlace mid;
            mid.x = 480;
            mid.y = 700;
            auto near = std::min_element(ps.begin(), ps.end(),
                                         [&](const FocusPlace& a, const FocusPlace& b) {
                                             return std::hypot(a.x - mid.x, a.y - mid.y) <
                                                    std::hypot(b.x - mid.x, b.y - mid.y);
                                         });
            place_ring(*near);
        } else {
            int i = focus_step(ps, *current, dx, dy);
            if (i >= 0) place_ring(ps[std::size_t(i)]);
        }
        return;
    }
    if ((key_hit(in, Key::enter) || key_hit(in, Key::space)) && focus >= 0) {
        if (focus >= dialog_ids) {
            click(ringx, ringy);
        } else if (game().find(focus)) {
            click(ringx, ringy);
        }
    }
}

void obj_focus::level_keys() {
    Game& g = game();
    auto& in = g.input();
    GameState& s = gs();
    obj_player* hero = g.first<obj_player>();
    if (!hero) return;
    const bool dev = g.developer();
    int dx, dy;
    bool moved = arrow(in, !dev, true, dx, dy);

    // The bar: 1 2 3 press its first three buttons, Tab the toggle.
    Key bar[] = {Key::k1, Key::k2, Key::k3};
    for (int n = 1; n <= 3; ++n) {
        if (!key_hit(in, bar[n - 1])) continue;
        if (s.heros > 0.5) {
            for (obj_items* it : g.all<obj_items>())
                if (it->slot == n && it->on_level()) click(it->x, it->y);
        } else {
            for (obj_skills* sk : g.all<obj_skills>())
                if (sk->pos == n) click(sk->x, sk->y);
        }
        return;
    }
    if (key_hit(in, Key::tab)) {
        if (obj_skillitems* t = g.first<obj_skillitems>()) {
            double px, py;
            if (press_point(*t, px, py)) click(px, py);
        }
        return;
    }

    // Aiming: with a skill armed the arrows pick among its targets.
    if (s.skill > 0.5) {
        std::vector<FocusPlace> targets;
        for (obj_card* c : g.all<obj_card>())
            if (c->die < 0.5 && std::abs(c->col2 - 65280) < 0.5) {
                FocusPlace p = place_of(*c, c->x, c->y);
                targets.push_back(p);
            }
        auto current = std::find_if(targets.begin(), targets.end(),
                                    [&](const FocusPlace& p) { return p.id == focus; });
        if (current == targets.end()) {
            focus = -1;
            if (!targets.empty() && (moved || key_hit(in, Key::enter))) {
                place_ring(targets.front());
                return;
            }
        }
        if (moved && current != targets.end()) {
            int i = focus_step(targets, *current, dx, dy);
            if (i >= 0) place_ring(targets[std::size_t(i)]);
        } else if ((key_hit(in, Key::enter) || (!dev && key_hit(in, Key::space))) && focus >= 0) {
            click(ringx, ringy);
        }
        return;
    }

    // Inspecting: I puts the ring on the hero, the arrows move it over the
    // board, I or Enter holds on what it shows (its information).
    if (inspecting > 0.5) {
        std::vector<FocusPlace> all{place_of(*hero, hero->x, hero->y)};
        for (obj_card* c : g.all<obj_card>())
            if (c->die < 0.5) all.push_back(place_of(*c, c->x, c->y));
        auto current = std::find_if(all.begin(), all.end(),
                                    [&](const FocusPlace& p) { return p.id == focus; });
        if (current == all.end()) {
            place_ring(all.front());
            current = all.begin();
        }
        if (moved) {
            int i = focus_step(all, *current, dx, dy);
            if (i >= 0) place_ring(all[std::size_t(i)]);
        } else if (key_hit(in, Key::i) || key_hit(in, Key::enter)) {
            inspecting = 0;
            click(ringx, ringy, 32);
            focus = -1;
        } else if (key_hit(in, Key::tab)) {
            inspecting = 0;
            focus = -1;
        }
        return;
    }
    if (key_hit(in, Key::i)) {
        inspecting = 1;
        place_ring(place_of(*hero, hero->x, hero->y));
        return;
    }
    focus = -1;
    if (!moved) return;
    // A step: a click on the card beside the hero that way, with every rule
    // of a click (the board may refuse it).
    double tx = hero->x + dx * board::col_gap, ty = hero->y + dy * board::row_gap;
    obj_card* c = g.nearest<obj_card>(tx, ty);
    if (!c || std::hypot(c->x - tx, c->y - ty) > 60) {
        g.audio().play("s_error", false, 1, 1);
        return;
    }
    click(c->x, c->y);
}

void obj_focus::draw_overlay() {
    auto& d = engine().draw();
    if (speedshown > 0) {
        // "Speed x1.5" for a moment, top right.
        double a = std::min(1.0, speedshown / 20.0);
        std::string sp = gs().gamespeed > 1.75 ? "2" : gs().gamespeed > 1.25 ? "1.5" : "1";
        std::string label = (gs().lang > 0.5 ? "Speed x" : "Velocidad x") + sp;
        d.font = "fnt_buttons";
        d.halign = eng::HAlign::right;
        d.valign = eng::VAlign::middle;
        d.colour = eng::make_colour_rgb(255, 226, 140);
        d.alpha = a;
        draw_text_outline(engine(), 930, 300, label, 2, eng::c_black, 8);
        d.alpha = 1;
    }
    if (!visible_ring()) return;
    double pulse = 0.5 + 0.5 * std::sin(t / 8);
    double w = ringw / 2 + 8 + 3 * pulse, h = ringh / 2 + 8 + 3 * pulse;
    d.alpha = 0.85;
    for (int i = 0; i < 4; ++i) {
        d.colour = i < 2 ? eng::make_colour_rgb(40, 22, 10) : eng::make_colour_rgb(255, 226, 140);
        double k = i < 2 ? 2 - i : i - 2;
        d.rectangle(ringx - w - k, ringy - h - k, ringx + w + k, ringy + h + k, true);
    }
    d.alpha = 1;
}

void obj_focus::fields(eng::FieldSink& out) const {
    out.num("focus", focus);
    out.num("ringx", ringx);
    out.num("ringy", ringy);
    out.num("inspecting", inspecting);
}
