// World files: a map survives leaving the screen and restarting the game, and
// a damaged or tampered file gives a new map, never a crash or a hang.
#include <fstream>
#include <functional>

#include "map_fixture.h"

using map_test::MapGame;

namespace {

// Checks the saved map by comparing snapshots of its nodes. NodeView holds the fields two maps are
// compared by, view() copies them from the live entities, and write_text() puts raw bytes where
// the world file belongs. The tests share one cycle: make a map, change or keep its file, open the
// map again, then look at the nodes and at gen().generated, which is 0 when the file was used and
// 1 when a new map took its place.
struct NodeView {
    double x, y, number, placen, mode, events, d1, d2, d3, canclick, clickme;
    bool operator==(const NodeView&) const = default;
};

// Copies values instead of keeping pointers, so a snapshot can still be compared after the map has
// been opened again with other node objects. The order of ns is kept, and vector equality
// therefore also requires the nodes to come back in the same order.
std::vector<NodeView> view(const std::vector<obj_clv*>& ns) {
    std::vector<NodeView> out;
    for (obj_clv* n : ns)
        out.push_back({n->x, n->y, n->number, n->placen, n->mode, n->events, n->d1, n->d2, n->d3,
                       n->canclick, n->clickme});
    return out;
}

// Binary mode writes the bytes unchanged. The temporary stream closes at the end of the statement,
// so the file is complete before the caller opens the map.
void write_text(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

} // namespace

TEST_F(MapGame, AMapSurvivesLeavingTheScreenAndRestarting) {
    make();
    gen().yym = gen().ym - 700; // scrolled down the map
    r->frames(80);
    climb(1, 1);
    // Taken after the climb, so the comparisons below cover the progress made on the map and not
    // just its layout.
    auto before = view(nodes());
    double gy = gen().y;
    ASSERT_EQ(before.size(), 32u);

    g().goto_screen_now("rm_config");
    open_map();
    EXPECT_EQ(view(nodes()), before);
    // Equal nodes alone would not show where they came from; 0 here says that the file was read.
    EXPECT_EQ(gen().generated, 0);

    restart();
    s().load = 0;
    open_map();
    EXPECT_EQ(view(nodes()), before) << "the same map with the same path after a restart";
    EXPECT_NEAR(gen().y, gy, 1e-9) << "where the map was scrolled to";
    EXPECT_EQ(s().levelcomplete[1], 1);
}

TEST_F(MapGame, TheWriterReplacesTheWholeFile) {
    make();
    // An older file of another shape: more sections than a map has.
    eng::IniFile big;
    big.write_real("amount", "amount", 40);
    // Forty sections holding nothing but x: the file has to be refused, and sections 32 to 39
    // would show up below if the writer merged into it.
    for (int i = 0; i < 40; ++i) big.write_real(std::to_string(i), "x", i);
    ASSERT_TRUE(big.save_as(world_path(0)));
    open_map();
    EXPECT_EQ(gen().generated, 1);
    eng::IniFile now(world_path(0));
    EXPECT_EQ(now.read_real("amount", "amount", 0), 32);
    // 32 node sections plus "amount" make 33.
    EXPECT_EQ(now.section_names().size(), 33u) << "no section of the older map is left";
    EXPECT_FALSE(eng::file_exists(world_path(0) + ".tmp"));
}

TEST_F(MapGame, DamagedWorldFilesGiveANewMap) {
    struct Case {
        const char* what;
        std::function<void(eng::IniFile&)> damage;
        bool kept; // the file is still used
    } cases[] = {
        {"untouched", [](eng::IniFile&) {}, true},
        {"a missing key reads its default", [](eng::IniFile& f) { f.key_delete("5", "ob1"); },
         true},
        {"a huge amount", [](eng::IniFile& f) { f.write_real("amount", "amount", 1e12); }, false},
        {"a negative amount", [](eng::IniFile& f) { f.write_real("amount", "amount", -5); }, false},
        {"text for the amount", [](eng::IniFile& f) { f.write_string("amount", "amount", "lots"); },
         false},
        {"no amount", [](eng::IniFile& f) { f.section_delete("amount"); }, false},
        {"a missing node section", [](eng::IniFile& f) { f.section_delete("7"); }, false},
        {"text for a position", [](eng::IniFile& f) { f.write_string("3", "y", "down"); }, false},
        {"a position no drag makes", [](eng::IniFile& f) { f.write_real("3", "x", 1e300); }, false},
        {"a link to a node that does not exist",
         [](eng::IniFile& f) {
             // Not every node need have a d1 link, so this looks for the first one that does and
             // damages that link alone.
             for (int i = 0; i < 32; ++i)
                 if (f.read_real(std::to_string(i), "d1", 0) == 1) {
                     f.write_real(std::to_string(i), "px", 99999);
                     return;
                 }
         },
         false},
        {"a link flag out of range", [](eng::IniFile& f) { f.write_real("9", "d2", 7); }, false},
        {"an unknown mode", [](eng::IniFile& f) { f.write_real("9", "mode", 9); }, false},
        {"a node number out of range", [](eng::IniFile& f) { f.write_real("9", "number", 40); },
         false},
        {"nothing on the first row can be chosen",
         [](eng::IniFile& f) {
             // Every node with number 1 is blocked, because a single one left open would still
             // give the player a way in.
             for (int i = 0; i < 32; ++i)
                 if (f.read_real(std::to_string(i), "number", 0) == 1)
                     f.write_real(std::to_string(i), "canclick", 0);
         },
         false},
        {"a third boss",
         [](eng::IniFile& f) {
             f.write_real("0", "number", 16);
             f.write_real("0", "placen", 9);
         },
         false},
    };
    make();
    // Each case parses this text afresh, so the damage of one case never carries over into the
    // next.
    const std::string good = eng::read_file(world_path(0));
    auto original = view(nodes());
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::IniFile f = eng::IniFile::parse(good);
        c.damage(f);
        ASSERT_TRUE(f.save_as(world_path(0)));
        open_map();
        EXPECT_EQ(nodes().size(), 32u);
        EXPECT_EQ(gen().generated, c.kept ? 0 : 1);
        if (c.kept) {
            // The case with ob1 deleted passes too, as NodeView has no such field.
            EXPECT_EQ(view(nodes()), original);
        }
        // The new map replaced the damaged file and reads back as it is.
        auto now = view(nodes());
        // Nothing touched the file since the last opening, so a second new map here would mean
        // that the first was not written in a readable form.
        open_map();
        EXPECT_EQ(gen().generated, 0);
        EXPECT_EQ(view(nodes()), now);
    }
}

TEST_F(MapGame, UnreadableWorldFilesGiveANewMap) {
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> text;
    } cases[] = {
        {"empty", [](const std::string&) { return std::string(); }},
        {"cut in half", [](const std::string& t) { return t.substr(0, t.size() / 2); }},
        {"binary noise",
         [](const std::string&) {
             std::string s;
             // A fixed formula gives the same bytes on each run: i = 0 gives 0x00, 1 gives 0xEF, 2
             // gives 0xDE. Zero bytes are among them.
             for (int i = 0; i < 5000; ++i) s += char((i * 7919) & 0xFF);
             return s;
         }},
        {"a folder in its place", [](const std::string&) { return std::string("<dir>"); }},
    };
    make();
    const std::string good = eng::read_file(world_path(0));
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all takes away a file or a folder alike, so each case starts with nothing at that
        // path.
        std::filesystem::remove_all(world_path(0));
        std::string t = c.text(good);
        // "<dir>" is a marker for this loop and is never written as file text.
        if (t == "<dir>")
            std::filesystem::create_directory(world_path(0));
        else
            write_text(world_path(0), t);
        open_map();
        EXPECT_EQ(nodes().size(), 32u);
        EXPECT_EQ(gen().generated, 1);
    }
}
