// The local game services and analytics: what the game reports is kept,
// survives a restart, shows in the driver's dump, and never carries the keys.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "engine/ini.h"
#include "screens/obj_helpmsj.h"
#include "services/obj_service_buttons.h"
#include "services/services.h"
#include "state/profile.h"
#include "test_game.h"

namespace {

std::string fresh(const std::string& name) {
    return test_folder("services_" + name);
}

std::unique_ptr<ScriptRunner> game_in(const std::string& dir) {
    return game_in_folder(dir, 3);
}

} // namespace

TEST(GameServices, AchievementsSurviveARestart) {
    auto dir = fresh("survive");
    {
        auto r = game_in(dir);
        Game& g = r->game();
        achievement_unlock(g, 0);
        achievement_progress(g, 26, 40);
        achievement_progress(g, 26, 20); // progress never goes back
        for (int i = 0; i < 7; ++i) achievement_increment(g, 11, 1);
        achievement_increment(g, 20, 12.5);
        achievement_increment(g, 20, -3); // ignored
        leaderboard_post(g, leaderboard_level, 17);
        leaderboard_post(g, leaderboard_level, 9); // the best score stays
    }
    auto r = game_in(dir);
    GameServices& s = r->game().services();
    EXPECT_EQ(s.progress(0), 100);
    EXPECT_EQ(s.progress(26), 40);
    EXPECT_EQ(s.steps(11), 7);
    EXPECT_EQ(s.steps(20), 12.5);
    EXPECT_EQ(s.best_score(leaderboard_level), 17);
    EXPECT_EQ(s.progress(5), 0);
}

TEST(GameServices, ATamperedStoreReadsAsNothing) {
    auto dir = fresh("tampered");
    eng::write_file_atomic(dir + "/" + achievements_file,
                           "[progress]\n0=-50\n1=1e308\n2=abc\n[steps]\n11=-4\n\x01\x02garbage\n");
    auto r = game_in(dir);
    GameServices& s = r->game().services();
    EXPECT_EQ(s.progress(0), 0);
    EXPECT_EQ(s.progress(1), 100);
    EXPECT_EQ(s.progress(2), 0);
    EXPECT_EQ(s.steps(11), 0);
    achievement_increment(r->game(), 11, 2);
    EXPECT_EQ(s.steps(11), 2);
}

TEST(GameServices, SignInIsNotAvailable) {
    auto r = game_in(fresh("signin"));
    Game& g = r->game();
    EXPECT_FALSE(g.services().available());
    g.services().sign_in();
    auto replies = g.services().take_replies();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].id, 1002);
    EXPECT_FALSE(replies[0].ok);
    EXPECT_FALSE(g.services().signed_in());
    EXPECT_EQ(g.gs.PlayerName, "Anon");
    EXPECT_EQ(g.gs.PlayerID, -1);
}

TEST(GameServices, CallsShowInTheDumpWithoutKeys) {
    auto r = game_in(fresh("dump"));
    Game& g = r->game();
    achievement_increment(g, 37, 1);
    leaderboard_post(g, leaderboard_level, 12);
    analytics_progression(g, "start", "Levels", "Levels", 12);
    analytics_resource(g, "sink", "Coins", 30, "CCoins", "Coins");
    std::string d = r->dump();
    EXPECT_NE(d.find(R"({"service":"achievements","call":"increment","id":37,"by":1})"),
              std::string::npos)
        << d;
    EXPECT_NE(d.find(R"({"service":"achievements","call":"score","board":35,"score":12})"),
              std::string::npos);
    EXPECT_NE(d.find(R"("event":"progression","status":"start","names":["Levels","Levels","12"])"),
              std::string::npos);
    EXPECT_NE(
        d.find(R"("flow":"sink","currency":"Coins","amount":30,"type":"CCoins","item":"Coins")"),
        std::string::npos);
    // The start screen's set-up and engagement event were reported first.
    EXPECT_NE(d.find(R"("call":"setup")"), std::string::npos);
    EXPECT_NE(d.find(R"("item":"Logo")"), std::string::npos);
    // Neither the keys nor the service identifiers are ever written out.
    const eng::IniFile& settings = g.data_ini("services.ini");
    for (auto& k : {settings.read_string("analytics", "game_key", "?"),
                    settings.read_string("analytics", "secret_key", "?"),
                    settings.read_string("achievements", "37", "?"),
                    settings.read_string("leaderboards", "35", "?")}) {
        ASSERT_FALSE(k.empty());
        EXPECT_EQ(d.find(k), std::string::npos) << k;
    }
    // A dump drains the calls.
    EXPECT_NE(r->dump().find("\"achievements\":[],\"analytics\":[]"), std::string::npos);
}

TEST(Analytics, QueueIsBounded) {
    auto r = game_in(fresh("queue"));
    Game& g = r->game();
    for (int i = 0; i < 3000; ++i) analytics_resource(g, "source", "Coins", 1, "CCoins", "Coins");
    EXPECT_EQ(g.analytics().queue().size(), analytics_queue_limit);
    // Nobody drains the call log in the window build: it stays bounded too.
    EXPECT_LE(g.analytics_log.size(), service_log_limit);
    EXPECT_TRUE(g.analytics().started());
}

