// The tutorial's hooks on the board.
#include "level_fixture.h"

#include <algorithm>

#include "app/offscreen.h"
#include "fx/frame_art.h"
#include "fx/obj_vfx_pointer.h"
#include "fx/vfx_clickme.h"
#include "fx/vfx_lasting.h"
#include "level/obj_manacap.h"
#include "level/obj_tutocap.h"
#include "platform/sdl/offscreen.h"
#include "screens/obj_helpmsj.h"

using level_test::Level;

TEST_F(Level, FirstLessonForcesCreaturesAndPointsAtTheNeighbours) {
    make("tutorial");
    open([](GameState& st) { st.tutorial = 1; });
    for (obj_card* c : g().all<obj_card>()) EXPECT_EQ(c->card, 45) << "the opening deal is forced";
    wait_for_play();
    r->frames(2);
    EXPECT_EQ(s().tutorial, 5);
    EXPECT_EQ(g().count<obj_vfx_clickme>(), 4) << "one pulse on each neighbour";
    r->tap(480, 352);
    EXPECT_EQ(s().tutorial, 6);
    EXPECT_EQ(g().count<obj_vfx_clickme>(), 0) << "a press clears the pulses";
}

TEST_F(Level, TutorialTapsMoveTheStepAndPlacePulses) {
    struct Case {
        double from, to;
        bool heals;
    } cases[] = {{7, 8, false}, {10, 11, true}, {12, 13, false}, {15, 16, true}, {34, 35, false}};
    for (const Case& k : cases) {
        play("tutosteps");
        s().tutorial = k.from;
        s().life = 3;
        s().canclick = 0; // a refused tap still teaches
        r->tap(704, 608);
        EXPECT_EQ(s().tutorial, k.to) << k.from;
        EXPECT_EQ(s().life == s().maxlife, k.heals) << k.from;
    }
}

TEST_F(Level, CaptionShowsTheStepsHintThenNamesTheLevel) {
    struct Case {
        double step, bonus, bossp;
        const char* lang;
        bool touch;
        const char* text; // "" nothing
    } cases[] = {
        {1, 0, 0, "en", false, ""},
        {5, 0, 0, "en", false, "Click a card next to the hero#to step onto it"},
        {5, 0, 0, "en", true, "Tap a card next to the hero#to step onto it"},
        {5, 0, 0, "es", true, "Toca una carta junto al héroe#para avanzar sobre ella"},
        {22, 0, 0, "en", false, "Click a skill to arm it"},
        {13, 0, 0, "es", false, "Las cartas rojas son criaturas y trampas:#te hacen daño"},
        {35, 0, 0, "en", false, "Level: 1"},
        {35, 0, 0, "es", false, "Nivel: 1"},
        {35, 1, 0, "es", false, "Bonus"},
        {35, 0, 1, "en", false, "Bossfight"},
        {35, 0, 1, "es", false, "Batalla contra jefe"},
    };
    for (const Case& k : cases) {
        play("tutocap");
        s().level = 1;
        s().tutorial = k.step;
        s().bonus = k.bonus;
        s().bossp = k.bossp;
        s().lang = std::string(k.lang) == "en" ? 1 : 0;
        r->device().is_android = k.touch;
        obj_tutocap* c = g().first<obj_tutocap>();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->text(), k.text) << k.step << " " << k.lang;
        s().pause = 1;
        EXPECT_EQ(c->text(), "") << "nothing is written while paused";
        s().pause = 0;
    }
}

TEST_F(Level, EveryHintedStepHasBothLanguages) {
    make("tutohints");
    for (int step :
         {5, 7, 8, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24, 26, 27, 28, 29, 30, 32, 33, 34})
        for (double lang : {1.0, 0.0}) {
            s().lang = lang;
            EXPECT_FALSE(tutorial_hint(g(), step, false).empty()) << step << " " << lang;
        }
}

