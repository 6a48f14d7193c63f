// The start-up load, the profile writer and the run reset.
#include <gtest/gtest.h>

#include "state/obj_save.h"
#include "state/profile.h"
#include "state/save_dir.h"

using namespace state_test;

namespace {

// Called after a start in an empty folder. The language is left out, since it is the one value
// that differs between the callers' cases, and the caller checks it itself.
void expect_first_start_profile(const GameState& s) {
    EXPECT_EQ(s.master, 1);
    EXPECT_EQ(s.showmsj, 1);
    EXPECT_EQ(s.opinion, 1);
    EXPECT_EQ(s.loged, 0);
    EXPECT_EQ(s.coins, 0);
    // Slot 36 is already 1 although nothing was bought; the other hero slots start at 0. The
    // ranger's save key, for one, loads into slot 39.
    EXPECT_EQ(s.buy[36], 1);
    for (int h : {38, 39, 40, 42, 43}) EXPECT_EQ(s.buy[h], 0) << h;
    EXPECT_EQ(s.hero[0], "spr_warrior");
    EXPECT_EQ(s.hero[1], "");
    EXPECT_EQ(s.tutorial, 1);
    EXPECT_EQ(s.world, 0);
    EXPECT_EQ(s.ng, 0);
    // Slot 1 holds the `potion` count. With no save.ini to read it from, it starts at 3, while the
    // other items start at 0.
    EXPECT_EQ(s.item[1], 3);
    for (int i = 2; i <= 6; ++i) EXPECT_EQ(s.item[i], 0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.ring[i], 0);
    EXPECT_EQ(s.maxlife, 30);
    EXPECT_EQ(s.maxshield, 15);
    EXPECT_EQ(s.maxmana, 15);
    EXPECT_EQ(s.maxmaxlife, 120);
    EXPECT_EQ(s.maxmaxshield, 90);
    EXPECT_EQ(s.maxmaxmana, 90);
    EXPECT_EQ(s.lifeadd, 10);
    EXPECT_EQ(s.shieldadd, 5);
    EXPECT_EQ(s.manaadd, 5);
    EXPECT_EQ(s.critical, 15);
    EXPECT_EQ(s.creatkill, 0);
    EXPECT_TRUE(s.creatmap.empty());
    EXPECT_EQ(s.cinema, 0);
    EXPECT_EQ(s.can15, 0);
    EXPECT_EQ(s.attempt, 0);
    EXPECT_EQ(s.life, 30);
    EXPECT_EQ(s.level, 1);
    EXPECT_EQ(s.cardsleft, 20);
    EXPECT_EQ(s.load, 1);
    EXPECT_EQ(s.chestprice, 15);
    EXPECT_EQ(s.roomgo, "rm_play");
    for (int i = 1; i <= max_level_index; ++i) EXPECT_EQ(s.levelcomplete[i], 0);
}

} // namespace

TEST(StartupLoad, FirstStartFollowsTheDeviceLanguage) {
    // Of these devices only "es" gives 0. A language the game has no entry for here, such as "fr",
    // ends up at 1 just as "en" does.
    struct Case {
        const char* device;
        double lang;
    } cases[] = {{"en", 1}, {"es", 0}, {"fr", 1}, {"", 1}};
    for (auto& c : cases) {
        auto dir = fresh_dir(std::string("first_") + c.device);
        auto r = start_game(dir, c.device);
        const GameState& s = r->game().gs;
        EXPECT_EQ(s.lang, c.lang) << c.device;
        expect_first_start_profile(s);
        // A first start writes nothing until the map opens.
        EXPECT_FALSE(eng::file_exists(dir + "/save.ini"));
    }
}