TEST(ServiceSettings, ComeFromTheDataFile) {
    auto s = ServiceSettings::load(eng::IniFile::parse(
        "[analytics]\ngame_key=\"abc\"\nsecret_key=\"def\"\n[achievements]\n3=\"X3\"\nbad=\"no\"\n"
        "-1=\"no\"\n[leaderboards]\n35=\"LB\"\n"));
    EXPECT_EQ(s.game_key, "abc");
    EXPECT_EQ(s.secret_key, "def");
    EXPECT_EQ(s.build, "30.0.2");
    EXPECT_EQ(s.achievement_ids.size(), 1u);
    EXPECT_EQ(s.achievement_ids.at(3), "X3");
    EXPECT_EQ(s.leaderboard_ids.at(35), "LB");
}

TEST(ServiceButtons, AskForTheServiceThenSayWhatIsKeptHere) {
    auto dir = fresh("buttons");
    auto r = game_in(dir);
    Game& g = r->game();
    achievement_unlock(g, 5);
    g.gs.lang = 0;
    auto& lead = g.create<obj_lead>(860, 1180);
    EXPECT_EQ(lead.frame, 1); // the Spanish picture
    g.achievement_log.clear();
    r->tap(860, 1180);
    EXPECT_GT(lead.notice, 0);
    ASSERT_FALSE(g.achievement_log.empty());
    EXPECT_NE(g.achievement_log[0].find(R"("call":"sign_in","result":"not available")"),
              std::string::npos);
    // A help message holds the input: the tap does nothing.
    g.gs.msj = 1;
    lead.notice = 0;
    r->tap(860, 1180);
    EXPECT_EQ(lead.notice, 0);
}

// Without a game service the map's trophy opens the records screen, where the
// achievements kept on this computer are listed, and its back returns to the
// map; it asks for no sign-in.
TEST(ServiceButtons, WithoutAServiceTheMapTrophyOpensTheRecords) {
    auto dir = fresh("trophy");
    auto r = game_in(dir);
    Game& g = r->game();
    g.gs.tutorial = 35;
    g.goto_screen("rm_levels");
    r->frames(60);
    for (auto* h : g.all<obj_helpmsj>()) h->destroy();
    g.gs.msj = 0;
    obj_ach* ach = g.first<obj_ach>();
    ASSERT_NE(ach, nullptr);
    g.achievement_log.clear();
    r->tap(ach->x, ach->y);
    for (int i = 0; i < 120 && g.screen() != "rm_records"; ++i) r->frames(1);
    EXPECT_EQ(g.screen(), "rm_records");
    EXPECT_EQ(g.gs.loged, 0);
    r->frames(30);
    std::ostringstream out;
    std::string err;
    ASSERT_TRUE(r->run_line("key escape", out, err)) << err;
    for (int i = 0; i < 120 && g.screen() != "rm_levels"; ++i) r->frames(1);
    EXPECT_EQ(g.screen(), "rm_levels");
}

// Only the start screen's services button and the sign-in button make the
// sign-in the player's standing choice (`loged`, kept as gplay in
// permanent.ini); the list buttons ask for a sign-in without keeping it.
TEST(ServiceButtons, OnlyTheSignInButtonsKeepTheSignIn) {
    struct Case {
        const char* name;
        std::function<void(Game&)> place;
        double loged;
    } cases[] = {
        {"leaderboards_list", [](Game& g) { g.create<obj_lead>(700, 1180); }, 0},
        {"sign_in_button", [](Game& g) { g.create<obj_gplogin>(700, 1180); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = fresh(std::string("keep_") + c.name);
        auto r = game_in(dir);
        Game& g = r->game();
        c.place(g);
        g.gs.msj = 0; // no hint bubble holds the input
        g.achievement_log.clear();
        r->tap(700, 1180);
        ASSERT_FALSE(g.achievement_log.empty()) << "the tap asks for the service";
        EXPECT_NE(g.achievement_log[0].find(R"("call":"sign_in")"), std::string::npos);
        EXPECT_EQ(g.gs.loged, c.loged);
        EXPECT_EQ(eng::IniFile(dir + "/permanent.ini").read_real("data", "gplay", 0), c.loged);
    }
}

// Nothing in a frame of play writes the achievements file (every flying coin
// counts toward several achievements); what was reached is on disk after the
// next profile save and at game end, so nothing unlocked is ever lost there.
TEST(GameServices, AchievementsAreKeptAtSavesAndAtGameEndNotDuringPlay) {
    auto dir = fresh("safe_moments");
    const std::string file = dir + "/" + achievements_file;
    auto on_disk = [&](const char* section, int n) {
        return eng::IniFile(file).read_real(section, std::to_string(n), 0);
    };
    auto r = game_in(dir);
    Game& g = r->game();
    r->frames(2);
    const std::string before = eng::read_file(file);
    for (int i = 0; i < 200; ++i) {
        achievement_increment(g, 11, 1);
        r->frames(1);
    }
    achievement_unlock(g, 29);
    leaderboard_post(g, leaderboard_level, 40);
    r->frames(700); // longer than any batch interval
    EXPECT_EQ(eng::read_file(file), before);
    EXPECT_TRUE(g.services().unsaved());

    struct Case {
        const char* moment;
        void (*act)(Game&);
        double steps20; // three more steps before each moment
    } cases[] = {{"profile save", [](Game& g) { scr_savegame(g); }, 3},
                 {"game end", [](Game& g) { g.end_game(); }, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        achievement_increment(g, 20, 3);
        c.act(g);
        EXPECT_FALSE(g.services().unsaved());
        EXPECT_EQ(on_disk("progress", 29), 100);
        EXPECT_EQ(on_disk("steps", 11), 200);
        EXPECT_EQ(on_disk("leaderboard", leaderboard_level), 40);
        EXPECT_EQ(on_disk("steps", 20), c.steps20);
    }
}