TEST_F(Level, CaptionBreathesDuringTheTutorialAndRestsAfter) {
    play("tutobreath");
    s().tutorial = 7;
    obj_tutocap* c = g().first<obj_tutocap>();
    double lowest = 2, highest = -1;
    for (int i = 0; i < 140; ++i) {
        r->frames(1);
        lowest = std::min(lowest, c->textalpha);
        highest = std::max(highest, c->textalpha);
    }
    EXPECT_NEAR(lowest, 0, 1e-9);
    EXPECT_NEAR(highest, 1.3, 1e-9);
    s().tutorial = 35;
    r->frames(1);
    EXPECT_EQ(c->textalpha, 1);
}

TEST_F(Level, HandPointsAtThePileWhileTheColoursAreTold) {
    play("tutohand");
    s().tutorial = 10;
    r->tap(704, 608);
    EXPECT_EQ(s().tutorial, 11);
    EXPECT_EQ(g().count<obj_vfx_pointer>(), 1);
    s().tutorial = 12;
    s().canclick = 0;
    r->frames(60);
    r->tap(480, 608); // beside the hero, which stepped to the right
    EXPECT_EQ(s().tutorial, 13);
    EXPECT_EQ(g().count<obj_vfx_pointer>(), 0);
}

// The weapon lesson marks the cards it forces. On the small board the cards
// meant for the outer columns remove themselves at once and must leave no
// pulse over the empty slots.
TEST_F(Level, WeaponLessonMarksOnlyCardsThatStayOnTheBoard) {
    for (bool big : {false, true}) {
        make(big ? "weapons_wide" : "weapons_small");
        open([big](GameState& st) {
            st.tutorial = 32;
            st.biggame = big ? 1 : 0;
        });
        wait_for_play();
        std::vector<obj_vfx_clickme*> pulses = g().all<obj_vfx_clickme>();
        EXPECT_FALSE(pulses.empty()) << "the lesson points at its weapons, big " << big;
        for (obj_vfx_clickme* p : pulses) {
            bool on_card = false;
            for (obj_card* c : g().all<obj_card>())
                on_card |= std::abs(c->x - p->x) < 1 && std::abs(c->y - p->y) < 1;
            EXPECT_TRUE(on_card) << "pulse over an empty place " << p->x << "," << p->y << ", big "
                                 << big;
        }
    }
}

// The arrows around the hero show only the ways it can step: with the hero
// in the top row none points up into the hint above the board.
TEST_F(Level, ArrowsPointOnlyAtCardsToStepOnto) {
    play("tutoarrows", [](GameState& st) { st.tutorial = 6; });
    r->frames(2);
    auto shown = [&](double dx, double dy) {
        for (obj_vfx_arrow* a : g().all<obj_vfx_arrow>())
            if (a->dirx == dx && a->diry == dy) return a->visible;
        ADD_FAILURE() << "no arrow " << dx << "," << dy;
        return false;
    };
    EXPECT_TRUE(shown(0, -1));
    EXPECT_TRUE(shown(1, 0));
    r->tap(480, 352); // up
    for (int i = 0; i < 200 && !(hero().y == 352 && hero().mov == -1 && hero().y == hero().ygo);
         ++i)
        r->frames(1);
    r->frames(2);
    ASSERT_EQ(hero().y, 352);
    EXPECT_FALSE(shown(0, -1)) << "nothing above the top row";
    EXPECT_TRUE(shown(0, 1));
}

// The skill lesson speaks of the hero's own first skill, and tells a hero
// whose mana cannot reach it yet why it waits; that hero's next tap goes past
// the lesson instead of waiting for mana it cannot hold.
TEST_F(Level, SkillLessonFitsTheHero) {
    struct Case {
        const char* hero;
        double maxmana, step;
        const char* says; // part of the hint
        double after_tap; // the step after a tap next to the hero
    } cases[] = {
        {"spr_warrior", 15, 23, "halve its life", 23},
        {"spr_assasin", 18, 23, "half the damage", 23},
        {"spr_wizard", 28, 23, "drain its life", 23},
        {"spr_master", 20, 23, "weapon", 23},
        {"spr_ranger", 20, 22, "burst of arrows", 22},
        {"spr_master", 20, 21, "takes a weapon", 21},
        {"spr_warrior", 15, 21, "With 15 mana", 21},
        {"spr_heavy", 8, 21, "level-ups", 25},
        {"spr_heavy", 15, 21, "With 15 mana", 21}, // rings gave room enough
    };
    for (const Case& k : cases) {
        play(std::string("tutoskill_") + k.hero, [&](GameState& st) {
            st.hero[0] = k.hero;
            st.tutorial = k.step;
            st.maxmana = k.maxmana;
        });
        s().maxmana = k.maxmana;
        s().mana = 0;
        std::string hint = tutorial_hint(g(), k.step, false);
        EXPECT_NE(hint.find(k.says), std::string::npos) << k.hero << " " << k.step << ": " << hint;
        s().lang = 0;
        EXPECT_FALSE(tutorial_hint(g(), k.step, false).empty()) << k.hero << " " << k.step;
        s().lang = 1;
        s().canclick = 0; // a refused tap still teaches
        r->tap(704, 608);
        EXPECT_EQ(s().tutorial, k.after_tap) << k.hero << " " << k.step;
    }
}

