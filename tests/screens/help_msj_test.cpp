// One-time help messages: recorded once per profile in helpms.ini, sized from
// their text, closed by their button or a cover, and holding the input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ini.h"
#include "screens/help_msj.h"
#include "screens/obj_checkmsj.h"
#include "screens/obj_golev.h"
#include "screens/obj_helpmsj.h"
#include "screens/obj_play.h"
#include "test_game.h"

namespace {

const std::string rings_en =
    "Rings generate permanent effects for all games#(only on selected hero) ";
const std::string rings_es =
    "Los anillos generan efectos#permanentes para todas las partidas#(solo en el heroe "
    "seleccionado)";

std::vector<obj_helpmsj*> messages(Game& g) {
    return g.all<obj_helpmsj>();
}

// Runs frames until the message is fully grown.
void open_fully(ScriptRunner& r) {
    r.frames(40);
}

} // namespace

TEST(HelpMessages, ShownOncePerProfileAndRecordedByteForByte) {
    std::string dir = test_folder("help_once");
    {
        auto r = game_in_folder(dir, 1);
        Game& g = r->game();
        help_msj(g, 300, 400, 1, 0, 0, 0, rings_en, rings_es);
        ASSERT_EQ(messages(g).size(), 1u);
        EXPECT_EQ(messages(g)[0]->en, rings_en);
        // The key keeps its '#' and its trailing space.
        eng::IniFile ini(dir + "/helpms.ini");
        EXPECT_EQ(ini.read_real("msj", rings_en, 0), 1);
        EXPECT_EQ(ini.read_real("msj", rings_en.substr(0, rings_en.size() - 1), 0), 0);
        // Asked again (callers ask every frame their condition holds): nothing more.
        for (int i = 0; i < 5; ++i) {
            help_msj(g, 300, 400, 1, 0, 0, 0, rings_en, rings_es);
            r->frames(1);
        }
        EXPECT_EQ(messages(g).size(), 1u);
    }
    // A restart of the game in the same profile never shows it again.
    auto r = game_in_folder(dir, 1);
    help_msj(r->game(), 300, 400, 1, 0, 0, 0, rings_en, rings_es);
    EXPECT_TRUE(messages(r->game()).empty());
    EXPECT_TRUE(help_msj_seen(r->game(), rings_en));
}

TEST(HelpMessages, SameFrameRequestsShowOneBubblePerText) {
    auto r = fresh_game("help_same_frame", 1);
    Game& g = r->game();
    help_msj(g, 300, 400, 1, 0, 0, 0, "First hint", "Primera");
    help_msj(g, 300, 400, 1, 0, 0, 0, "First hint", "Primera");
    help_msj(g, 600, 400, 1, 0, 0, 0, "Second hint", "Segunda");
    r->frames(1);
    ASSERT_EQ(messages(g).size(), 2u);
    EXPECT_EQ(messages(g)[0]->en, "First hint");
    EXPECT_EQ(messages(g)[1]->en, "Second hint");
    EXPECT_EQ(g.count<obj_checkmsj>(), 2);
}

TEST(HelpMessages, SwitchedOffIsRecordedAndNeverShownLater) {
    auto r = fresh_game("help_off", 1);
    Game& g = r->game();
    g.gs.showmsj = 0;
    help_msj(g, 300, 400, 1, 0, 0, 0, "Quiet hint", "Pista");
    r->frames(1);
    EXPECT_TRUE(messages(g).empty());
    EXPECT_EQ(g.count<obj_checkmsj>(), 0);
    g.gs.showmsj = 1;
    help_msj(g, 300, 400, 1, 0, 0, 0, "Quiet hint", "Pista");
    EXPECT_TRUE(messages(g).empty());
}

TEST(HelpMessages, ShownAgainOnceTheRecordIsErasedOrUnreadable) {
    std::string dir = test_folder("help_erase");
    auto r = game_in_folder(dir, 1);
    Game& g = r->game();
    help_msj(g, 300, 400, 1, 0, 0, 0, "Erased hint", "Pista");
    ASSERT_EQ(messages(g).size(), 1u);
    // The data erase deletes the record: every message is shown once more.
    std::filesystem::remove(dir + "/helpms.ini");
    help_msj(g, 300, 400, 1, 0, 0, 0, "Erased hint", "Pista");
    EXPECT_EQ(messages(g).size(), 2u);
    help_msj(g, 300, 400, 1, 0, 0, 0, "Erased hint", "Pista");
    EXPECT_EQ(messages(g).size(), 2u);
    // A damaged record reads as nothing seen, never a crash.
    {
        std::ofstream f(dir + "/helpms.ini", std::ios::binary | std::ios::trunc);
        f << "[msj\n\xff\xfe garbage = = =\n[msj]\nOther=not a number\n";
    }
    help_msj(g, 300, 400, 1, 0, 0, 0, "Other", "Otra");
    EXPECT_EQ(messages(g).size(), 3u);
    EXPECT_EQ(eng::IniFile(dir + "/helpms.ini").read_real("msj", "Other", 0), 1);
}

