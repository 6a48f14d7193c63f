// Whether the game may open its window: with no display it must refuse with
// a clear reason rather than run invisibly, unless a video driver was asked for.
#include <gtest/gtest.h>

#include "platform/sdl/window.h"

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
        SCOPED_TRACE(std::string("asked ") + (c.asked ? c.asked : "-") + ", DISPLAY " +
                     (c.display ? c.display : "-") + ", chosen " + (c.chosen ? c.chosen : "-"));
        std::string why = sdl::display_problem(c.asked, c.display, c.wayland, c.chosen);
        EXPECT_EQ(!why.empty(), c.refused);
        if (c.refused) {
            EXPECT_EQ(why.rfind("no display found", 0), 0u) << why;
            EXPECT_EQ(why.find('\n'), std::string::npos);
        }
    }
}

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
        std::vector<std::string> ext = xvfb;
        ext.insert(ext.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(sdl::x11_opengl_on_cpu(ext), c.cpu) << c.what;
    }
}