// The second level's lesson pulses three of the hero's four neighbours. A tap
// on the fourth takes the lesson just the same, and the pulses must go with
// it: left behind they glow on cards the hero has moved away from while the
// next hint talks of mana.
TEST_F(Level, NeighbourPulsesGoWithTheTapThatTakesTheLesson) {
    play("tutoneighbours", [](GameState& st) { st.tutorial = 17; });
    r->frames(2);
    ASSERT_EQ(s().tutorial, 20);
    obj_card* bare = nullptr;
    const double neighbours[][2] = {{256, 608}, {704, 608}, {480, 352}, {480, 864}};
    for (const auto& at : neighbours) {
        obj_card* c = card_at(at[0], at[1]);
        bool pulsed = false;
        for (obj_vfx_clickme* p : g().all<obj_vfx_clickme>())
            pulsed |= c && std::abs(p->x - c->x) < 1 && std::abs(p->y - c->y) < 1;
        if (c && !pulsed) bare = c;
    }
    ASSERT_NE(bare, nullptr) << "one neighbour has no pulse";
    r->tap(bare->x, bare->y);
    EXPECT_EQ(s().tutorial, 21);
    r->frames(60);
    for (obj_vfx_clickme* p : g().all<obj_vfx_clickme>())
        EXPECT_GT(p->y, 900) << "a pulse left on the board at " << p->x << "," << p->y;
    EXPECT_EQ(g().count<obj_vfx_clickme>(), 1) << "only the mana caption is marked";
}

// The pulses on the hero's health value (what a fight costs, then that 0
// loses the run) are tinted by multiplying their picture: drawn from a dark
// picture they showed no colour and only dimmed the value. Their picture is
// light, and they sit on the value.
TEST_F(Level, HealthPulsesShowTheirColourOnTheValue) {
    for (double step : {6.0, 9.0}) {
        play("tutohealthpulse", [step](GameState& st) { st.tutorial = step; });
        r->frames(2);
        ASSERT_EQ(s().tutorial, step + 1);
        std::vector<obj_vfx_clickme*> pulses = g().all<obj_vfx_clickme>();
        ASSERT_EQ(pulses.size(), 1u) << step;
        EXPECT_NEAR(pulses[0]->x, hero().x - 66, 1) << step;
        EXPECT_NEAR(pulses[0]->y, hero().y - 84, 1) << step;
        const eng::Picture* p = g().pictures().by_number(pulses[0]->picture);
        ASSERT_TRUE(p && !p->frames.empty()) << step;
        fx::Image img = fx::compose_frame(p->frames[0], int(p->width), int(p->height), nullptr);
        float lightest = 0;
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                const float* c = img.at(x, y);
                if (c[3] > 0.5f) lightest = std::max(lightest, std::min({c[0], c[1], c[2]}) / c[3]);
            }
        EXPECT_GT(lightest, 0.8f) << "step " << step << ": " << p->name << " is too dark to tint";
    }
}

// The items stay out of reach until the first level's lessons are done: the
// one-time hint to heal with them waits until they can be used.
TEST_F(Level, ItemsHintWaitsUntilTheItemsCanBeUsed) {
    play("tutoitemshint", [](GameState& st) { st.tutorial = 13; });
    s().life = 7;
    r->frames(5);
    EXPECT_EQ(g().count<obj_helpmsj>(), 0) << "items cannot be used at step 13";
    s().tutorial = 16;
    r->frames(5);
    EXPECT_EQ(g().count<obj_helpmsj>(), 1);
}

