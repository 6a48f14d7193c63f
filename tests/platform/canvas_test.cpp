// The software renderer's shortcuts (kept stretched copies, whole-canvas
// fills, outlined texts put together once) against the plain drawing they
// replace: two canvases the size of a typical window draw the same frames,
// one with the shortcuts and one without, and their pixels are compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/picture.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/offscreen.h"
#include "test_game.h"

namespace {

// A window 1229 pixels high shows the canvas at 921 x 1228.
constexpr int shown_w = 921, shown_h = 1228;

struct Pair {
    sdl::Offscreen plain, kept;
    Pair(const std::shared_ptr<sdl::Fonts>& fonts)
        : plain(fonts, shown_w, shown_h), kept(fonts, shown_w, shown_h) {
        kept.canvas().keep_stretched(true);
    }
    // Draws frame `n` on both.
    void frame(const std::function<void(sdl::Canvas&, int)>& draw, int n) {
        for (sdl::Offscreen* o : {&plain, &kept}) {
            o->canvas().begin_frame(eng::make_colour_rgb(30, 60, 40));
            draw(o->canvas(), n);
            o->canvas().end_frame();
        }
    }
    // The largest difference of one colour channel over the whole picture,
    // and how many pixels differ at all.
    int largest_difference(int& differing) {
        int worst = 0;
        differing = 0;
        for (int y = 0; y < shown_h; ++y)
            for (int x = 0; x < shown_w; ++x) {
                unsigned a = plain.pixel(x, y), b = kept.pixel(x, y);
                if (a == b) continue;
                ++differing;
                for (int s = 0; s < 24; s += 8)
                    worst = std::max(worst, std::abs(int(a >> s & 255) - int(b >> s & 255)));
            }
        return worst;
    }
};

class SoftwareShortcuts : public ::testing::Test {
  protected:
    void SetUp() override {
        fonts = sdl::shared_fonts(r.game().data_dir());
        if (!fonts->have_text()) GTEST_SKIP() << "the game's fonts are not installed";
    }
    int picture(const char* name) { return r.game().pictures().number(name); }
    const eng::Picture& pic(const char* name) {
        return *r.game().pictures().by_number(picture(name));
    }
    ScriptRunner r{game_options(test_folder("platform_shortcuts"), 1)};
    std::shared_ptr<sdl::Fonts> fonts;
};

} // namespace

