#include "screens/obj_focus.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "engine/ini.h"
#include "fx/draw_text_outline.h"
#include "knowledge/obj_cardsinfogen.h"
#include "knowledge/obj_infoc.h"
#include "level/board.h"
#include "level/obj_card.h"
#include "level/obj_player.h"
#include "map/obj_clv.h"
#include "map/obj_rungenerator.h"
#include "rewards/obj_levelup.h"
#include "rewards/rm_rewardview.h"
#include "screens/help_msj.h"
#include "screens/obj_checkmsj.h"
#include "screens/obj_dialog.h"
#include "screens/obj_golev.h"
#include "screens/obj_helpmsj.h"
#include "screens/obj_sound.h"
#include "screens/obj_volumebar.h"
#include "skills/obj_items.h"
#include "skills/obj_skillitems.h"
#include "skills/obj_skills.h"

namespace {

using eng::Key;

std::vector<std::string> words(const std::string& list) {
    std::vector<std::string> out;
    std::istringstream in(list);
    std::string k;
    while (in >> k) out.push_back(k);
    return out;
}

// The kinds that take focus, from data/keyboard.ini.
const std::set<std::string>& focus_kinds(Game& g) {
    static std::set<std::string> kinds;
    static std::string from;
    const eng::IniFile& ini = g.data_ini("keyboard.ini");
    std::string list =
        ini.read_string("focus", "kinds", "") + " " + ini.read_string("focus", "anywhere", "");
    if (list != from) {
        from = list;
        auto w = words(list);
        kinds = std::set<std::string>(w.begin(), w.end());
    }
    return kinds;
}

// Kinds that answer a press anywhere on the screen (the cinematic's "turn the
// page" prompt): they take focus where they stand, without a hit test.
bool anywhere_kind(Game& g, const std::string& kind) {
    auto w = words(g.data_ini("keyboard.ini").read_string("focus", "anywhere", ""));
    return std::find(w.begin(), w.end(), kind) != w.end();
}

// Lists that scroll: their entries take focus off screen too, and the list
// scrolls to show the one in focus.
bool scrolled_kind(const std::string& kind) {
    return kind == "obj_clv" || kind == "obj_infoc";
}

// The place a screen's ring lands on first: the first kind of the screen's
// `[first]` list that has a place (a map node only when it can be chosen).
const FocusPlace* first_choice(Game& g, const std::string& room,
                               const std::vector<FocusPlace>& ps) {
    auto prefs = words(g.data_ini("keyboard.ini").read_string("first", room, ""));
    for (const std::string& kind : prefs)
        for (const FocusPlace& p : ps) {
            eng::Entity* e = g.find(p.id);
            if (!e || kind != e->kind()) continue;
            if (auto* n = dynamic_cast<obj_clv*>(e); n && !n->choosable()) continue;
            return &p;
        }
    return nullptr;
}

bool kind_exists(Game& g, const char* kind) {
    for (eng::Entity* e : g.all<eng::Entity>())
        if (std::string(e->kind()) == kind) return true;
    return false;
}

// The close mark of a dark help message (the one that holds the screen).
bool dark_close_mark(Game& g, const eng::Entity& e) {
    auto* mark = dynamic_cast<const obj_checkmsj*>(&e);
    if (!mark) return false;
    auto* m = g.find_as<obj_helpmsj>(int(mark->message));
    return m && m->dark > 0.5;
}

bool dark_message_up(Game& g) {
    for (obj_checkmsj* mark : g.all<obj_checkmsj>())
        if (mark->active && dark_close_mark(g, *mark)) return true;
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
    // Cards: the whole card, steady while it flips or swells.
    const std::string kind = e.kind();
    if (kind == "obj_card" || kind == "obj_player" || kind == "obj_infoc") {
        p.w = board::card_w - 16;
        p.h = board::card_h - 16;
    }
    if (kind == "obj_checkmsj") p.w = p.h = 64; // the round close mark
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
    depth = -950000; // over help messages and dialogs, under the transition cover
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
    bool held = dark_message_up(g);
    // A pad standing over the screen (keyboard.ini [modal]) lets only its keys take focus.
    std::set<std::string> only;
    const eng::IniFile& ini = g.data_ini("keyboard.ini");
    for (const std::string& modal : ini.keys("modal"))
        if (kind_exists(g, modal.c_str())) {
            std::istringstream in(ini.read_string("modal", modal, ""));
            std::string k;
            while (in >> k) only.insert(k);
        }
    // The level panel of a chosen map node holds the map until it is answered.
    bool panel = level_panel_open(g);
    for (eng::Entity* e : g.all<eng::Entity>()) {
        if (!e->visible || e->alpha <= 0.05 || !kinds.count(e->kind())) continue;
        const std::string kind = e->kind();
        if (held && !dark_close_mark(g, *e)) continue;
        if (!only.empty() && !only.count(kind)) continue;
        if (panel && kind != "obj_startlevel" && kind != "obj_cancellevel" &&
            kind != "obj_checkmsj")
            continue;
        // Of the level-up captions only the two weapon upgrades are buttons.
        if (auto* cap = dynamic_cast<obj_levelupcap*>(e); cap && !cap->weapon()) continue;
        if (anywhere_kind(g, kind)) {
            FocusPlace p = place_of(*e, e->x, e->y);
            p.w = 300;
            p.h = 44;
            out.push_back(p);
            continue;
        }
        double px, py;
        if (!press_point(*e, px, py)) continue;
        bool off = px < 0 || px > 960 || py < 0 || py > 1280;
        if (off && !scrolled_kind(kind)) continue; // scrolled away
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

std::string obj_focus::focus_kind() const {
    Game& g = game();
    if (focus >= dialog_ids) return g.exists<obj_dialog>() ? "obj_dialog" : "";
    eng::Entity* e = focus >= 0 ? g.find(focus) : nullptr;
    if (!e || !e->visible || e->alpha <= 0.05) return "";
    return e->kind();
}

int obj_focus::layer() const {
    Game& g = game();
    if (g.exists<obj_dialog>()) return 1;
    if (dark_message_up(g)) return 2;
    return 0;
}

void obj_focus::land(const std::vector<FocusPlace>& ps) {
    if (ps.empty()) return;
    Game& g = game();
    auto nearest_to = [&](double x, double y) {
        return &*std::min_element(
            ps.begin(), ps.end(), [&](const FocusPlace& a, const FocusPlace& b) {
                return std::hypot(a.x - x, a.y - y) < std::hypot(b.x - x, b.y - y);
            });
    };
    const FocusPlace* p = nullptr;
    if (lost_) {
        // A reward taken, a card gone: the nearest of its kind that is left;
        // a panel closed: the screen's first choice, else the nearest place.
        std::vector<FocusPlace> same;
        for (const FocusPlace& q : ps)
            if (eng::Entity* e = g.find(q.id); e && lost_kind_ == e->kind()) same.push_back(q);
        if (!same.empty()) {
            const FocusPlace* n = &*std::min_element(
                same.begin(), same.end(), [&](const FocusPlace& a, const FocusPlace& b) {
                    return std::hypot(a.x - ringx, a.y - ringy) <
                           std::hypot(b.x - ringx, b.y - ringy);
                });
            p = &*std::find_if(ps.begin(), ps.end(),
                               [&](const FocusPlace& q) { return q.id == n->id; });
        } else {
            p = first_choice(g, room_, ps);
            if (!p) p = nearest_to(ringx, ringy);
        }
    } else if (layer_ == 0) {
        p = first_choice(g, room_, ps);
        if (!p) p = nearest_to(480, 700);
    } else {
        p = &ps.front(); // a dialog's Yes or OK, a dark message's close mark
    }
    // After a loss the screen's first choice still takes the ring when it
    // appears (a chest opened: its reward cards are dealt a moment later).
    if (lost_) chosen_ = false;
    lost_ = false;
    place_ring(*p);
    bring_into_view();
}

bool obj_focus::uncovered_point(double& px, double& py) const {
    Game& g = game();
    if (!help_msj_holds_input(g, px, py)) return true;
    // A plain hint bubble over the press point would hold the press, as it
    // holds the pointer: press where the button shows beside it instead.
    eng::Entity* e = focus >= 0 && focus < dialog_ids ? g.find(focus) : nullptr;
    if (!e) return false;
    double l, t, r, b;
    e->bbox(l, t, r, b);
    for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j) {
            double x = l + (r - l) * i / 8, y = t + (b - t) * j / 8;
            if (e->hit(x, y) && !help_msj_holds_input(g, x, y)) {
                px = x;
                py = y;
                return true;
            }
        }
    return false;
}

void obj_focus::bring_into_view() {
    Game& g = game();
    eng::Entity* e = focus >= 0 && focus < dialog_ids ? g.find(focus) : nullptr;
    if (!e) return;
    if (auto* n = dynamic_cast<obj_clv*>(e)) {
        // The map eases toward the node until it stands in the middle band.
        obj_rungenerator* gen = g.first<obj_rungenerator>();
        if (gen && (n->y < 300 || n->y > 1000)) gen->scroll_by(640 - n->y - (gen->yym - gen->ym));
    } else if (auto* c = dynamic_cast<obj_infoc*>(e)) {
        // The collection slides sideways so the card is whole on screen.
        obj_cardsinfogen* gen = g.first<obj_cardsinfogen>();
        if (!gen) return;
        double shift = c->x < 120 ? 120 - c->x : c->x > 840 ? 840 - c->x : 0;
        gs().xmove = std::clamp(gs().xmove + shift, gen->scroll_limit(), 0.0);
    }
}

void obj_focus::place_ring(const FocusPlace& p) {
    if (p.id != focus || lost_kind_seen_.empty()) {
        eng::Entity* e = p.id < dialog_ids ? game().find(p.id) : nullptr;
        lost_kind_seen_ = e ? e->kind() : "";
    }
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
        lost_ = false;
        resume_ = -1;
        layer_ = layer();
        chosen_ = false;
        takers_.clear();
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
        awake_ = false;
        return;
    }
    // The ring shows again with the first key after the mouse.
    bool woke = !awake_;
    awake_ = true;
    bool level = room_ == "rm_play" && gs().pause < 0.5 && layer() == 0;
    if (level) {
        if (layer_ != 0) focus = -1;
        layer_ = 0;
        level_keys();
    } else {
        menu_keys(woke);
    }
}

void obj_focus::menu_keys(bool woke) {
    auto& in = game().input();
    // A dialog or a dark message opening takes the ring; closing, it goes
    // back to what it stood on before.
    int now = layer();
    if (now != layer_) {
        if (layer_ == 0) resume_ = focus;
        focus = now == 0 ? resume_ : -1;
        lost_ = false;
        layer_ = now;
    }
    std::vector<FocusPlace> ps = places();
    auto find_focus = [&] {
        return std::find_if(ps.begin(), ps.end(),
                            [&](const FocusPlace& p) { return p.id == focus; });
    };
    // A button that appears to go on with what was just done (a reward
    // card's Confirm) takes the ring as it appears.
    const auto takers = words(game().data_ini("keyboard.ini").read_string("focus", "takes", ""));
    std::set<int> present;
    for (const FocusPlace& p : ps) {
        eng::Entity* e = game().find(p.id);
        if (!e || std::find(takers.begin(), takers.end(), e->kind()) == takers.end()) continue;
        present.insert(p.id);
        if (!takers_.count(p.id) && layer_ == 0) {
            place_ring(p);
            chosen_ = true;
        }
    }
    takers_ = present;
    auto current = find_focus();
    if (current != ps.end() && !chosen_ && layer_ == 0) {
        // Until the player moves it, the ring takes the screen's first choice
        // as soon as there is one (map nodes learn late whether they can be chosen).
        if (const FocusPlace* p = first_choice(game(), room_, ps)) {
            chosen_ = true;
            if (p->id != focus) {
                place_ring(*p);
                bring_into_view();
                current = find_focus();
            }
        }
    }
    if (current != ps.end()) {
        place_ring(*current); // follows a button that moves
    } else {
        if (focus >= 0 && focus != resume_) {
            lost_ = true;
            lost_kind_ = lost_kind_seen_;
        }
        focus = -1;
        land(ps);
        current = find_focus();
    }
    if (current == ps.end()) return;
    int dx, dy;
    if (arrow(in, true, true, dx, dy)) {
        if (woke) return; // the first arrow only shows where the ring stands
        // The volume bar in focus is set by left and right, a step at a time.
        if (dx != 0) {
            if (auto* bar = dynamic_cast<obj_volumebar*>(game().find(focus))) {
                if (bar->shown() && gs().msj < 0.5) {
                    double v = std::round(gs().master / 0.05) * 0.05 + dx * 0.05;
                    gs().master = std::clamp(v, 0.0, 1.0);
                    for (auto* snd : game().all<obj_sound>()) snd->frame = gs().master > 0 ? 0 : 1;
                    game().audio().play("s_click", false, 1, 1);
                }
                return;
            }
        }
        chosen_ = true;
        int i = focus_step(ps, *current, dx, dy);
        if (i >= 0) {
            place_ring(ps[std::size_t(i)]);
            bring_into_view();
        } else if (dy != 0) {
            // Nothing further that way: a list scrolls instead.
            if (auto* view = game().first<obj_regview>()) view->scroll_rows(dy);
        }
        return;
    }
    if (key_hit(in, Key::enter) || key_hit(in, Key::space)) {
        // The volume bar is set by the arrows: a press would drag it to its middle.
        if (dynamic_cast<obj_volumebar*>(game().find(focus))) return;
        double px = ringx, py = ringy;
        bool mark = dynamic_cast<obj_checkmsj*>(game().find(focus)) != nullptr;
        if (layer_ == 0 && !mark && !uncovered_point(px, py)) {
            // A plain hint lies over the whole button: Enter closes it first.
            help_msj_close_all(game());
            return;
        }
        click(px, py);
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
            // The ring goes at once to the target nearest the hero.
            focus = -1;
            if (!targets.empty()) {
                place_ring(*std::min_element(targets.begin(), targets.end(),
                                             [&](const FocusPlace& a, const FocusPlace& b) {
                                                 return std::hypot(a.x - hero->x, a.y - hero->y) <
                                                        std::hypot(b.x - hero->x, b.y - hero->y);
                                             }));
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
            click(ringx, ringy, 32); // the ring stays on the card while it is held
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
    // Walking: the ring stands on the hero, whom the arrows move.
    place_ring(place_of(*hero, hero->x, hero->y));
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
    // A gold band between dark edges, with a soft glow that breathes: it
    // reads on the light sky of the map as on the dark panels.
    double pulse = 0.5 + 0.5 * std::sin(t / 8);
    double w = ringw / 2 + 8 + 3 * pulse, h = ringh / 2 + 8 + 3 * pulse;
    // A button at the edge keeps its whole ring on screen.
    constexpr double edge = 12;
    double l = std::max(edge, ringx - w), r = std::min(eng::Engine::canvas_width - edge, ringx + w);
    double top = std::max(edge, ringy - h),
           bottom = std::min(eng::Engine::canvas_height - edge, ringy + h);
    const eng::Colour dark = eng::make_colour_rgb(40, 22, 10);
    const eng::Colour gold = eng::make_colour_rgb(255, 214, 90);
    auto band = [&](double from, double to, eng::Colour c, double a) {
        d.colour = c;
        d.alpha = a;
        for (double k = from; k <= to; k += 1) d.rectangle(l - k, top - k, r + k, bottom + k, true);
    };
    band(7, 10, gold, 0.18 + 0.17 * pulse);
    band(-2, -1, dark, 0.9);
    band(0, 4, gold, 1);
    band(5, 6, dark, 0.9);
    // Brighter corners mark the ring out on busy pictures.
    d.colour = eng::make_colour_rgb(255, 246, 200);
    d.alpha = 1;
    double c = std::min(26.0, std::min(r - l, bottom - top) / 4);
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
            double cx = (sx < 0 ? l : r) + sx * 2, cy = (sy < 0 ? top : bottom) + sy * 2;
            d.rectangle(std::min(cx, cx - sx * c), cy - 1, std::max(cx, cx - sx * c), cy + 1,
                        false);
            d.rectangle(cx - 1, std::min(cy, cy - sy * c), cx + 1, std::max(cy, cy - sy * c),
                        false);
        }
    d.alpha = 1;
}

void obj_focus::fields(eng::FieldSink& out) const {
    out.num("focus", focus);
    out.num("ringx", ringx);
    out.num("ringy", ringy);
    out.num("inspecting", inspecting);
    out.str("focuskind", focus_kind());
}
