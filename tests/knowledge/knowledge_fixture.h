#pragma once
// A game for the information panel and the collection: the driver in
// process with its own save folder, helpers to open a sheet as an opener
// would, to mark kinds as met, and to read the sounds started.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ini.h"
#include "knowledge/obj_cardinfo.h"
#include "knowledge/obj_cardsinfogen.h"
#include "knowledge/obj_infoc.h"
#include "screens/obj_back.h"
#include "test_game.h"

namespace knowtest {

struct SaveDir {
    std::string path;
    explicit SaveDir(const std::string& name) : path(test_folder("knowledge_" + name)) {}
    ~SaveDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

class Screen {
  public:
    explicit Screen(const std::string& name, const std::string& lang = "en", bool developer = false)
        : dir(name), r(options(dir, lang, developer)) {
        s().tutorial = 35;
    }

    SaveDir dir;
    ScriptRunner r;
    Game& g() { return r.game(); }
    GameState& s() { return r.game().gs; }

    void run(const std::string& line) {
        std::ostringstream out;
        std::string err;
        ASSERT_TRUE(r.run_line(line, out, err)) << line << ": " << err;
    }

    // The card sheet of a kind, opened from the map as a tap in the collection would.
    obj_cardinfo& card_sheet(double card, const std::string& status = "", double chance = 0,
                             double index = 0, double value = -1) {
        s().info = card;
        s().iname = "A card";
        s().textinfo = "What it does";
        s().skillsinfo = 0;
        s().effectcaptype = status;
        s().effectcapchance = chance;
        s().effectcap = index;
        s().infovalue = value;
        s().roomgo = "rm_levels";
        run("goto rm_info");
        r.frames(1);
        return *info_panel(g());
    }
    // The hero sheet of the chosen hero.
    obj_cardinfo& hero_sheet(const std::string& status = "", double index = 0) {
        s().info = 36;
        s().hero[0] = "spr_warrior";
        s().skillsinfo = 1;
        s().effect = status;
        s().effectcaptype = status;
        s().effectcap = index;
        s().roomgo = "rm_levels";
        run("goto rm_info");
        r.frames(1);
        return *info_panel(g());
    }

    // Records kinds as dealt on a board (what the board writes).
    void met(std::initializer_list<int> cards) {
        eng::IniFile views(g().save_path("cardsview.ini"));
        for (int c : cards) views.write_real("Views", std::to_string(c), 1);
        ASSERT_TRUE(views.save());
    }
    bool revealed_on_disk(int card) {
        eng::IniFile open(g().save_path("cardsopen.ini"));
        return open.read_real("cards", std::to_string(card), 0) > 0.5;
    }

    // The collection card of a kind, if listed.
    obj_infoc* collection_card(double card) {
        for (auto* c : g().all<obj_infoc>())
            if (c->card == card && c->die < 0.5) return c;
        return nullptr;
    }

    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (auto& p : r.audio().take_plays()) out.push_back(p.name);
        return out;
    }
    static int count(const std::vector<std::string>& v, const std::string& name) {
        return int(std::count(v.begin(), v.end(), name));
    }

  private:
    static ScriptRunner::Options options(const SaveDir& d, const std::string& lang, bool dev) {
        ScriptRunner::Options o = game_options(d.path, 11, lang);
        o.game.developer = dev;
        return o;
    }
};

// Where the back button of both screens stands.
constexpr double back_x = obj_back::back_x, back_y = obj_back::back_y;

} // namespace knowtest