TEST_F(SoftwareShortcuts, KeptCopiesAndFillsDrawTheSamePixels) {
    const eng::Picture& ground = pic("spr_bg0_0");
    const eng::Picture& layer = pic("spr_bg0_3");
    struct Case {
        const char* what;
        std::function<void(sdl::Canvas&, int)> draw;
    } cases[] = {
        {"an opaque layer stretched over the canvas",
         [&](sdl::Canvas& c, int) { c.picture(ground, 0, 0, 0, 2, 2, 0, eng::c_white, 1); }},
        {"a see-through layer sliding off the left, in two tiles",
         [&](sdl::Canvas& c, int n) {
             double x = -0.4 * n * 7 - 33.3;
             for (double at : {x, x + 960}) c.picture(layer, 0, at, 0, 2, 2, 0, eng::c_white, 1);
         }},
        {"a tinted, faded layer partly below the canvas",
         [&](sdl::Canvas& c, int n) {
             c.picture(layer, 0, 10.5, 700 + n, 1.3, 1.1, 0, eng::make_colour_rgb(200, 120, 90),
                       0.6);
         }},
        {"texts at a steady size, one moving by fractions of a pixel",
         [&](sdl::Canvas& c, int n) {
             c.text(480, 300, "Deckwood", "fnt_title", eng::HAlign::centre, eng::VAlign::middle, 2,
                    2, 0, eng::make_colour_rgb(255, 226, 140), 1);
             c.text(100.37 + n * 0.3, 600, "LEFT: 100000", "fnt_buttons", eng::HAlign::left,
                    eng::VAlign::top, 1, 1, 0, eng::c_white, 0.8);
         }},
        {"one colour over the whole canvas, opaque and see-through",
         [&](sdl::Canvas& c, int) {
             c.rect(0, 0, 960, 1280, eng::c_black, eng::c_black, eng::c_black, eng::c_black, 1,
                    false);
             c.rect(-5, -5, 2000, 2000, eng::c_white, eng::c_white, eng::c_white, eng::c_white, 0.3,
                    false);
             c.rect(100, 100, 300.5, 200.5, eng::c_red, eng::c_red, eng::c_red, eng::c_red, 1,
                    false);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Pair p(fonts);
        for (int n = 0; n < 4; ++n) {
            p.frame(k.draw, n);
            int differing = 0;
            EXPECT_EQ(p.largest_difference(differing), 0) << "frame " << n;
            EXPECT_EQ(differing, 0) << "frame " << n;
        }
    }
}

TEST_F(SoftwareShortcuts, OutlinedTextPutTogetherOnceLooksTheSame) {
    Pair p(fonts);
    auto draw = [](double alpha) {
        return [alpha](sdl::Canvas& c, int) {
            c.rect(0, 0, 960, 1280, eng::make_colour_rgb(40, 90, 60),
                   eng::make_colour_rgb(40, 90, 60), eng::make_colour_rgb(90, 40, 60),
                   eng::make_colour_rgb(90, 40, 60), 1, false);
            c.text_outlined(480, 290, "Deckwood", "fnt_title", eng::HAlign::centre,
                            eng::VAlign::middle, 2, 2, 0, eng::make_colour_rgb(255, 226, 140),
                            alpha, 6, eng::make_colour_rgb(40, 22, 10), 16);
            c.text_outlined(480, 400, "A card crawl through the woods", "fnt_buttons",
                            eng::HAlign::centre, eng::VAlign::middle, 1.2, 1.2, 0, eng::c_white,
                            alpha, 2, eng::make_colour_rgb(40, 22, 10), 8);
        };
    };
    // Shown as it is: put together from the second frame on, the same but
    // for rounding where the copies' edges overlap.
    for (int n = 0; n < 3; ++n) p.frame(draw(1), n);
    EXPECT_GT(p.kept.canvas().outlined_count(), 0u) << "the outlined texts were not kept";
    int differing = 0;
    EXPECT_LE(p.largest_difference(differing), 10);
    EXPECT_GT(differing, 0) << "drawn the same way, so nothing was tested";
    // Fading: each copy fades on its own (the outline stays darker than
    // the letters), exactly as drawn copy by copy.
    for (int n = 0; n < 3; ++n) p.frame(draw(0.4), n);
    EXPECT_EQ(p.largest_difference(differing), 0);
}

TEST_F(SoftwareShortcuts, ManyTextsKeepTheKeptCopiesWithinTheirBudget) {
    // More texts than the text cache holds, each drawn twice at a stretched
    // size: evicted texts take their stretched copies with them (a sanitized
    // build would catch a copy outliving its text), and the kept copies stay
    // within their budget.
    sdl::Offscreen o(fonts, shown_w, shown_h);
    o.canvas().keep_stretched(true);
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < int(sdl::Canvas::text_cache_limit) + 200; ++i) {
            o.canvas().begin_frame(eng::c_black);
            for (int twice = 0; twice < 2; ++twice)
                o.canvas().text(10, 10, "Number " + std::to_string(i), "fnt_buttons",
                                eng::HAlign::left, eng::VAlign::top, 1, 1, 0, eng::c_white, 1);
            o.canvas().end_frame();
        }
    EXPECT_GT(o.canvas().stretched_count(), 0u);
    EXPECT_LE(o.canvas().stretched_bytes(), sdl::Canvas::stretch_budget);
    EXPECT_LE(o.canvas().cached_texts(), sdl::Canvas::text_cache_limit);
}

// Pictures painted side by side on threads, with the frame's draws held back
// until they are ready, against pictures painted in turn as they are drawn:
// every draw in between (fills, lines, texts, parts, emoji art painted on the
// drawing thread) must land in the same order, so every pixel must match, on
// the frame that paints them and on the ones after.
TEST_F(SoftwareShortcuts, PicturesPaintedOnThreadsDrawTheSameFrames) {
    const char* layers[] = {"spr_bg1_0", "spr_bg1_1", "spr_bg1_2", "spr_bg1_3", "spr_bg1_4"};
    const eng::Picture& play = pic("spr_play");
    const eng::Picture& social = pic("spr_social");
    auto draw = [&](sdl::Canvas& c, int n) {
        c.rect(0, 0, 960, 1280, eng::c_black, eng::c_black, eng::c_black, eng::c_black, 1, false);
        for (const char* l : layers) c.picture(pic(l), 0, -n * 0.5, 0, 2, 2, 0, eng::c_white, 1);
        c.line(0, 640, 960, 700, 3, eng::c_red, 0.5);
        c.text(480, 300, "Deckwood", "fnt_title", eng::HAlign::centre, eng::VAlign::middle, 2, 2, 0,
               eng::make_colour_rgb(255, 226, 140), 1);
        for (int f = 0; f < 3; ++f)
            c.picture(social, f, 200 + 150 * f, 900, 1, 1, 0, eng::c_white, 1);
        c.picture_part(play, 0, 10, 10, 200, 80, 300, 1000, 1, 1, eng::c_white, 0.9);
        c.circle(480, 1100, 40, eng::c_white, 0.7, false);
        c.text_outlined(480, 420, "A card crawl", "fnt_buttons", eng::HAlign::centre,
                        eng::VAlign::middle, 1.2, 1.2, 0, eng::c_white, 1, 2, eng::c_black, 8);
        c.picture(play, 0, 480, 1180, 1, 1, 0, eng::c_white, 1);
    };
    for (bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "with the software shortcuts" : "plain");
        sdl::Offscreen in_turn(fonts, shown_w, shown_h), threads(fonts, shown_w, shown_h);
        in_turn.canvas().keep_stretched(kept);
        threads.canvas().keep_stretched(kept);
        threads.canvas().paint_in_parallel(3);
        for (int n = 0; n < 3; ++n) {
            for (sdl::Offscreen* o : {&in_turn, &threads}) {
                o->canvas().begin_frame(eng::make_colour_rgb(30, 60, 40));
                draw(o->canvas(), n);
                o->canvas().end_frame();
            }
            int differing = 0;
            for (int y = 0; y < shown_h; ++y)
                for (int x = 0; x < shown_w; ++x)
                    differing += in_turn.pixel(x, y) != threads.pixel(x, y);
            EXPECT_EQ(differing, 0) << "frame " << n;
            EXPECT_EQ(threads.canvas().cached_pictures(), in_turn.canvas().cached_pictures());
        }
    }
}
