#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "fx/frame_art.h"
#include "fx/painters.h"

namespace {

fx::Image paint(const char* desc, int w, int h) {
    return fx::compose_frame(desc, w, h, nullptr);
}

} // namespace

TEST(Painters, ShapesCoverTheirMiddleAndLeaveTheirCornersClear) {
    struct Case {
        const char* desc;
        int w, h;
    } cases[] = {
        {"paint:card_front", 192, 224},
        {"paint:card_back colour=255", 192, 224},
        {"paint:button", 360, 112},
        {"paint:panel alpha=1", 400, 300},
        {"paint:badge", 80, 80},
        {"paint:coin", 64, 64},
        {"paint:circle r=20", 64, 64},
        {"paint:star", 64, 64},
        {"paint:barframe w=300 h=30", 320, 44},
        {"paint:banner", 640, 140},
        {"paint:roundrect w=100 h=50 r=10 border=3", 120, 70},
    };
    for (const auto& c : cases) {
        fx::Image img = paint(c.desc, c.w, c.h);
        ASSERT_EQ(img.w, c.w) << c.desc;
        ASSERT_EQ(img.h, c.h) << c.desc;
        EXPECT_GT(img.alpha(c.w / 2, c.h / 2), 0.95f) << c.desc;
        EXPECT_LT(img.alpha(0, 0), 0.05f) << c.desc;
        EXPECT_LT(img.alpha(c.w - 1, 0), 0.05f) << c.desc;
    }
}

TEST(Painters, RingIsHollowAndGlowFadesOut) {
    fx::Image ring = paint("paint:ring r=40 width=6", 100, 100);
    EXPECT_LT(ring.alpha(50, 50), 0.05f);
    EXPECT_GT(ring.alpha(90, 50), 0.9f);
    fx::Image glow = paint("paint:glow r=50", 100, 100);
    EXPECT_GT(glow.alpha(50, 50), 0.9f);
    EXPECT_LT(glow.alpha(50, 97), 0.05f);
    EXPECT_GT(glow.alpha(50, 50), glow.alpha(50, 70));
}

TEST(Painters, ColoursKeepBlueInTheTopByte) {
    // 255 is red in the game's numbers; #0000FF is blue written red first.
    fx::Image red = paint("paint:circle r=30 colour=255", 64, 64);
    const float* p = red.at(32, 32);
    EXPECT_GT(p[0], 0.95f);
    EXPECT_LT(p[2], 0.05f);
    fx::Image blue = paint("paint:circle r=30 colour=#0000FF", 64, 64);
    p = blue.at(32, 32);
    EXPECT_LT(p[0], 0.05f);
    EXPECT_GT(p[2], 0.95f);
}

TEST(Painters, BackdropsFillTheSceneAndStripsTileAcross) {
    for (int act = 0; act < 4; ++act) {
        std::string base = "paint:backdrop act=" + std::to_string(act);
        fx::Image scene = paint((base + " layer=0").c_str(), 120, 160);
        for (int y = 0; y < 160; y += 40) EXPECT_GT(scene.alpha(60, y), 0.99f) << act;
        for (int layer = 1; layer <= 4; ++layer) {
            fx::Image strip = paint((base + " layer=" + std::to_string(layer)).c_str(), 120, 160);
            double opaque = 0, seam = 0;
            for (int y = 0; y < 160; ++y) {
                for (int x = 0; x < 120; ++x) opaque += strip.alpha(x, y);
                seam += std::abs(strip.alpha(0, y) - strip.alpha(119, y));
            }
            opaque /= 120.0 * 160;
            EXPECT_GT(opaque, 0.02) << act << " " << layer;
            EXPECT_LT(opaque, 0.9) << act << " " << layer << ": a strip leaves sky showing";
            EXPECT_LT(seam / 160, 0.1) << act << " " << layer << ": the strip's ends must meet";
        }
    }
}

TEST(FrameArt, LayersSplitOnBarsAndKeepQuotedWords) {
    auto layers =
        fx::parse_frame("paint:badge colour=255 r=30 | text:\"A | B\" size=20 | emoji:🐺 flip=1");
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0].kind, "paint");
    EXPECT_EQ(layers[0].arg, "badge");
    EXPECT_EQ(layers[0].opt.num("r", 0), 30);
    EXPECT_EQ(layers[1].arg, "A | B");
    EXPECT_EQ(layers[1].opt.num("size", 0), 20);
    EXPECT_EQ(layers[2].arg, "🐺");
    EXPECT_EQ(layers[2].opt.num("flip", 0), 1);
}