namespace {

// The pixels (0xRRGGBB) of the screen as drawn now, in a box of the canvas.
std::vector<unsigned> drawn(Game& g, int x0, int y0, int x1, int y1) {
    std::vector<unsigned> px;
    sdl::Offscreen* off = draw_offscreen(g);
    if (!off) return px;
    for (int y = std::max(0, y0); y < std::min(1280, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(960, x1); ++x) px.push_back(off->pixel(x, y));
    return px;
}

} // namespace

// A pulse on the quota or mana caption or on a count of the pile shows as
// light of its own colour around what it points at. Made from the captions'
// dark panels or a faint box, it was tinted into a shadow and hardly showed.
TEST_F(Level, TutorialPulsesShowTheirColour) {
    struct Case {
        double tap_at, shows; // the step of the tap, the step whose pulse is looked at
        bool red, green, blue;
    } cases[] = {
        {7, 8, true, true, false},    // the quota caption, yellow
        {14, 15, false, true, true},  // the quota caption, cyan
        {20, 21, true, true, false},  // the mana caption, yellow
        {12, 13, true, false, false}, // the pile's red count
        {13, 14, true, true, false},  // the pile's yellow count
    };
    for (const Case& k : cases) {
        play("tutopulse", [&](GameState& st) { st.tutorial = k.tap_at; });
        if (!sdl::shared_offscreen(g().data_dir())) GTEST_SKIP() << "no offscreen renderer";
        r->tap(704, 608);
        for (int i = 0; i < 200 && s().tutorial != k.shows; ++i) r->frames(1);
        ASSERT_EQ(s().tutorial, k.shows) << k.tap_at;
        r->frames(8); // the pulse has grown a little past what it rings
        std::vector<obj_vfx_clickme*> pulses = g().all<obj_vfx_clickme>();
        ASSERT_FALSE(pulses.empty()) << k.shows;
        for (obj_vfx_clickme* p : pulses) {
            const eng::Picture* pic = g().pictures().by_number(p->picture);
            ASSERT_NE(pic, nullptr);
            const int x0 = int(p->x - pic->width), x1 = int(p->x + pic->width);
            const int y0 = int(p->y - pic->height), y1 = int(p->y + pic->height);
            std::vector<unsigned> with = drawn(g(), x0, y0, x1, y1);
            const double alpha = p->alpha;
            p->alpha = 0;
            std::vector<unsigned> without = drawn(g(), x0, y0, x1, y1);
            p->alpha = alpha;
            int coloured = 0;
            for (std::size_t i = 0; i < with.size(); ++i) {
                if (with[i] == without[i]) continue;
                const int c[3] = {int(with[i] >> 16 & 255), int(with[i] >> 8 & 255),
                                  int(with[i] & 255)};
                const bool wanted[3] = {k.red, k.green, k.blue};
                bool ok = true;
                for (int ch = 0; ch < 3; ++ch) ok &= wanted[ch] ? c[ch] >= 170 : c[ch] <= 130;
                coloured += ok;
            }
            EXPECT_GE(coloured, 20) << "step " << k.shows << ": the pulse at " << p->x << ","
                                    << p->y << " hardly shows its colour";
        }
    }
}

// The wide board pans after the hero steps sideways, and may still be panning
// when the hero comes to rest: the pulse put on the hero stays on it.
TEST_F(Level, HeroPulseStaysOnTheHeroWhileTheWideBoardPans) {
    play("tutopan", [](GameState& st) {
        st.tutorial = 24;
        st.biggame = 1;
    });
    r->tap(256, 608); // to the left: the board pans back to the right
    for (int i = 0; i < 300 && s().tutorial != 26; ++i) r->frames(1);
    ASSERT_EQ(s().tutorial, 26);
    r->frames(60); // the pan ends
    std::vector<obj_vfx_clickme*> pulses = g().all<obj_vfx_clickme>();
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_NEAR(pulses[0]->x, hero().x, 1) << "the board panned by " << s().cardsx;
    EXPECT_NEAR(pulses[0]->y, hero().y, 1);
}
