// Seeded runs: the run's seed decides its maps and deals, a resumed run draws
// on where it stopped, and a damaged generator position falls back to the seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "../map/map_fixture.h"
#include "engine/ini.h"
#include "engine/random.h"
#include "state/profile.h"

namespace {

using map_test::MapGame;

// The Game state part of a driver dump: what the run is, without the frame
// count, the cosmetic entities or the time played.
std::string state_of(const std::string& dump) {
    auto a = dump.find("\"state\":");
    auto b = dump.find("\"entities\":");
    EXPECT_NE(a, std::string::npos);
    EXPECT_NE(b, std::string::npos);
    std::string s = dump.substr(a, b - a);
    // The time played and the number of the entity the level began from
    // are no part of the run's draws.
    for (const char* k : {"\"runtime\":", "\"objlevel\":"}) {
        auto t = s.find(k);
        if (t != std::string::npos) s.erase(t, s.find(',', t) - t);
    }
    return s;
}

class SeededRun : public MapGame {
  protected:
    // A new run with the given run seed, through the run reset, on its map.
    void new_run(std::uint64_t run_seed, std::uint64_t driver_seed) {
        make(driver_seed);
        g().next_run_seed = run_seed;
        run_reset(g());
        s().load = 0;
        s().levelcomplete[0] = 1;
        open_map();
    }
    std::string map_text() { return eng::read_file(world_path(0)); }
    // The first level of the map entered by its left node; the dump at its start.
    std::string first_level_state() {
        auto rw = row(1);
        EXPECT_FALSE(rw.empty());
        if (rw.empty()) return "";
        obj_clv* n = rw.front();
        for (obj_clv* o : rw)
            if (!n->choosable() && o->choosable()) n = o;
        EXPECT_TRUE(enter(*n));
        r->frames(5);
        return state_of(r->dump());
    }
};

TEST_F(SeededRun, SameSeedSameChoicesPlaySameRun) {
    // The driver's generator seeds differ: only the run's seed may matter.
    new_run(424242, 5);
    EXPECT_EQ(s().seed, 424242);
    std::string map_a = map_text();
    std::string level_a = first_level_state();
    std::string dir_a = dir;
    new_run(424242, 91);
    EXPECT_EQ(map_text(), map_a);
    EXPECT_EQ(first_level_state(), level_a);
    std::filesystem::remove_all(dir_a);
}

TEST_F(SeededRun, DifferentSeedsGiveDifferentMaps) {
    new_run(1, 5);
    std::string map_a = map_text();
    std::string dir_a = dir;
    new_run(2, 5);
    EXPECT_NE(map_text(), map_a);
    std::filesystem::remove_all(dir_a);
}

TEST_F(SeededRun, NewRunWithoutAskedSeedDrawsOne) {
    new_run(7, 5);
    run_reset(g());
    EXPECT_GE(s().seed, 1);
    EXPECT_LE(s().seed, 999999999);
    EXPECT_NE(s().seed, 7);
    EXPECT_FALSE(g().next_run_seed.has_value());
}

TEST_F(SeededRun, ResumedRunDrawsAsIfItNeverStopped) {
    new_run(31337, 5);
    std::string unbroken = first_level_state();
    std::string dir_a = dir;

    new_run(31337, 5);
    restart(77); // closed on the map and started again, with another clock
    EXPECT_EQ(s().seed, 31337);
    s().levelcomplete[0] = 1; // what the hero screen sets
    open_map();
    EXPECT_EQ(first_level_state(), unbroken);
    std::filesystem::remove_all(dir_a);
}

TEST_F(SeededRun, DamagedGeneratorPositionStartsAgainFromTheSeed) {
    new_run(555, 5);
    eng::IniFile f(dir + "/save.ini");
    const char* damaged[] = {"", "12 34", "garbage", "1 2 3 x", "-5"};
    for (const char* text : damaged) {
        f.write_string("run", "random", text);
        ASSERT_TRUE(f.save());
        restart(9);
        eng::Random fresh;
        fresh.seed(555);
        EXPECT_EQ(g().random().irandom_range(0, 1000000), fresh.irandom_range(0, 1000000))
            << "state '" << text << "'";
        EXPECT_EQ(s().seed, 555);
    }
}

TEST_F(SeededRun, ProfileFromBeforeSeedsGetsOneAndKeepsTheAskedSeed) {
    new_run(555, 5);
    eng::IniFile f(dir + "/save.ini");
    f.section_delete("run");
    ASSERT_TRUE(f.save());
    r.reset();
    auto o = game_options(dir, 9);
    o.game.run_seed = 808;
    r = std::make_unique<ScriptRunner>(o);
    r->frames(2);
    EXPECT_GE(s().seed, 1);
    EXPECT_NE(s().seed, 808);
    ASSERT_TRUE(g().next_run_seed.has_value()); // for the next new run
    run_reset(g());
    EXPECT_EQ(s().seed, 808);
}

TEST(RunSeedText, AcceptsOnlyPlainNumbersInRange) {
    struct Case {
        const char* text;
        bool ok;
        std::uint64_t value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"123456789", true, 123456789},
        {"9007199254740991", true, max_run_seed},
        {"9007199254740992", false, 0},
        {"", false, 0},
        {"-1", false, 0},
        {"12a", false, 0},
        {" 12", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        std::uint64_t v = 0;
        EXPECT_EQ(parse_run_seed(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(RandomState, RoundTripContinuesTheSameDraws) {
    eng::Random a;
    a.seed(99);
    for (int i = 0; i < 17; ++i) a.irandom(100);
    eng::Random b;
    b.seed(1);
    ASSERT_TRUE(b.restore_state(a.state_text()));
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(a.irandom_range(0, 1 << 30), b.irandom_range(0, 1 << 30));
    // A cut state is refused and leaves the generator where it was.
    std::string cut = a.state_text();
    cut.resize(cut.size() / 2);
    eng::Random c;
    c.seed(3);
    eng::Random d;
    d.seed(3);
    EXPECT_FALSE(c.restore_state(cut));
    EXPECT_EQ(c.irandom(1000000), d.irandom(1000000));
}

} // namespace