TEST(FrameArt, UnknownPaintersAndBadOptionsDrawNothingRatherThanFail) {
    fx::Image img = paint("paint:no_such_thing | paint:circle r=abc colour=xyz", 32, 32);
    ASSERT_EQ(img.w, 32);
    // The circle falls back to its defaults: it still draws.
    EXPECT_GT(img.alpha(16, 16), 0.9f);
    fx::Image none = paint("", 10, 10);
    EXPECT_EQ(none.alpha(5, 5), 0.f);
}

TEST(FrameArt, OutlandishOptionsStayInsideThePicture) {
    const char* descs[] = {
        "paint:glow r=1e9",           "paint:roundrect w=1e9 h=-4 r=1e12 border=1e6",
        "paint:star points=1e9 r=-3", "paint:backdrop act=99 layer=-7",
        "paint:ring width=1e9",       "paint:banner w=0 h=0",
        "text:\"unterminated",        "paint:circle r=30 | | | paint:",
    };
    for (const char* d : descs) {
        fx::Image img = fx::compose_frame(d, 40, 30, nullptr);
        EXPECT_EQ(img.w, 40) << d;
        EXPECT_EQ(img.h, 30) << d;
        for (float v : img.px) ASSERT_TRUE(v >= 0 && v <= 1.0001f) << d;
    }
}

TEST(Painters, EffectShapesDrawWhereTheySay) {
    // The arrow points right: its tip row is covered at the right, not at the left edge's middle
    // height above the shaft.
    fx::Image arrow = fx::compose_frame("paint:arrow", 96, 64, nullptr);
    EXPECT_GT(arrow.alpha(84, 32), 0.9f);
    EXPECT_LT(arrow.alpha(10, 8), 0.05f);
    // A streak fades toward its left end.
    fx::Image streak = fx::compose_frame("paint:streak", 128, 24, nullptr);
    EXPECT_GT(streak.alpha(120, 12), streak.alpha(20, 12));
    // Beams leave the very centre and the corners dark.
    fx::Image beams = fx::compose_frame("paint:beams count=8", 100, 100, nullptr);
    EXPECT_LT(beams.alpha(0, 0), 0.01f);
    // A slash from 200 to 340 degrees lies below the centre (y grows downward).
    fx::Image slash =
        fx::compose_frame("paint:slash r=40 width=12 from=200 to=340", 100, 100, nullptr);
    float below = 0, above = 0;
    for (int x = 0; x < 100; ++x) {
        for (int y = 55; y < 100; ++y) below += slash.alpha(x, y);
        for (int y = 0; y < 45; ++y) above += slash.alpha(x, y);
    }
    EXPECT_GT(below, 20.f);
    EXPECT_LT(above, 1.f);
}

// Pictures become 8-bit colour by rounding each channel to the nearest level,
// halves upwards; values just short of a half, out of range or not a number
// must land where lround would put them.
TEST(FrameArt, EightBitColourRoundsToTheNearestLevel) {
    const float nan = std::nanf("");
    struct Case {
        float r, a; // premultiplied red and coverage
    } cases[] = {
        {0.f, 0.f},
        {0.5f / 255, 1.f},                         // exactly half a level
        {std::nextafter(0.5f / 255, 0.f), 1.f},    // just short of half a level
        {254.5f / 255, 1.f},                       // the last half
        {std::nextafter(254.5f / 255, 0.f), 1.f},  // just short of it
        {0.25f, 0.5f},                             // straight colour from premultiplied
        {0.3f, std::nextafter(128.5f / 255, 1.f)}, // coverage just past a half
        {2.f, 1.f},                                // brighter than white
        {-0.2f, 1.f},                              // below black
        {0.5f, 1.7f},                              // coverage above one
        {0.5f, -0.3f},                             // coverage below zero
        {nan, 1.f},
        {0.5f, nan},
    };
    for (const Case& c : cases) {
        fx::Image img(1, 1);
        float* p = img.at(0, 0);
        p[0] = p[1] = p[2] = c.r;
        p[3] = c.a;
        const std::vector<std::uint8_t> out = img.to_rgba8();
        ASSERT_EQ(out.size(), 4u);
        const float a = std::clamp(c.a, 0.f, 1.f);
        auto expect = [](float v) { return std::uint8_t(std::lround(v)); };
        // Not a number reads as nothing at all.
        const std::uint8_t want =
            std::isnan(c.r) ? 0 : expect(std::clamp(a > 0 ? c.r / a : 0.f, 0.f, 1.f) * 255);
        EXPECT_EQ(out[0], want) << c.r << " over " << c.a;
        EXPECT_EQ(out[2], want) << c.r << " over " << c.a;
        EXPECT_EQ(out[3], std::isnan(c.a) ? 0 : expect(a * 255)) << c.r << " over " << c.a;
    }
}