// With permanent.ini present and save.ini gone, settings come from the file and progress falls
// back to first-start values. Some keys differ from their fields: `gplay` loads into `loged`, and
// `hmessages` into `showmsj`.
TEST(StartupLoad, AfterADataEraseTheSettingsStay) {
    auto dir = fresh_dir("after_erase");
    write(dir, "permanent.ini",
          "[data]\ngplay=1\n[config]\nmaster=0.35\n[other]\nlang=0\nopinion=0\nhmessages=0\n");
    // The device says "en", which alone would give 1, so the 0 below can only come from the stored
    // `lang`.
    auto r = start_game(dir, "en");
    const GameState& s = r->game().gs;
    EXPECT_EQ(s.lang, 0);
    EXPECT_DOUBLE_EQ(s.master, 0.35);
    EXPECT_EQ(s.opinion, 0);
    EXPECT_EQ(s.showmsj, 0);
    EXPECT_EQ(s.loged, 1);
    EXPECT_EQ(s.coins, 0);
    EXPECT_EQ(s.item[1], 3);
}

// The old layout kept rings in [items], without saying whose they were. At start-up they go to the
// hero then selected: ring2=10 with hero spr_ranger becomes ring2=10 in [spr_ranger], both in
// memory and in save.ini.
TEST(StartupLoad, OldRingLayoutMovesToTheHero) {
    auto dir = fresh_dir("rings");
    write(dir, "permanent.ini", "[other]\nopinion=2\n");
    write(dir, "save.ini",
          "[data]\ncoins=120\nhero=\"spr_ranger\"\nspr_ranger=1\nworld=2\ntutorial=35\n"
          "[items]\npotion=4\nring2=10\n[spr_warrior]\nring1=5\n[other]\nNG=1\ncreatkill=5\n");
    // Three records against creatkill=5 in save.ini: the two files disagree on purpose, to show
    // which count is followed.
    write(dir, "creatkill.ini", "[cuant]\ncuant=3\n[creat]\n0=50\n1=51\n2=52\n");
    auto r = start_game(dir);
    const GameState& s = r->game().gs;
    EXPECT_EQ(s.opinion, 1); // "not now" is forgotten at the next start
    EXPECT_EQ(s.coins, 120);
    EXPECT_EQ(s.hero[0], "spr_ranger");
    EXPECT_EQ(s.buy[39], 1);
    EXPECT_EQ(s.world, 2);
    EXPECT_EQ(s.ng, 1);
    EXPECT_EQ(s.item[1], 4);
    EXPECT_EQ(s.ring[2], 10);
    EXPECT_EQ(s.ring[1], 0); // the warrior's ring stays the warrior's
    // This test never calls scr_savegame, so whatever has changed in the file was written by the
    // start-up load.
    eng::IniFile f(dir + "/save.ini");
    EXPECT_EQ(f.read_real("spr_ranger", "ring2", -1), 10);
    // With the old key gone, a later start finds nothing to move and cannot hand the same ring to
    // another hero.
    EXPECT_FALSE(f.key_exists("items", "ring2"));
    EXPECT_EQ(f.read_real("spr_warrior", "ring1", -1), 5);
    // The ranger's ceilings and critical chance come from the hero data; the
    // saved base maxima are kept.
    const eng::IniFile& heroes = r->game().data_ini("atributes.ini");
    // The hero data's `maxlife` fills maxmaxlife, the ceiling, not the field of the same name. The
    // base maxlife is 30 here because this save has no [max] section.
    EXPECT_EQ(s.maxmaxlife, heroes.read_real("spr_ranger", "maxlife", -1));
    EXPECT_EQ(s.critical, heroes.read_real("spr_ranger", "criticalchance", -1));
    EXPECT_EQ(s.maxlife, 30);
    // The kill record is padded with the tutorial creature up to creatkill.
    ASSERT_EQ(s.creatmap.size(), 5u);
    EXPECT_EQ(s.creatmap.at("2"), 52);
    // Keys are decimal indexes from 0. The file supplies 0 to 2, so 5 - 3 = 2 records, "3" and
    // "4", are filled in.
    EXPECT_EQ(s.creatmap.at("3"), missing_kill_card);
    EXPECT_EQ(s.creatmap.at("4"), missing_kill_card);
}

