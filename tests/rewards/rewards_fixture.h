#pragma once
// The rewards screen opened on a game of the test's own: helpers to set the
// run up, tap the screen's pieces, open a chest and wait for its cards.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rewards/obj_levelup.h"
#include "rewards/obj_rchest.h"
#include "rewards/obj_regcard.h"
#include "rewards/rm_rewards.h"
#include "skills/obj_items.h"
#include "test_game.h"

namespace rewards_test {

struct Screen {
    explicit Screen(const std::string& name, std::uint64_t seed = 11)
        : dir(test_folder("rewards_" + name)), r(game_in_folder(dir, seed)) {}

    std::string dir;
    std::unique_ptr<ScriptRunner> r;
    Game& g() { return r->game(); }
    GameState& s() { return r->game().gs; }

    // Sets the run up as a won level would leave it, then opens the screen.
    void open(const std::function<void(GameState&)>& setup = {}) {
        s().load = 0;
        s().showmsj = 0; // the chests' hints would hold the taps
        s().level = 5;
        s().levelreward[3] = 1;
        if (setup) setup(s());
        g().goto_screen_now("rm_rewards");
        r->frames(25); // chests and the key counter fully shown
        r->audio().take_plays();
    }

    void tap(const eng::Entity& e) { r->tap(e.x, e.y); }
    void tap(double x, double y) { r->tap(x, y); }

    std::vector<obj_rchest*> chests() { return g().all<obj_rchest>(); }
    std::vector<obj_regcard*> cards() {
        auto c = g().all<obj_regcard>();
        std::sort(c.begin(), c.end(), [](auto* a, auto* b) { return a->pos < b->pos; });
        return c;
    }
    obj_levelupcap* icon(int caption) {
        for (auto* c : g().all<obj_levelupcap>())
            if (c->caption == caption) return c;
        return nullptr;
    }
    obj_add* add(int row) {
        for (auto* a : g().all<obj_add>())
            if (a->row == row) return a;
        return nullptr;
    }
    // Taps the button of level-up choice 1..5.
    void choose(int choice) {
        if (choice <= 3)
            tap(*add(choice));
        else
            tap(*icon(choice));
    }

    // Opens the first chest and runs until the four cards have landed.
    void open_chest(obj_rchest* c = nullptr) {
        tap(c ? *c : *chests().front());
        wait_landed();
    }
    void wait_landed() {
        for (int i = 0; i < 400; ++i) {
            auto cs = cards();
            if (std::all_of(cs.begin(), cs.end(), [](auto* c) { return c->snd > 0.5; })) break;
            r->frames(1);
        }
        r->frames(2);
    }
    // Picks the card at position pos, then waits for the buttons to show.
    void pick(int pos) {
        tap(*cards()[std::size_t(pos - 1)]);
        r->frames(25);
    }
    void confirm() {
        tap(*g().first<obj_regyes>());
        r->frames(2);
    }

    int plays(const std::string& name) {
        int n = 0;
        for (auto& p : r->audio().take_plays()) n += p.name == name;
        return n;
    }
};

} // namespace rewards_test
