/*
 * Checks the arithmetic and text rules between the game and the desktop: fitting the portrait
 * canvas into a window, scrolling the backdrop, and sorting locale names, addresses and routing
 * tables. The fit is tested twice, first as plain calls to canvas_fit and then through a running
 * game, where obj_control has to carry the device's new area into its window and surface sizes.
 * The device helpers are called directly with text, so those tests need no game or network.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/device.h"
#include "screens/obj_control.h"
#include "test_game.h"

TEST(CanvasFit, WiderIsFittedByHeightTallerByWidthNeverAboveTheCanvas) {
    struct Case {
        double cur_w, cur_h, win_w, win_h, surf_w, surf_h;
    } cases[] = {
        {960, 1280, 960, 1280, 960, 1280}, // the canvas itself
        {960, 800, 600, 800, 600, 800},    // wider: by height
        {960, 1280 * 0.5, 480, 640, 480, 640},
        {600, 1280, 600, 800, 600, 800}, // taller: by width
        {300, 1000, 300, 400, 300, 400},
        {1920, 2560, 1920, 2560, 960, 1280}, // larger: the surface stays at the canvas
        {1200, 1280, 960, 1280, 960, 1280},
    };
    for (const auto& c : cases) {
        // The canvas ratio is 960/1280 = 0.75. An area of 960x800 has ratio 1.2, so height decides
        // and the width is 800 * 0.75 = 600. At 600x1280 width decides, and the height is 600 /
        // 0.75 = 800.
        CanvasFit f = canvas_fit(960, 1280, c.cur_w, c.cur_h);
        EXPECT_DOUBLE_EQ(f.window_w, c.win_w) << c.cur_w << "x" << c.cur_h;
        EXPECT_DOUBLE_EQ(f.window_h, c.win_h) << c.cur_w << "x" << c.cur_h;
        EXPECT_DOUBLE_EQ(f.surface_w, c.surf_w) << c.cur_w << "x" << c.cur_h;
        EXPECT_DOUBLE_EQ(f.surface_h, c.surf_h) << c.cur_w << "x" << c.cur_h;
    }
    // An area without a usable size must still give a surface to draw on, so it falls back to the
    // full canvas.
    CanvasFit bad = canvas_fit(960, 1280, 0, -5);
    EXPECT_EQ(bad.surface_w, 960);
    EXPECT_EQ(bad.surface_h, 1280);
}

TEST(CanvasFit, TheControllerRefitsOnTheFrameAfterAResize) {
    ScriptRunner r(game_options(test_folder("fit"), 1));
    Game& g = r.game();
    if (!g.exists<obj_control>()) g.create<obj_control>(0, 0);
    r.device().area_w = 1280;
    r.device().area_h = 800;
    // One frame must be enough, since the controller compares the area while the game runs.
    // 1280x800 is wider than 0.75, giving 600x800.
    r.frames(1);
    EXPECT_DOUBLE_EQ(r.device().window_w, 600);
    EXPECT_DOUBLE_EQ(r.device().window_h, 800);
    EXPECT_DOUBLE_EQ(r.device().surface_w, 600);
    r.device().area_w = 500;
    r.device().area_h = 1000;
    r.frames(1);
    EXPECT_DOUBLE_EQ(r.device().window_w, 500);
    EXPECT_DOUBLE_EQ(r.device().window_h, 500 / 0.75);
}

TEST(Backdrop, LayersScrollLeftAtTheirSpeedsExceptOnTheCinematic) {
    ScriptRunner r(game_options(test_folder("backdrop"), 1));
    Game& g = r.game();
    backdrop_set_act(g, 0);
    for (auto& l : g.backdrop.layers) l.x = 0, l.hspeed = 0;
    // Old controllers go first, so the layers are moved by just one, created after the speeds were
    // cleared.
    for (auto* e : g.all<obj_control>()) e->destroy();
    g.create<obj_control>(0, 0);
    r.frames(10);
    const double speeds[] = {0, -0.4, -0.6, -0.8, -1};
    const bool logo = g.screen() == "rm_logo";
    for (int i = 1; i <= 4; ++i) {
        // Ten frames at -0.4 bring layer 1 to -4. The rm_logo screen has its own distances, with
        // layers 3 and 4 standing still.
        double want = logo ? (i == 1 ? -2 : i == 2 ? -6 : 0) : speeds[i] * 10;
        EXPECT_NEAR(g.backdrop.layers[std::size_t(i)].x, want, 1e-9) << "layer " << i;
    }
}

TEST(Device, LanguageComesFromTheLocale) {
    struct Case {
        const char* locale;
        const char* lang;
    } cases[] = {{"es_ES.UTF-8", "es"}, {"en_GB", "en"}, {"de", "de"},
                 {"C", "en"},           {"POSIX", "en"}, {"", "en"},
                 {"fr_FR@euro", "fr"},  {"pt-BR", "pt"}, {"1x_YY", "en"}};
    // The language is the part before the underscore, dash, dot or at sign. C, POSIX and names
    // that do not begin with letters fall back to English.
    for (const auto& c : cases) EXPECT_EQ(sdl::language_from_locale(c.locale), c.lang) << c.locale;
}

TEST(Device, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(sdl::openable_url("https://example.org/deckwood"));
    EXPECT_TRUE(sdl::openable_url("http://example.org"));
    EXPECT_FALSE(sdl::openable_url("file:///etc/passwd"));
    EXPECT_FALSE(sdl::openable_url("--help"));
    EXPECT_FALSE(sdl::openable_url("https://a\nb"));
}

TEST(Device, OnlineMeansADefaultRouteOutsideTheLoopback) {
    const char* head = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n";
    struct {
        std::string table;
        bool online;
    } cases[] = {
        {std::string(head) + "eth0\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\n", true},
        {std::string(head) + "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\n", false},
        {std::string(head) + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\n", false},
        {head, false},
        {"", false},
        {"garbage\n\x01\x02\n", false},
    };
    // A default route has an all-zero destination. The second table only reaches its own local
    // network, and the third has such a route but on lo, so neither counts as online.
    for (const auto& c : cases) EXPECT_EQ(sdl::has_default_route(c.table), c.online) << c.table;
}