TEST(ScrSavegame, RoundTripsEverySavedField) {
    auto dir = fresh_dir("round_trip");
    {
        // The inner block ends the first game before the second one starts, so only the files can
        // carry values across. Values are picked away from the defaults (987 coins against 0), so
        // that a field the writer skips shows up.
        auto r = start_game(dir);
        GameState& s = r->game().gs;
        s.lang = 0;
        s.master = 0.45;
        s.opinion = 0;
        s.showmsj = 0;
        s.loged = 1;
        s.coins = 987;
        // Slots 39 and 42 stay 0, so the check covers heroes not owned as well as those owned.
        for (int h : {38, 40, 43}) s.buy[h] = 1;
        s.hero[0] = "spr_wizard";
        s.ring[1] = 10, s.ring[2] = 20, s.ring[3] = 30;
        // Gives 2 to 7, a different count for each item, so two swapped keys would be noticed.
        for (int i = 1; i <= 6; ++i) s.item[i] = i + 1;
        s.tutorial = 35;
        s.can15 = 1;
        s.cinema = 2;
        s.world = 3;
        s.ng = 2;
        for (int i = 1; i <= max_level_index; ++i) {
            // The two arrays follow different patterns, multiples of 3 and of 5, so writing one in
            // place of the other would fail.
            s.levelcomplete[i] = i % 3 == 0;
            s.levelreward[i] = i % 5 == 0;
        }
        // 224 is a multiple of neither 3 nor 5, so both its flags are set by hand. 130 is a
        // multiple of 5 but not of 3: it already has its reward and needs only the completion.
        s.levelcomplete[224] = 1, s.levelreward[224] = 1, s.levelcomplete[130] = 1;
        for (int i = 1; i <= max_level_slot; ++i) s.lvbonus[i] = i % 2, s.lvboss[i] = i >= 29;
        s.maxlife = 80, s.maxshield = 40, s.maxmana = 55;
        s.maxsword = 3, s.maxaxe = 2, s.maxpotion = 1, s.maxcshield = 4;
        s.skilldec = 15, s.lifeinc = 10, s.shieldinc = 20, s.manainc = 5, s.critinc = 7;
        s.attempt = 30;
        s.lastupgrade = 4;
        // Must match the number of records below, since loading pads the map up to this count.
        s.creatkill = 4;
        s.creatmap = {{"0", 50}, {"1", 61}, {"2", 62}, {"3", 88}};
        scr_savegame(r->game());
    }
    auto r = start_game(dir);
    const GameState& s = r->game().gs;
    EXPECT_EQ(s.lang, 0);
    EXPECT_DOUBLE_EQ(s.master, 0.45);
    EXPECT_EQ(s.opinion, 0);
    EXPECT_EQ(s.showmsj, 0);
    EXPECT_EQ(s.loged, 1);
    EXPECT_EQ(s.coins, 987);
    EXPECT_EQ(s.buy[36], 1);
    EXPECT_EQ(s.buy[38], 1);
    EXPECT_EQ(s.buy[39], 0);
    EXPECT_EQ(s.buy[40], 1);
    EXPECT_EQ(s.buy[42], 0);
    EXPECT_EQ(s.buy[43], 1);
    EXPECT_EQ(s.hero[0], "spr_wizard");
    EXPECT_EQ(s.ring[1], 10);
    EXPECT_EQ(s.ring[2], 20);
    EXPECT_EQ(s.ring[3], 30);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(s.item[i], i + 1);
    EXPECT_EQ(s.tutorial, 35);
    EXPECT_EQ(s.can15, 1);
    EXPECT_EQ(s.cinema, 2);
    EXPECT_EQ(s.world, 3);
    EXPECT_EQ(s.ng, 2);
    for (int i = 1; i <= max_level_index; ++i) {
        double done = i % 3 == 0 || i == 224 || i == 130;
        EXPECT_EQ(s.levelcomplete[i], done) << i;
        EXPECT_EQ(s.levelreward[i], i % 5 == 0 || i == 224) << i;
    }
    for (int i = 1; i <= max_level_slot; ++i) {
        EXPECT_EQ(s.lvbonus[i], i % 2) << i;
        EXPECT_EQ(s.lvboss[i], i >= 29) << i;
    }
    EXPECT_EQ(s.maxlife, 80);
    EXPECT_EQ(s.maxshield, 40);
    EXPECT_EQ(s.maxmana, 55);
    EXPECT_EQ(s.maxsword, 3);
    EXPECT_EQ(s.maxaxe, 2);
    EXPECT_EQ(s.maxpotion, 1);
    EXPECT_EQ(s.maxcshield, 4);
    EXPECT_EQ(s.skilldec, 15);
    EXPECT_EQ(s.lifeinc, 10);
    EXPECT_EQ(s.shieldinc, 20);
    EXPECT_EQ(s.manainc, 5);
    EXPECT_EQ(s.critinc, 7);
    EXPECT_EQ(s.attempt, 30);
    EXPECT_EQ(s.lastupgrade, 4);
    EXPECT_EQ(s.creatkill, 4);
    // Comparing whole maps also catches a surplus record, which looking up the four keys would
    // miss.
    EXPECT_EQ(s.creatmap, (KvMap{{"0", 50}, {"1", 61}, {"2", 62}, {"3", 88}}));
    // Not saved: read from the wizard's hero data.
    EXPECT_EQ(s.maxmaxmana, 130);
    EXPECT_EQ(s.critical, 12);
    // Life is 30 although the loaded maxlife is 80: loading does not refill it to the saved
    // maximum.
    EXPECT_EQ(s.life, 30);
}

