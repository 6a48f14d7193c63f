// Whether the game may open its window: with no display it must refuse with
// a clear reason rather than run invisibly, unless a video driver was asked for.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/sdl/window.h"

// display_problem returns an empty text when the window may open and the reason when it may not. A
// driver the user asked for settles the matter, even an invisible one. Otherwise an X or Wayland
// display must be named, and the driver SDL chose must not be offscreen or dummy.
TEST(Display, NoDisplayIsAnErrorUnlessADriverWasAskedFor) {
    struct Case {
        const char *asked, *display, *wayland, *chosen;
        bool refused;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, true}, // a plain remote shell
        {"", "", "", nullptr, true},                // set but empty is not set
        {nullptr, ":0", nullptr, nullptr, false},
        {nullptr, nullptr, "wayland-0", nullptr, false},
        {"offscreen", nullptr, nullptr, "offscreen", false}, // the user's choice
        {"dummy", nullptr, nullptr, nullptr, false},
        {"x11", ":0", nullptr, "x11", false},
        // A display is named but SDL could only start an invisible driver.
        {nullptr, ":99", nullptr, "offscreen", true},
        {nullptr, ":99", nullptr, "dummy", true},
        {nullptr, nullptr, "wayland-0", "wayland", false},
    };
    for (const Case& c : cases) {
        // The dashes replace null pointers, which must not be appended to a std::string.
        SCOPED_TRACE(std::string("asked ") + (c.asked ? c.asked : "-") + ", DISPLAY " +
                     (c.display ? c.display : "-") + ", chosen " + (c.chosen ? c.chosen : "-"));
        std::string why = sdl::display_problem(c.asked, c.display, c.wayland, c.chosen);
        EXPECT_EQ(!why.empty(), c.refused);
        if (c.refused) {
            // Searching backwards from position 0 can only match at the start, so this checks the
            // prefix. The reason must also fit on one line.
            EXPECT_EQ(why.rfind("no display found", 0), 0u) << why;
            EXPECT_EQ(why.find('\n'), std::string::npos);
        }
    }
}

// Two things must hold before the software renderer is preferred: SDL picked an OpenGL renderer,
// and the driver's name shows that it draws on the CPU. With the renderer already "software", even
// llvmpipe gives false, as there is nothing to switch.
TEST(Display, ACpuOpenGlDriverGivesWayToTheSoftwareRenderer) {
    struct Case {
        const char *renderer, *gl;
        bool software;
    } cases[] = {
        {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"opengles2", "softpipe", true},
        {"opengl", "Mesa DRI swrast", true},
        {"opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"opengl", "NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"opengl", "", false}, // unknown: keep what SDL chose
        {"software", "llvmpipe", false},
        {"direct3d", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sdl::prefer_software_renderer(c.renderer, c.gl), c.software)
            << c.renderer << " / " << c.gl;
}

TEST(Display, AnXDisplayWithoutAWayToTheGraphicsCardRunsOpenGlOnTheCpu) {
    // These extensions are present in every case below. GLX is among them, so its presence alone
    // must not be taken as a sign of a graphics card; what decides is the DRI or NV extensions
    // added by each case.
    const std::vector<std::string> xvfb = {"BIG-REQUESTS", "Composite",      "GLX",
                                           "MIT-SHM",      "Present",        "RANDR",
                                           "RENDER",       "XInputExtension"};
    struct Case {
        const char* what;
        std::vector<std::string> extra;
        bool cpu;
    } cases[] = {
        {"Xvfb, VNC or a remote X connection", {}, true},
        {"Mesa on a graphics card", {"DRI3"}, false},
        {"an older Mesa setup", {"DRI2"}, false},
        {"NVIDIA's own driver", {"NV-GLX", "NV-CONTROL"}, false},
    };
    for (const Case& c : cases) {
        // Each case extends its own copy, so extensions from one row cannot leak into the next.
        std::vector<std::string> ext = xvfb;
        ext.insert(ext.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(sdl::x11_opengl_on_cpu(ext), c.cpu) << c.what;
    }
}

TEST(Window, AKeptSizeAndPlaceAreUsedOnlyWhenSane) {
    // NaN stands for a value that was never saved.
    const double none = std::nan("");
    const std::vector<sdl::Area> one{{0, 0, 1920, 1050}};
    // The second display begins at x = 1920, where the first one ends, so x = 2100 lies on a
    // display only while both are connected.
    const std::vector<sdl::Area> two{{0, 0, 1920, 1050}, {1920, 0, 1280, 1000}};
    struct Case {
        const char* what;
        double w, h, x, y;
        // A reference, so rows can share the lists above. The temporary list made by the {} row
        // lives as long as the array, because brace initialisation of an aggregate extends it.
        const std::vector<sdl::Area>& displays;
        bool sized, placed;
        int want_w, want_h, want_x, want_y;
    } cases[] = {
        {"kept as left", 800, 500, 120, 90, one, true, true, 800, 500, 120, 90},
        {"never kept", none, none, none, none, one, false, false, 0, 0, 0, 0},
        {"size without a place", 800, 900, none, none, one, true, false, 800, 900, 0, 0},
        {"below the least size", 100, 900, 10, 10, one, false, false, 0, 0, 0, 0},
        {"negative", -800, -900, 10, 10, one, false, false, 0, 0, 0, 0},
        {"not a number", none, 900, 10, 10, one, false, false, 0, 0, 0, 0},
        {"absurdly large", 1e300, 1e300, 0, 0, one, false, false, 0, 0, 0, 0},
        {"infinite", INFINITY, 900, 0, 0, one, false, false, 0, 0, 0, 0},
        {"from a bigger screen", 3000, 2000, none, none, one, true, false, 1920, 1050, 0, 0},
        {"off every screen", 800, 600, 5000, 100, one, true, false, 800, 600, 0, 0},
        {"above the screen", 800, 600, 100, -700, one, true, false, 800, 600, 0, 0},
        {"a place beyond int", 800, 600, 1e20, 0, one, true, false, 800, 600, 0, 0},
        {"on the second screen", 800, 600, 2100, 50, two, true, true, 800, 600, 2100, 50},
        {"fitted to the second screen", 1900, 1040, 1950, 0, two, true, true, 1280, 1000, 1950, 0},
        {"the second screen unplugged", 800, 600, 2100, 50, one, true, false, 800, 600, 0, 0},
        {"no displays known", 800, 600, 10, 10, {}, true, false, 800, 600, 0, 0},
    };
    for (const Case& c : cases) {
        // Size and place are judged separately: a bad place still keeps the size, while a bad size
        // drops both. A believable size is cut to the display, so 3000x2000 becomes 1920x1050, but
        // 1e300 is refused outright. With a place on the second display, 1900x1040 is cut to that
        // display's 1280x1000 and x stays 1950. A place such as 1e20 has to be refused before it
        // is converted, since it does not fit an int.
        sdl::WindowPlace p = sdl::kept_window_place(c.w, c.h, c.x, c.y, c.displays);
        EXPECT_EQ(p.sized, c.sized) << c.what;
        EXPECT_EQ(p.placed, c.placed) << c.what;
        // The zeros in rows without a size or place are fillers, so they are compared only when
        // the matching flag is set.
        if (c.sized) {
            EXPECT_EQ(p.w, c.want_w) << c.what;
            EXPECT_EQ(p.h, c.want_h) << c.what;
        }
        if (c.placed) {
            EXPECT_EQ(p.x, c.want_x) << c.what;
            EXPECT_EQ(p.y, c.want_y) << c.what;
        }
    }
}
