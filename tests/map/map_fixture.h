#pragma once
// A game on the headless platform with the map screen open, and helpers to
// find nodes, choose them, start their levels and come back as a win would.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ini.h"
#include "map/map_rules.h"
#include "map/obj_clv.h"
#include "map/obj_globe.h"
#include "map/obj_levelchoose.h"
#include "map/obj_rungenerator.h"
#include "screens/obj_checkmsj.h"
#include "screens/obj_helpmsj.h"
#include "test_game.h"

namespace map_test {

class MapGame : public ::testing::Test {
  protected:
    std::unique_ptr<ScriptRunner> r;
    std::string dir;
    Game& g() { return r->game(); }
    GameState& s() { return r->game().gs; }

    // A fresh game (its own folder, the given seed) on a new run's map.
    void make(std::uint64_t seed = 5) {
        r.reset();
        dir = test_folder(std::string("map_") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        r = game_in_folder(dir, seed);
        r->frames(2);
        s().tutorial = 35;
        s().load = 0;
        s().levelcomplete[0] = 1; // what the hero screen sets for a new run
        open_map();
    }
    // The game restarted in the same folder, on its start screen.
    void restart(std::uint64_t seed = 6) {
        r.reset();
        r = game_in_folder(dir, seed);
        r->frames(2);
    }
    void TearDown() override {
        r.reset();
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    // Opens the map directly and lets the nodes settle (links, reachability, save).
    void open_map() {
        g().goto_screen_now("rm_levels");
        r->frames(12);
    }
    std::string world_path(int act) const { return dir + "/world" + std::to_string(act) + ".ini"; }

    std::vector<obj_clv*> nodes() { return g().all<obj_clv>(); }
    obj_rungenerator& gen() { return *g().first<obj_rungenerator>(); }
    // The nodes of one number (both nodes of a normal row, both bonus or boss nodes).
    std::vector<obj_clv*> numbered(double number) {
        std::vector<obj_clv*> out;
        for (obj_clv* n : nodes())
            if (n->number == number) out.push_back(n);
        return out;
    }
    obj_clv* special(double row) {
        for (obj_clv* n : nodes())
            if (n->placen == row) return n;
        return nullptr;
    }
    // Map row of a node (1..18), from its number and special row.
    static int row_of(const obj_clv& n) {
        if (n.placen > 0) return int(n.placen);
        int k = int(n.number);
        return k + (k > 3) + (k > 7) + (k > 10); // past rows 4, 9 and 13
    }
    std::vector<obj_clv*> row(int i) {
        std::vector<obj_clv*> out;
        for (obj_clv* n : nodes())
            if (row_of(*n) == i) out.push_back(n);
        std::sort(out.begin(), out.end(), [](obj_clv* a, obj_clv* b) { return a->x < b->x; });
        return out;
    }
    // Brings a node to the middle of the screen, scrolling the map as a drag does.
    void show(obj_clv& n) {
        gen().yym = gen().ym + (640 - n.y);
        r->frames(80);
    }
    // Runs one driver command line; it must be accepted.
    void run(const std::string& line) {
        std::ostringstream out;
        std::string err;
        ASSERT_TRUE(r->run_line(line, out, err)) << line << ": " << err;
    }
    // Taps a node where it stands now.
    void tap(obj_clv& n) {
        show(n);
        r->tap(n.x, n.y);
        r->frames(1);
    }
    obj_globe* panel() { return g().first<obj_globe>(); }
    // Closes the help messages up, as a player reads and closes them.
    void close_help() {
        for (int i = 0; i < 10 && g().exists<obj_helpmsj>(); ++i) {
            r->frames(4);
            for (obj_checkmsj* b : g().all<obj_checkmsj>())
                if (b->active) r->tap(b->x, b->y);
            r->frames(30);
        }
    }
    // Taps the node and the panel's start button; true when the level opens.
    bool enter(obj_clv& n) {
        tap(n);
        if (!panel()) return false;
        r->frames(10);
        close_help();
        r->tap(672, 1100);
        for (int i = 0; i < 40 && g().screen() == "rm_levels"; ++i) r->frames(1);
        return g().screen() == "rm_play" || g().screen() == "rm_events";
    }
    // What winning the level just entered leaves, then the way back to the map.
    void win_and_return() {
        s().levelcomplete[s().level] = 1;
        s().levelreward[s().level] = 1;
        if (s().bossp > 0) s().lvboss[s().bossp] = 1;
        open_map();
    }
    // Enters and wins the node of `row` chosen by `pick` (0 left, 1 right).
    void climb(int row_number, int pick = 0) {
        auto rw = row(row_number);
        ASSERT_FALSE(rw.empty());
        obj_clv* n = rw[std::min<std::size_t>(std::size_t(pick), rw.size() - 1)];
        if (!n->choosable())
            for (obj_clv* o : rw)
                if (o->choosable()) n = o;
        ASSERT_TRUE(n->choosable()) << "row " << row_number;
        ASSERT_TRUE(enter(*n)) << "row " << row_number;
        win_and_return();
    }
};

} // namespace map_test