// A save updates the existing file rather than writing a new one from the game state. Sections of
// heroes not in play and keys the game does not know must survive it.
TEST(ScrSavegame, KeepsOtherHeroesRingsAndUnknownKeys) {
    auto dir = fresh_dir("keeps");
    write(dir, "save.ini",
          "[data]\nhero=\"spr_warrior\"\n[spr_heavy]\nring3=40\n[extra]\nnote=5\n");
    auto r = start_game(dir);
    r->game().gs.ring[1] = 12;
    scr_savegame(r->game());
    eng::IniFile f(dir + "/save.ini");
    EXPECT_EQ(f.read_real("spr_heavy", "ring3", 0), 40);
    EXPECT_EQ(f.read_real("spr_warrior", "ring1", 0), 12);
    EXPECT_EQ(f.read_real("extra", "note", 0), 5);
    // A run with no kill writes no kill record.
    EXPECT_FALSE(eng::file_exists(dir + "/creatkill.ini"));
    // Nothing is left behind by the save.
    EXPECT_FALSE(eng::file_exists(dir + "/save.ini.new"));
    // A commit note still there would make the next start take the save for one it has to finish.
    EXPECT_FALSE(eng::file_exists(dir + "/profile.commit"));
}

TEST(ScrSavegame, ShowsTheIndicatorOnlyOnTheMap) {
    auto dir = fresh_dir("indicator");
    auto r = start_game(dir);
    Game& g = r->game();
    scr_savegame(g);
    EXPECT_FALSE(g.exists<obj_save>());
    r->frames(2);
    g.goto_screen_now("rm_levels"); // the map's opening saves too
    // Asserted rather than expected, because the pointer fetched next is used at once.
    ASSERT_EQ(g.count<obj_save>(), 1);
    obj_save* s = g.first<obj_save>();
    EXPECT_EQ(s->x, 848);
    EXPECT_EQ(s->y, 48);
    EXPECT_EQ(s->alpha, 1);
    int frames = 0;
    double low = 1;
    int fadeins = 0;
    double last = 1;
    // The limit of 400 ends the loop if the indicator never goes away; the frame count below then
    // fails instead of the test hanging.
    while (g.exists<obj_save>() && frames < 400) {
        r->frames(1);
        ++frames;
        // Looked up again after each frame, because the frame just run may have removed the object
        // and left the earlier pointer dangling.
        if (obj_save* o = g.first<obj_save>()) {
            low = std::min(low, o->alpha);
            // Counts returns to full alpha from below. `last` starts at 1, so the indicator's
            // first, fully visible frames are not counted as a fade-in.
            if (o->alpha >= 1 && last < 1) ++fadeins;
            last = o->alpha;
        }
    }
    EXPECT_EQ(frames, 140);
    EXPECT_EQ(fadeins, 3);
    // Alpha is sampled only while the object exists, so it has to reach exactly 0 before its
    // removal.
    EXPECT_EQ(low, 0);
}

