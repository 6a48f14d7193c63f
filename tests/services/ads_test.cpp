// Ads, the social buttons and the rating prompt, played through the scripted
// ad network and the desktop's lack of one.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ini.h"
#include "screens/obj_dialog.h"
#include "services/ads.h"
#include "services/obj_banner.h"
#include "services/obj_inter.h"
#include "services/obj_rwvideo.h"
#include "services/obj_social.h"
#include "services/rating_prompt.h"
#include "test_game.h"

namespace {

// Each caller passes its own name, so every test here keeps a save folder of its own. "scripted"
// gives an ad network that logs the game's calls and takes replies from the test, "none" the
// desktop without ads.
std::unique_ptr<ScriptRunner> ads_game(const std::string& name,
                                       const std::string& ads = "scripted") {
    auto o = game_options(test_folder("ads_" + name), 7);
    o.game.ads = ads;
    return std::make_unique<ScriptRunner>(o);
}

ScriptedAds& scripted(Game& g) {
    // Casting to a reference throws std::bad_cast when the game runs on another ad network, so a
    // test started with the wrong setting stops here.
    return dynamic_cast<ScriptedAds&>(g.ads());
}

bool called(ScriptedAds& a, const std::string& what) {
    // rfind from position 0 matches only at the start of an entry, so "show_rewarded" is also
    // found when arguments follow it in the log.
    return std::any_of(a.calls.begin(), a.calls.end(),
                       [&](const std::string& c) { return c.rfind(what, 0) == 0; });
}

AdReply reply(const std::string& type, bool loaded = false, double width = 0) {
    AdReply r;
    r.type = type;
    r.loaded = loaded;
    r.width = width;
    // Only the rewarded video events carry this id; other replies keep the default one.
    if (type.rfind("rewardedvideo_", 0) == 0) r.id = rewarded_event_id;
    return r;
}

// The map screen, whose start code opens its ads.
void open_map_ads(ScriptRunner& r) {
    r.game().goto_screen_now("rm_levels");
    r.frames(1);
}

} // namespace

TEST(Ads, MapOpeningShowsBannerAndInterstitialOnlyPastLevelTwoAndNotAfterOptions) {
    struct Case {
        double options, level;
        bool ads;
    };
    // Only options 0 with a level above 2 brings ads. Level 2 is the last one without them, and
    // options 1 holds them back even at level 3.
    const Case cases[] = {{0, 3, true}, {0, 2, false}, {0, 1, false}, {1, 3, false}, {1, 1, false}};
    for (const Case& c : cases) {
        auto r = ads_game("opening");
        Game& g = r->game();
        g.goto_screen_now("rm_levels");
        // These are set once the map is already open, and ads_map_opened is then called directly,
        // so it judges this case's values.
        g.gs.options = c.options;
        g.gs.level = c.level;
        ads_map_opened(g);
        EXPECT_EQ(g.exists<obj_banner>(), c.ads) << c.options << " " << c.level;
        EXPECT_EQ(g.exists<obj_inter>(), c.ads) << c.options << " " << c.level;
        // The opening uses the flag up: set to 1 it holds back the ads once, and the next opening
        // starts from 0 again.
        EXPECT_EQ(g.gs.options, 0);
        // This stays 1 while an interstitial is being loaded and falls back to 0 once the load is
        // answered.
        EXPECT_EQ(g.gs.interCargando, c.ads ? 1 : 0);
    }
}

