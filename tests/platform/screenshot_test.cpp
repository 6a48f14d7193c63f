/*
 * Runs the game without a window and checks that its pictures and text are really drawn. Script
 * commands go through run_stream to produce a PNG, whose size is read from the file while its
 * colours are sampled from the shared offscreen surface. The other tests compare the game's text
 * measuring with the loaded fonts and look at single glyph images. Tests that need real glyphs
 * skip themselves when the fonts are missing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "fx/frame_art.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/offscreen.h"
#include "test_game.h"

namespace {

ScriptRunner::Options temp_options(const std::string& name) {
    return game_options(test_folder("platform_" + name), 1);
}

// Width and height from a PNG's header.
bool png_size(const std::string& file, unsigned& w, unsigned& h) {
    // The first 24 bytes hold the 8-byte signature, the header chunk's length and type, then width
    // and height, each four bytes with the highest first. A width of 960 is stored as 0, 0, 3,
    // 192, because 3 * 256 + 192 = 960. A short or foreign file returns false and leaves w and h
    // untouched.
    std::ifstream in(file, std::ios::binary);
    unsigned char b[24];
    if (!in.read(reinterpret_cast<char*>(b), 24)) return false;
    if (b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return false;
    // The casts come before the shifts because a byte would otherwise be promoted to a signed int,
    // which a shift by 24 can overflow.
    w = unsigned(b[16]) << 24 | unsigned(b[17]) << 16 | unsigned(b[18]) << 8 | b[19];
    h = unsigned(b[20]) << 24 | unsigned(b[21]) << 16 | unsigned(b[22]) << 8 | b[23];
    return true;
}

} // namespace

TEST(Screenshot, DriverWritesTheFrameAsAPng) {
    ScriptRunner r(temp_options("shot"));
    auto fonts = sdl::shared_fonts(r.game().data_dir());
    if (!fonts->have_text() || !fonts->have_emoji())
        GTEST_SKIP() << "the game's fonts are not installed";
    std::string file = r.game().save_dir() + "/gallery.png";
    std::istringstream in("goto rm_gallery\nframes 2\nscreenshot " + file + "\n");
    std::ostringstream out, err;
    // A result of 0 means the whole script ran. The error text is printed on failure because it
    // tells which command stopped it.
    ASSERT_EQ(r.run_stream(in, out, err), 0) << err.str();
    unsigned w = 0, h = 0;
    ASSERT_TRUE(png_size(file, w, h));
    EXPECT_EQ(w, 960u);
    EXPECT_EQ(h, 1280u);
    sdl::Offscreen* off = sdl::shared_offscreen(r.game().data_dir());
    ASSERT_NE(off, nullptr);
    std::set<unsigned> colours;
    // Steps of 37 and 29 give 35 rows of 34 samples, 1190 pixels in all, spread over the frame
    // without reading all of it.
    for (int y = 0; y < 1280; y += 37)
        for (int x = 0; x < 960; x += 29) colours.insert(off->pixel(x, y));
    EXPECT_GT(colours.size(), 20u) << "the screenshot is nearly one flat colour";
}

TEST(Screenshot, AnUnwritablePathIsReportedAsAnError) {
    ScriptRunner r(temp_options("badpath"));
    std::istringstream in("screenshot /nonexistent-folder/x.png\n");
    std::ostringstream out, err;
    // The script ends with code 2, and the message has to name the failing command.
    EXPECT_EQ(r.run_stream(in, out, err), 2);
    EXPECT_NE(err.str().find("screenshot"), std::string::npos);
}

TEST(TextMetrics, HeadlessGameMeasuresWithTheRealFonts) {
    ScriptRunner r(temp_options("metrics"));
    auto fonts = sdl::shared_fonts(r.game().data_dir());
    if (!fonts->have_text()) GTEST_SKIP() << "the game's fonts are not installed";
    eng::Draw& d = r.game().draw();
    d.font = "fnt_buttons";
    // A fixed estimate would give these the same width.
    EXPECT_LT(d.string_width("iiii"), d.string_width("WWWW"));
    EXPECT_EQ(d.string_width("Saving Game"), fonts->measure("Saving Game", "fnt_buttons").w);
    // '#' starts a new line: two lines are taller and no wider than the longest.
    EXPECT_GT(d.string_height("a#b"), d.string_height("ab"));
    EXPECT_EQ(d.string_width("abc#a"), d.string_width("abc"));
}

TEST(Glyphs, EmojiComeInColourAndLettersAtTheAskedSize) {
    ScriptRunner r(temp_options("glyphs"));
    auto fonts = sdl::shared_fonts(r.game().data_dir());
    if (!fonts->have_emoji() || !fonts->have_text())
        GTEST_SKIP() << "the game's fonts are not installed";
    fx::Image wolf;
    ASSERT_TRUE(fonts->emoji("🦊", wolf));
    EXPECT_GT(wolf.h, 60);
    int coloured = 0;
    for (int y = 0; y < wolf.h; ++y)
        for (int x = 0; x < wolf.w; ++x) {
            const float* p = wolf.at(x, y);
            // Grey has three equal channels, so a gap above 0.1 between neighbours means colour:
            // 0.9, 0.5, 0.1 counts and 0.5, 0.5, 0.5 does not. Mostly transparent pixels are left
            // out.
            if (p[3] > 0.5f && (std::abs(p[0] - p[1]) > 0.1f || std::abs(p[1] - p[2]) > 0.1f))
                ++coloured;
        }
    EXPECT_GT(coloured, 50) << "the emoji came out without colour";
    // A picture frame mixing paint, emoji and letters.
    fx::Image card =
        fx::compose_frame("paint:card_front | emoji:🐺 size=100 | text:7 size=40 dy=80 colour=255",
                          192, 224, fonts.get());
    // The point 96, 112 is the middle of the 192x224 frame, where the composed card must be
    // opaque.
    EXPECT_GT(card.alpha(96, 112), 0.99f);
    fx::Image big, small;
    ASSERT_TRUE(fonts->text("Hello", "fnt_buttons", 60, big));
    ASSERT_TRUE(fonts->text("Hello", "fnt_buttons", 20, small));
    // Size 60 is three times 20. Asking for just over double leaves room for rounding in the
    // font's line height.
    EXPECT_GT(big.h, small.h * 2);
}