TEST(RunReset, ClearsTheRunAndKeepsTheProfile) {
    auto dir = fresh_dir("run_reset");
    auto r = start_game(dir);
    Game& g = r->game();
    GameState& s = g.gs;
    // A hero other than the default, so that the maxima after the reset must come from this hero's
    // data and not from the first-start values.
    s.hero[0] = "spr_heavy";
    s.coins = 300;
    s.item[4] = 2;
    s.ring[1] = 10;
    s.tutorial = 20;
    s.can15 = 1;
    s.cinema = 1;
    s.world = 3, s.ng = 3;
    for (int i = 0; i <= max_level_index; ++i) s.levelcomplete[i] = s.levelreward[i] = 1;
    for (int i = 1; i <= max_level_slot; ++i) s.lvbonus[i] = s.lvboss[i] = 1;
    s.maxsword = s.maxaxe = s.maxpotion = s.maxcshield = 3;
    s.skilldec = s.lifeinc = s.shieldinc = s.manainc = s.critinc = 9;
    s.attempt = 45, s.lastupgrade = 2, s.creatkill = 3;
    s.creatmap = {{"0", 50}, {"1", 50}, {"2", 50}};
    s.life = 0; // the hero died: the reset saves
    // Stub files for the reset to delete; without them the check that they are gone would pass on
    // an empty folder.
    for (auto& f : new_run_files()) write(dir, f, "[x]\ny=1\n");

    run_reset(g);

    EXPECT_EQ(s.tutorial, 1);
    EXPECT_EQ(s.world, 0);
    EXPECT_EQ(s.ng, 0);
    for (int i = 1; i <= max_level_index; ++i) {
        EXPECT_EQ(s.levelcomplete[i], 0) << i;
        EXPECT_EQ(s.levelreward[i], 0) << i;
    }
    for (int i = 1; i <= max_level_slot; ++i) EXPECT_EQ(s.lvbonus[i] + s.lvboss[i], 0) << i;
    const eng::IniFile& heroes = g.data_ini("atributes.ini");
    // The key `life` gives the base maxlife, while `maxshield` in the next check gives the ceiling
    // maxmaxshield.
    EXPECT_EQ(s.maxlife, heroes.read_real("spr_heavy", "life", -1)); // the heavy's hero data
    EXPECT_EQ(s.maxmaxshield, heroes.read_real("spr_heavy", "maxshield", -1));
    for (double v : {s.maxsword, s.maxaxe, s.maxpotion, s.maxcshield, s.skilldec, s.lifeinc,
                     s.shieldinc, s.manainc, s.critinc, s.attempt, s.lastupgrade, s.creatkill})
        EXPECT_EQ(v, 0);
    EXPECT_TRUE(s.creatmap.empty());
    EXPECT_EQ(s.life, 50);
    EXPECT_EQ(s.coins, 300);
    EXPECT_EQ(s.item[4], 2);
    EXPECT_EQ(s.ring[1], 10);
    EXPECT_EQ(s.can15, 1);
    EXPECT_EQ(s.cinema, 1);
    for (auto& f : new_run_files()) EXPECT_FALSE(eng::file_exists(dir + "/" + f)) << f;
    // The saved profile has the run cleared, up to the last level and slot.
    eng::IniFile f(dir + "/save.ini");
    // The default of -1 tells a missing key from a stored 0: the cleared levels have to be written
    // out as zeros, not just left out.
    EXPECT_EQ(f.read_real("levels", "224", -1), 0);
    EXPECT_EQ(f.read_real("lvboss", "32", -1), 0);
    // The 300 coins were set only in memory, so finding them here proves that the reset itself
    // saved.
    EXPECT_EQ(f.read_real("data", "coins", -1), 300);
}

TEST(DataErase, DeletesEverythingButTheSettings) {
    auto dir = fresh_dir("erase");
    // Each listed file exists before the game starts, so its absence afterwards is the work of
    // delete_all_data.
    for (auto& f : data_erase_files()) write(dir, f, "[x]\ny=1\n");
    write(dir, "permanent.ini", "[other]\nlang=0\n");
    auto r = start_game(dir);
    delete_all_data(r->game());
    for (auto& f : data_erase_files()) EXPECT_FALSE(eng::file_exists(dir + "/" + f)) << f;
    EXPECT_TRUE(eng::file_exists(dir + "/permanent.ini"));
}