TEST(HelpMessages, SizeAndPlaceFollowTheTextAndTheSide) {
    struct Case {
        double side, flipped;
        int dx_sign; // where the bubble moves sideways
        int dy_sign; // and up or down
    } cases[] = {{0, 0, 0, 1}, {1, 0, -1, 1}, {-1, 0, 1, 1}, {1, 1, -1, -1}, {-1, 1, 1, -1}};
    for (const Case& c : cases) {
        auto r = fresh_game("help_place", 1);
        Game& g = r->game();
        help_msj(g, 480, 600, 1, c.side, c.flipped, 0, rings_en, rings_es);
        obj_helpmsj* m = messages(g).at(0);
        EXPECT_FALSE(m->visible);
        r->frames(4);
        EXPECT_TRUE(m->visible);
        EXPECT_EQ(m->text, rings_en);
        EXPECT_GT(m->wgo, 0.3);
        EXPECT_EQ(c.flipped > 0 ? m->hgo < 0 : m->hgo > 0, true);
        // Two lines of text are taller than one.
        EXPECT_GE(std::abs(m->hgo), 0.75);
        auto sign = [](double v) { return v > 1e-9 ? 1 : v < -1e-9 ? -1 : 0; };
        EXPECT_EQ(sign(m->x - 480), c.dx_sign) << c.side << " " << c.flipped;
        EXPECT_EQ(sign(m->y - 600), c.dy_sign) << c.side << " " << c.flipped;
        open_fully(*r);
        EXPECT_NEAR(m->growth(), 1, 0.01);
        // The close mark sits on the bubble's lower edge (upper when flipped).
        obj_checkmsj* b = m->close_button();
        ASSERT_NE(b, nullptr);
        EXPECT_NEAR(b->y, m->y + 70 * m->yscale, 1e-6);
    }
}

TEST(HelpMessages, ABubbleNearASideSlidesInwardToBeRead) {
    // The collection button's hint sits near the left edge; a bubble wider
    // than the room left of its point must still show its whole text.
    const std::string en = "See here your collection of seen cards";
    struct Case {
        double x;
        int dx_sign;
    } cases[] = {{60, 1}, {480, 0}, {900, -1}};
    for (const Case& c : cases) {
        auto r = fresh_game("help_side", 1);
        Game& g = r->game();
        help_msj(g, c.x, 1000, 1, 0, 1, 0, en, "Mira aquí tu colección de cartas vistas");
        obj_helpmsj* m = messages(g).at(0);
        open_fully(*r);
        double l, t, rt, b;
        m->box(l, t, rt, b);
        EXPECT_GE(l, 0) << c.x;
        EXPECT_LE(rt, eng::Engine::canvas_width) << c.x;
        EXPECT_EQ(m->dx > 0 ? 1 : m->dx < 0 ? -1 : 0, c.dx_sign) << c.x;
        // Its point stays where it was asked for, and the close mark and its
        // button move with the bubble.
        EXPECT_DOUBLE_EQ(m->x, c.x);
        ASSERT_NE(m->close_button(), nullptr);
        EXPECT_NEAR(m->close_button()->x, (l + rt) / 2, 1e-6);
    }
}

TEST(HelpMessages, SpanishTextFollowsTheLanguage) {
    auto r = fresh_game("help_es", 1, "es");
    Game& g = r->game();
    help_msj(g, 480, 600, 1, 0, 0, 0, rings_en, rings_es);
    r->frames(4);
    EXPECT_EQ(messages(g).at(0)->text, rings_es);
}

TEST(HelpMessages, CloseButtonOrACoverShrinksTheMessageAway) {
    {
        auto r = fresh_game("help_close", 1);
        Game& g = r->game();
        help_msj(g, 480, 600, 1, 0, 0, 0, "Close me", "Cierrame");
        open_fully(*r);
        obj_helpmsj* m = messages(g).at(0);
        obj_checkmsj* b = m->close_button();
        r->tap(b->x, b->y);
        EXPECT_EQ(m->closing, 1);
        r->frames(30);
        EXPECT_TRUE(messages(g).empty());
        EXPECT_EQ(g.count<obj_checkmsj>(), 0);
    }
    auto r = fresh_game("help_cover", 1);
    Game& g = r->game();
    help_msj(g, 480, 600, 1, 0, 0, 0, "Covered", "Cubierto");
    open_fully(*r);
    go_to_screen(g, "rm_heroes");
    r->frames(1);
    EXPECT_EQ(messages(g).at(0)->closing, 1);
}

TEST(HelpMessages, DarkMessageHoldsTapsUntilClosed) {
    auto r = fresh_game("help_dark", 1);
    Game& g = r->game();
    ASSERT_EQ(g.screen(), "rm_logo");
    help_msj(g, 480, 570, 0, 0, 0, 1, "Dark hint", "Pista oscura");
    open_fully(*r);
    EXPECT_EQ(g.gs.msj, 1);
    obj_play* play = g.first<obj_play>();
    ASSERT_NE(play, nullptr);
    r->tap(play->x, play->y);
    r->frames(30);
    EXPECT_EQ(g.screen(), "rm_logo");
    EXPECT_EQ(play->go, 0);
    obj_checkmsj* b = messages(g).at(0)->close_button();
    r->tap(b->x, b->y); // the close button is never held
    r->frames(30);
    EXPECT_TRUE(messages(g).empty());
    EXPECT_EQ(g.gs.msj, 0);
    r->tap(play->x, play->y);
    EXPECT_GT(play->go, 0);
}