TEST(Ads, BannerMovesToTheTopWhenLoadedAndGoesWithTheMap) {
    auto r = ads_game("banner");
    Game& g = r->game();
    // The level must be set before the map opens, because the opening decides on the ads; at 2 or
    // below there would be no banner to follow.
    g.gs.level = 5;
    open_map_ads(*r);
    ScriptedAds& a = scripted(g);
    EXPECT_TRUE(a.banner_shown());
    EXPECT_EQ(g.gs.bannerId, g.ad_settings().banner);
    a.reply(reply("banner_load", false, 320)); // a failed load is ignored
    r->frames(1);
    EXPECT_FALSE(called(a, "move_banner"));
    a.reply(reply("banner_load", true, 320));
    r->frames(1);
    // The banner is centred on the 960 wide screen: a width of 320 leaves 640, so it starts at
    // 320.
    EXPECT_EQ(a.banner_x(), (960 - 320) / 2.0);
    EXPECT_EQ(a.banner_y(), 0);
    // The interstitial shows as soon as it has loaded.
    a.reply(reply("interstitial_load"));
    r->frames(1);
    EXPECT_EQ(g.gs.interCargando, 0);
    EXPECT_TRUE(called(a, "show_interstitial"));
    g.goto_screen_now("rm_heroes");
    EXPECT_FALSE(a.banner_shown());
}

TEST(Ads, RewardedVideoPaysOnceForAFullViewAndNothingWhenClosedEarly) {
    auto r = ads_game("rewarded");
    Game& g = r->game();
    open_map_ads(*r);
    ScriptedAds& a = scripted(g);
    obj_rwvideo* b = g.first<obj_rwvideo>();
    ASSERT_NE(b, nullptr);
    g.gs.coins = 10;
    // No video yet: every press asks for another.
    a.calls.clear();
    r->tap(b->x, b->y);
    r->tap(b->x, b->y);
    // This counts exact entries since the log was cleared, one for each press, so a request made
    // while the map opened is left out.
    EXPECT_EQ(std::count(a.calls.begin(), a.calls.end(), "load_rewarded"), 2);
    a.reply(reply("rewardedvideo_adloaded"));
    r->frames(1);
    EXPECT_EQ(b->loaded, 1);
    r->tap(b->x, b->y);
    EXPECT_TRUE(called(a, "show_rewarded"));
    // Showing uses the video up at the tap itself, so the button needs a fresh adloaded reply
    // before it can show another.
    EXPECT_EQ(b->loaded, 0);
    a.reply(reply("rewardedvideo_adopened"));
    a.reply(reply("rewardedvideo_watched"));
    a.reply(reply("rewardedvideo_watched")); // the same view told twice
    a.reply(reply("rewardedvideo_adclosed"));
    r->frames(1);
    // 10 coins and one reward of 25 make 35; paying for the repeated reply too would give 60.
    EXPECT_EQ(g.gs.coins, 35);
    ASSERT_EQ(g.count<obj_dialog>(), 1);
    EXPECT_EQ(g.first<obj_dialog>()->text_en, "You got 25 coins");
    // The dialog has to go before the second round: it would hold the tap meant for the button,
    // and the later count expects only the dialog of the second video.
    g.first<obj_dialog>()->destroy();
    r->frames(1);
    // A second video closed before its end pays nothing and says so.
    a.reply(reply("rewardedvideo_adloaded"));
    r->frames(1);
    r->tap(b->x, b->y);
    a.reply(reply("rewardedvideo_adopened"));
    a.reply(reply("rewardedvideo_adclosed"));
    r->frames(1);
    // Opened and closed without a watched reply in between, so the coins stay at 35.
    EXPECT_EQ(g.gs.coins, 35);
    ASSERT_EQ(g.count<obj_dialog>(), 1);
    EXPECT_EQ(g.first<obj_dialog>()->text_en, "Video Closed before Ad finished");
}

TEST(Ads, DesktopHasNoAdsAndNoRewardedButton) {
    auto r = ads_game("desktop", "none");
    Game& g = r->game();
    // Well past level two, so the missing banner and interstitial come from the lack of a network
    // and not from the level.
    g.gs.level = 9;
    open_map_ads(*r);
    EXPECT_FALSE(g.ads().present());
    EXPECT_FALSE(g.exists<obj_banner>());
    EXPECT_FALSE(g.exists<obj_inter>());
    EXPECT_FALSE(g.exists<obj_rwvideo>());
    EXPECT_EQ(g.count<obj_social>(), 4);
}

