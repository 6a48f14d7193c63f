// Save-area files kept parsed in memory: a look never costs a parse, yet every
// change on disk made by another part of the game (the collection screen
// saving, a data erase deleting) is seen at the next look.
#include <gtest/gtest.h>

#include "engine/ini.h"
#include "game/save_cache.h"
#include "level/moves_fixture.h"
#include "state/profile.h"

TEST(CachedSaveFile, SeesEveryChangeMadeOnDisk) {
    const std::string dir = test_folder("save_cache");
    const std::string path = dir + "/cardsview.ini";
    struct Case {
        const char* change;
        void (*act)(const std::string& path);
        double views5, views9; // what a look finds afterwards
    } cases[] = {
        {"nothing", [](const std::string&) {}, 1, 0},
        {"another writer adds a key",
         [](const std::string& p) {
             eng::IniFile f(p);
             f.write_real("Views", "9", 1);
             f.save();
         },
         1, 1},
        {"deleted", [](const std::string& p) { eng::file_delete(p); }, 0, 0},
        {"rewritten with the same size",
         [](const std::string& p) { eng::write_file_atomic(p, "[Views]\n5=2\n"); }, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        eng::write_file_atomic(path, "[Views]\n5=1\n");
        CachedSaveFile cached(path);
        EXPECT_EQ(cached.ini().read_real("Views", "5", 0), 1);
        c.act(path);
        EXPECT_EQ(cached.ini().read_real("Views", "5", 0), c.views5);
        EXPECT_EQ(cached.ini().read_real("Views", "9", 0), c.views9);
    }
}

TEST(CachedSaveFile, WritesAreOnDiskAtOnceAndUnsavedOnesAreNotDropped) {
    const std::string dir = test_folder("save_cache_writes");
    const std::string path = dir + "/cardsview.ini";
    CachedSaveFile cached(path);
    cached.ini().write_real("Views", "7", 1);
    // A look before the save keeps the change.
    EXPECT_EQ(cached.ini().read_real("Views", "7", 0), 1);
    ASSERT_TRUE(cached.save());
    EXPECT_EQ(eng::IniFile(path).read_real("Views", "7", 0), 1);
    EXPECT_FALSE(cached.ini().dirty());
}

// The level records first sightings through the game's kept copy; after a
// data erase the same kinds are new again.
TEST(CachedSaveFile, FirstSightingsAfterADataErase) {
    using namespace moves_test;
    ScriptRunner r(options("sightings", 5));
    Game& g = r.game();
    r.frames(1);
    LevelSetup su;
    su.level = 3;
    auto new_cards = [&] {
        enter_level(g, su);
        EXPECT_TRUE(settle(r));
        int n = 0;
        for (obj_card* c : g.all<obj_card>()) n += c->isnew ? 1 : 0;
        return n;
    };
    const std::string record = g.save_path("cardsview.ini");
    auto all_on_disk = [&] {
        eng::IniFile f(record); // what the collection screen reads
        for (obj_card* c : g.all<obj_card>())
            if (g.pictures().by_number(int(c->card))->has_tag("card") &&
                f.read_real("Views", std::to_string(int(c->card)), 0) != 1)
                return false;
        return true;
    };
    EXPECT_GT(new_cards(), 0);
    EXPECT_TRUE(all_on_disk());
    delete_all_data(g);
    EXPECT_GT(new_cards(), 0);
    EXPECT_TRUE(all_on_disk());
}
