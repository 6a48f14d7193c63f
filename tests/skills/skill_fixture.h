#pragma once
// A level board ready for skills and items: the driver in process, a hero of
// choice on a dealt board, and helpers to lay out the cards around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "level/obj_card.h"
#include "level/obj_manabar.h"
#include "level/obj_player.h"
#include "skills/obj_items.h"
#include "skills/obj_skills.h"
#include "test_game.h"

namespace skilltest {

// Board places around the hero at the centre.
constexpr double hx = 480, hy = 608;
constexpr double left_x = 256, right_x = 704, up_y = 352, down_y = 864;
constexpr double far_right_x = 928, far_left_x = 32;
// Where the bottom bar's buttons and slots rest.
constexpr double bar_y = 1168;
constexpr double slot_x[4] = {0, 128, 320, 512};

// A save folder of this test process alone, removed afterwards (other
// checkouts may run the same tests at the same time).
struct SaveDir {
    std::string path;
    explicit SaveDir(const std::string& name) : path(test_folder("skills_" + name)) {}
    ~SaveDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

inline ScriptRunner::Options options(const SaveDir& dir, std::uint64_t seed = 7) {
    return game_options(dir.path, seed);
}

class Board {
  public:
    explicit Board(const std::string& name, std::uint64_t seed = 7)
        : dir(name), r(options(dir, seed)) {}

    SaveDir dir;
    ScriptRunner r;
    Game& g() { return r.game(); }
    GameState& s() { return r.game().gs; }

    void run(const std::string& line) {
        std::ostringstream out;
        std::string err;
        ASSERT_TRUE(r.run_line(line, out, err)) << line << ": " << err;
    }

    // Opens a level with the hero and waits until the deal has landed and
    // the hero stands on the board with the skill bar up.
    void open(const std::string& hero, bool big = false) {
        s().hero[0] = hero;
        s().tutorial = 35;
        s().level = 3;
        s().biggame = big ? 1 : 0;
        s().cardsleft = 60;
        s().bads = 20;
        s().items = 20;
        s().puse = 20;
        // Room above the start values, so gains show before the caps.
        s().maxlife = 200;
        s().maxshield = 200;
        s().maxmana = 200;
        run("call scr_deckmaker");
        run("goto rm_play");
        settle(600);
        s().life = 100;
        s().shield = 0;
        s().mana = 0;
    }

    // Runs frames until the board is quiet: every card in place, the hero
    // on the board and the mana bar idle.
    void settle(int most = 120) {
        for (int i = 0; i < most; ++i) {
            r.frames(1);
            auto* h = g().first<obj_player>();
            if (!h || h->mov != -1 || h->x != h->xgo || h->y != h->ygo) continue;
            bool quiet = true;
            for (auto* c : g().all<obj_card>())
                if (c->mov != 2 || c->die > 0.5 || c->x != c->xgo || c->y != c->ygo) quiet = false;
            if (auto* m = g().first<obj_manabar>(); m && m->add != 0) quiet = false;
            for (auto* b : g().all<obj_skills>())
                if (s().heros < 0.5 && b->y != bar_y) quiet = false;
            for (auto* b : g().all<obj_items>())
                if (s().heros > 0.5 && (b->y != bar_y || b->x != slot_x[int(b->slot)]))
                    quiet = false;
            if (quiet && s().canclick == 1) return;
        }
    }

    obj_player& hero() { return *g().first<obj_player>(); }
    obj_card& at(double x, double y) {
        obj_card* best = nullptr;
        double bd = 1e18;
        for (auto* c : g().all<obj_card>()) {
            if (c->die > 0.5) continue;
            double d = (c->x - x) * (c->x - x) + (c->y - y) * (c->y - y);
            if (d < bd) {
                bd = d;
                best = c;
            }
        }
        return *best;
    }
    // Lays a card of the given kind and value on the place nearest (x, y).
    obj_card& lay(double x, double y, const std::string& effect, double value) {
        obj_card& c = at(x, y);
        c.effect = effect;
        c.caption = value;
        c.captionfull = value;
        c.typeeffect.clear();
        c.effectchance = 0;
        c.effectdmg = 0;
        return c;
    }
    // Every card of the board becomes a plain card with no effect.
    void clear_board() {
        for (auto* c : g().all<obj_card>())
            if (c->die < 0.5) {
                c->effect = "";
                c->caption = 1;
                c->typeeffect.clear();
            }
    }

    obj_skills& button(int pos) {
        for (auto* b : g().all<obj_skills>())
            if (b->pos == pos) return *b;
        ADD_FAILURE() << "no skill button " << pos;
        return *g().first<obj_skills>();
    }
    void tap(double x, double y) { r.tap(x, y); }
    void tap_skill(int pos) { tap(slot_x[pos], bar_y); }
    // Arms the skill and, for a targeted one, taps the target.
    void use_skill(int pos, double tx = -1, double ty = -1) {
        tap_skill(pos);
        if (tx >= 0) tap(tx, ty);
    }
    // Shows the items panel, on the page of the item entry, and taps its slot.
    void use_item(int entry) {
        s().heros = 1;
        s().itempage = entry > 3 ? 1 : 0;
        settle(60);
        tap(slot_x[(entry - 1) % 3 + 1], bar_y);
    }

    // Names of the sounds started since the last look.
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (auto& p : r.audio().take_plays()) out.push_back(p.name);
        return out;
    }
    static int count(const std::vector<std::string>& v, const std::string& name) {
        return int(std::count(v.begin(), v.end(), name));
    }
    void forget_sounds() { r.audio().take_plays(); }
};

} // namespace skilltest