TEST(Ads, SocialButtonsOpenTheirPagesFromTheSettings) {
    auto r = ads_game("social", "none");
    Game& g = r->game();
    open_map_ads(*r);
    for (obj_social* s : g.all<obj_social>()) r->tap(s->x, s->y);
    const auto& opened = r->device().opened_urls;
    // The size is asserted first because the loop below indexes the list. Pages are recorded in
    // the order of the taps, so entry i must be link i.
    ASSERT_EQ(opened.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(opened[std::size_t(i)], g.ad_settings().links[i]);
        EXPECT_EQ(opened[std::size_t(i)].rfind("https://", 0), 0u);
    }
}

TEST(RatingPrompt, AskedOnlyOnlineAfterLevelTwoUntilAnswered) {
    struct Case {
        bool online;
        double options, level, opinion;
        bool asked;
    };
    // The first case is the one that asks; each of the others changes a single value of it, which
    // shows that every condition can refuse by itself. An opinion of 1 means still to be asked, 0
    // answered yes and 2 answered no.
    const Case cases[] = {
        {true, 0, 3, 1, true},  {false, 0, 3, 1, false}, {true, 1, 3, 1, false},
        {true, 0, 2, 1, false}, {true, 0, 3, 0, false},  {true, 0, 3, 2, false},
    };
    for (const Case& c : cases) {
        auto r = ads_game("rating_ask", "none");
        Game& g = r->game();
        r->device().is_online = c.online;
        g.gs.options = c.options;
        g.gs.level = c.level;
        g.gs.opinion = c.opinion;
        ask_rating(g);
        EXPECT_EQ(g.exists<obj_dialog>(), c.asked)
            << c.online << " " << c.options << " " << c.level << " " << c.opinion;
    }
}

TEST(RatingPrompt, YesOpensThePageForGoodAndNoAsksAgainNextStart) {
    for (bool yes : {true, false}) {
        std::string dir = test_folder(std::string("ads_rating_") + (yes ? "yes" : "no"));
        {
            // The inner block ends the first game before the second one starts on the same folder,
            // so the restart sees only what was saved.
            auto r = game_in_folder(dir, 3);
            Game& g = r->game();
            r->device().is_online = true;
            g.gs.level = 4;
            ask_rating(g);
            obj_dialog* d = g.first<obj_dialog>();
            ASSERT_NE(d, nullptr);
            r->frames(6); // fully open
            double bx = yes ? 480 - 150 : 480 + 150, by = 620 + 110;
            EXPECT_EQ(d->button_at(bx, by), yes ? 1 : 0);
            r->tap(480, 300); // outside the buttons: still open
            EXPECT_TRUE(g.exists<obj_dialog>());
            r->tap(bx, by);
            // The second tap lands where the button was; it must neither open the page again nor
            // change the answer.
            r->tap(bx, by); // answered once
            EXPECT_FALSE(g.exists<obj_dialog>());
            EXPECT_EQ(g.gs.opinion, yes ? 0 : 2);
            EXPECT_EQ(r->device().opened_urls.size(), yes ? 1u : 0u);
            EXPECT_EQ(g.gs.msj, 0);
            eng::IniFile perm(g.save_path("permanent.ini"));
            // Read while the game is still running, so the answer must reach the file at the tap.
            // The default of -1 would show a missing entry.
            EXPECT_EQ(perm.read_real("other", "opinion", -1), yes ? 0 : 2);
        }
        auto r = game_in_folder(dir, 3);
        r->frames(2);
        // A saved no (2) turns back into 1 at the start, so the question can come again, while a
        // yes (0) stays.
        EXPECT_EQ(r->game().gs.opinion, yes ? 0 : 1);
    }
}

TEST(Dialog, HoldsTheScreenBelowUntilClosed) {
    auto r = ads_game("dialog", "none");
    Game& g = r->game();
    show_message(g, "Hello", "Hola");
    r->frames(6);
    // msj is 1 while the dialog is up, which keeps taps from the screen below, and closing must
    // bring it back to 0.
    EXPECT_EQ(g.gs.msj, 1);
    r->tap(480, 730); // OK
    EXPECT_FALSE(g.exists<obj_dialog>());
    EXPECT_EQ(g.gs.msj, 0);
}
