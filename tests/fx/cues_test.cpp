// Decorative cues: one-shot effects end on their own, pulses repeat and go
// on a press.
#include <gtest/gtest.h>

#include <string>

#include "fx/vfx_clickme.h"
#include "fx/vfx_lasting.h"
#include "fx/vfx_oneshot.h"
#include "test_game.h"

namespace {

// A game on the map screen, where no board entity moves the cues.
std::unique_ptr<ScriptRunner> runner() {
    // The running test's name goes into the game's name, so no two tests here share one.
    auto r = fresh_game(
        std::string("cues_") + ::testing::UnitTest::GetInstance()->current_test_info()->name(), 3);
    r->game().goto_screen_now("rm_levels");
    return r;
}

} // namespace

TEST(Cues, OneShotEffectsPlayTheirSoundAndEnd) {
    auto r = runner();
    Game& g = r->game();
    // Discards the plays recorded while the game started, so that the count below covers the four
    // effects alone.
    r->audio().take_plays();
    g.create<obj_vfx_hitline>(100, 100);
    g.create<obj_vfx_sword>(100, 100);
    g.create<obj_vfx_dust>(100, 100);
    g.create<obj_vfx_shield>(100, 100);
    auto plays = r->audio().take_plays();
    // Four effects give three plays, kept in creation order: the hit line comes first and the
    // shield last, so either the sword or the dust is silent.
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].name, "s_hitline");
    EXPECT_EQ(plays[2].name, "s_shield");
    r->frames(25);
    EXPECT_FALSE(g.exists<obj_vfx_hitline>());
    EXPECT_FALSE(g.exists<obj_vfx_sword>());
    EXPECT_FALSE(g.exists<obj_vfx_dust>());
    EXPECT_FALSE(g.exists<obj_vfx_shield>()) << "fades out in 20 frames";
}

TEST(Cues, PulseRepeatsEveryTwentyFramesAndAPressOnOneRemovesAll) {
    auto r = runner();
    Game& g = r->game();
    auto& p = vfx_clickme(g, nullptr, 200, 200, g.pictures().number("spr_coin"), 0, -1, 1, 1, 5);
    vfx_clickme(g, nullptr, 400, 200, -1, 0, 255, 1, 1, -1);
    EXPECT_EQ(p.tint, 0u) << "colour -1 is black";
    // Halfway through the 20-frame cycle extra stands at 0.2; ten frames later it is back at 0
    // with full alpha, ready to repeat. The tolerance allows for floating-point rounding.
    r->frames(10);
    EXPECT_NEAR(p.extra, 0.2, 1e-9);
    r->frames(10);
    EXPECT_NEAR(p.extra, 0, 1e-9);
    EXPECT_NEAR(p.alpha, 1, 1e-9);
    r->tap(800, 800);
    EXPECT_EQ(g.count<obj_vfx_clickme>(), 2) << "a stray press keeps the guidance";
    // The press lands on the first cue only, yet the one at x = 400 must go too. The reference p
    // must not be used after this.
    r->tap(200, 200);
    EXPECT_EQ(g.count<obj_vfx_clickme>(), 0);
}

TEST(Cues, StarParticlesFadeInTwentyFrames) {
    auto r = runner();
    Game& g = r->game();
    auto& s = g.create<obj_backstar>(480, 640);
    EXPECT_GE(s.speed, 5);
    EXPECT_LE(s.speed, 20);
    // Splitting the run into 19 frames and 1 pins the end to exactly the twentieth frame.
    r->frames(19);
    EXPECT_TRUE(g.exists<obj_backstar>());
    r->frames(1);
    EXPECT_FALSE(g.exists<obj_backstar>());
}
