#pragma once
// Games opened on the hero screen or the shop between runs, and the taps a
// player makes there.
#include <algorithm>
#include <string>
#include <vector>

#include "meta/obj_herochoose.h"
#include "test_game.h"

// A game on `room` between runs (start-up over, tutorial done) with `coins`.
// keep: the folder of an earlier game of the test, as that game left it.
inline std::unique_ptr<ScriptRunner> meta_game(const std::string& name, const std::string& room,
                                               double coins, bool keep = false) {
    std::string folder = "meta_" + name;
    auto r = game_in_folder(keep ? test_folder_path(folder) : test_folder(folder), 14);
    Game& g = r->game();
    r->frames(1);
    g.gs.load = 0;
    g.gs.tutorial = 35;
    if (coins >= 0) g.gs.coins = coins;
    g.goto_screen_now(room);
    r->frames(2);
    r->audio().take_plays();
    return r;
}

inline obj_herochoose* hero_card(Game& g, int card) {
    for (auto* c : g.all<obj_herochoose>())
        if (int(c->card) == card) return c;
    return nullptr;
}

// Slides the row with its arrows until the hero's card is fully shown.
inline obj_herochoose* bring_into_view(ScriptRunner& r, int card) {
    Game& g = r.game();
    obj_herochoose* c = hero_card(g, card);
    for (int i = 0; c && !c->fully_visible() && i < 4; ++i) {
        r.tap(c->xgo > 704 ? 890 : 70, c->y);
        r.frames(40);
    }
    return c;
}

inline void tap_hero(ScriptRunner& r, int card) {
    obj_herochoose* c = bring_into_view(r, card);
    if (c) r.tap(c->x, c->y);
}

inline std::vector<std::string> sounds(ScriptRunner& r) {
    std::vector<std::string> out;
    for (auto& p : r.audio().take_plays()) out.push_back(p.name);
    return out;
}

inline bool played(const std::vector<std::string>& s, const std::string& name) {
    return std::find(s.begin(), s.end(), name) != s.end();
}

inline int log_count(const std::vector<std::string>& log, const std::string& part) {
    int n = 0;
    for (auto& e : log) n += e.find(part) != std::string::npos;
    return n;
}
