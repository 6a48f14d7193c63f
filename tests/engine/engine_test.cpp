#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"

namespace {

std::vector<std::string> g_log;

struct Probe : eng::Entity {
    std::string tag;
    int steps = 0;
    explicit Probe(std::string t = "") : tag(std::move(t)) {}
    const char* kind() const override { return "obj_probe"; }
    void create() override { g_log.push_back("create " + tag); }
    void step() override { ++steps; }
    void timer(int i) override {
        g_log.push_back(tag + " timer " + std::to_string(i) + " at " +
                        std::to_string(engine().frame_number()));
    }
    void screen_end() override { g_log.push_back("end " + tag); }
};

struct Other : eng::Entity {
    const char* kind() const override { return "obj_other"; }
};

// Destroys the next probe and spawns a new one in the same pass.
struct Spawner : eng::Entity {
    const char* kind() const override { return "obj_spawner"; }
    void step() override {
        for (auto* p : engine().all<Probe>()) {
            p->destroy();
            break;
        }
        engine().create<Probe>(0, 0, "spawned");
    }
};

eng::ScreenRegistrar screen_a({"rm_test_a",
                               [](eng::Engine& e) {
                                   e.place<Probe>(10, 10, "a1");
                                   e.place<Probe>(20, 20, "a2");
                                   g_log.push_back("placed");
                               },
                               [](eng::Engine&) { g_log.push_back("start a"); }});
eng::ScreenRegistrar screen_b({"rm_test_b", [](eng::Engine& e) { e.place<Other>(0, 0); }, {}});

} // namespace

TEST(Engine, ScreenPlacesThenCreatesThenStarts) {
    g_log.clear();
    eng::Engine e({});
    e.goto_screen_now("rm_test_a");
    EXPECT_EQ(g_log, (std::vector<std::string>{"placed", "create a1", "create a2", "start a"}));
    EXPECT_EQ(e.count<Probe>(), 2);
}

TEST(Engine, TimersCountFrames) {
    g_log.clear();
    eng::Engine e({});
    auto& p = e.create<Probe>(0, 0, "p");
    p.set_timer(0, 1);
    p.set_timer(3, 5);
    for (int i = 0; i < 10; ++i) e.frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"create p", "p timer 0 at 0", "p timer 3 at 4"}));
    EXPECT_EQ(p.get_timer(3), -1);
}

TEST(Engine, RemovalAndCreationDuringAPassAreSafe) {
    eng::Engine e({});
    for (int i = 0; i < 5; ++i) e.create<Probe>(0, 0);
    e.create<Spawner>(0, 0);
    e.frame();
    // One probe removed, one spawned; the spawned one has not stepped yet.
    auto probes = e.all<Probe>();
    ASSERT_EQ(probes.size(), 5u);
    EXPECT_EQ(probes.back()->tag, "spawned");
    EXPECT_EQ(probes.back()->steps, 0);
    for (int i = 0; i < 50; ++i) e.frame();
    EXPECT_EQ(e.count<Probe>(), 5);
}

TEST(Engine, SuspendedScreenResumesUnchanged) {
    g_log.clear();
    eng::Engine e({});
    e.goto_screen_now("rm_test_a");
    auto* p = e.all<Probe>()[0];
    int id = p->id();
    p->x = 123;
    p->set_timer(2, 50);
    e.frame();
    e.set_screen_persistent(true);
    e.goto_screen("rm_test_b");
    e.frame();
    EXPECT_EQ(e.screen(), "rm_test_b");
    EXPECT_FALSE(e.exists<Probe>());
    EXPECT_TRUE(e.screen_suspended("rm_test_a"));
    g_log.clear();
    e.goto_screen_now("rm_test_a");
    EXPECT_TRUE(g_log.empty()); // no placing, no create, no start code
    auto* back = e.find_as<Probe>(id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->x, 123);
    EXPECT_EQ(back->get_timer(2), 48); // two frames ran before the change
    EXPECT_EQ(e.count<Probe>(), 2);
    // Once the mark is cleared, leaving frees the screen and it is built afresh.
    e.set_screen_persistent(false);
    e.goto_screen_now("rm_test_b");
    e.goto_screen_now("rm_test_a");
    EXPECT_EQ(e.find(id), nullptr);
    EXPECT_EQ(e.count<Probe>(), 2);
}

TEST(Engine, PersistentEntitiesSurviveScreenChanges) {
    eng::Engine e({});
    e.goto_screen_now("rm_test_a");
    auto& keep = e.create<Other>(5, 5);
    keep.persistent = true;
    e.goto_screen_now("rm_test_b");
    EXPECT_EQ(e.count<Other>(), 2);
    EXPECT_NE(e.find(keep.id()), nullptr);
}

TEST(Engine, NearestAndQueries) {
    eng::Engine e({});
    auto& a = e.create<Probe>(0, 0);
    auto& b = e.create<Probe>(100, 0);
    e.create<Other>(49, 0);
    EXPECT_EQ(e.nearest<Probe>(40, 0), &a);
    EXPECT_EQ(e.nearest<Probe>(60, 0), &b);
    EXPECT_EQ(e.nearest<Probe>(50, 0), &a); // a tie goes to the first created
    a.destroy();
    EXPECT_EQ(e.nearest<Probe>(0, 0), &b);
    EXPECT_EQ(e.count<Probe>(), 1);
    EXPECT_FALSE(e.exists<Spawner>());
}

namespace {

struct SubProbe : Probe {
    SubProbe() : Probe("sub") {}
    const char* kind() const override { return "obj_subprobe"; }
};

// Counts what it is asked to draw; draws nothing.
struct CountingCanvas : eng::NullCanvas {
    bool shown = true;
    int frames = 0;
    bool visible() const override { return shown; }
    void begin_frame(eng::Colour) override { ++frames; }
};

struct Painter : eng::Entity {
    int draws = 0;
    const char* kind() const override { return "obj_painter"; }
    void draw() override { ++draws; }
};

} // namespace

// Lookups by kind are kept between changes; every kind of change must show.
TEST(Engine, KindLookupsFollowEveryChange) {
    g_log.clear();
    eng::Engine e({});
    e.goto_screen_now("rm_test_a");
    EXPECT_EQ(e.count<Probe>(), 2);
    auto& sub = e.create<SubProbe>(0, 0); // a derived kind counts as its base
    EXPECT_EQ(e.count<Probe>(), 3);
    EXPECT_EQ(e.count<SubProbe>(), 1);
    EXPECT_EQ(e.first_of_kind("obj_subprobe"), &sub);
    Probe* first = e.first<Probe>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->tag, "a1");
    first->destroy(); // gone at once, though freed only at the end of the frame
    EXPECT_EQ(e.first<Probe>()->tag, "a2");
    EXPECT_EQ(e.count<Probe>(), 2);
    EXPECT_TRUE(e.any<Probe>([](const Probe& p) { return p.tag == "sub"; }));
    EXPECT_FALSE(e.any<Probe>([](const Probe& p) { return p.tag == "a1"; }));
    e.frame();
    EXPECT_EQ(e.all<Probe>().size(), 2u);
    // Suspended entities are not found; resumed ones are.
    e.set_screen_persistent(true);
    e.goto_screen_now("rm_test_b");
    EXPECT_EQ(e.count<Probe>(), 0);
    EXPECT_EQ(e.first_of_kind("obj_subprobe"), nullptr);
    EXPECT_NE(e.first_of_kind("obj_other"), nullptr);
    e.goto_screen_now("rm_test_a");
    EXPECT_EQ(e.count<Probe>(), 2);
    EXPECT_EQ(e.first_of_kind("obj_subprobe"), &sub);
    EXPECT_EQ(e.count<Other>(), 0);
    e.clear_all();
    EXPECT_FALSE(e.exists<Probe>());
    EXPECT_EQ(e.first_of_kind("obj_probe"), nullptr);
}

// Frames that nothing will show (headless, the window's catch-up frames) do
// not run draw handlers; a shown canvas gets every frame drawn.
TEST(Engine, DrawsOnlyWhatIsShown) {
    CountingCanvas canvas;
    eng::PlatformParts parts;
    parts.canvas = &canvas;
    eng::Engine e(parts);
    auto& p = e.create<Painter>(0, 0);
    e.frame();
    EXPECT_EQ(p.draws, 1);
    canvas.shown = false;
    e.frame();
    e.frame();
    EXPECT_EQ(p.draws, 1);
    EXPECT_EQ(canvas.frames, 1);
    e.render(); // a screenshot draws whatever the canvas says
    EXPECT_EQ(p.draws, 2);
    e.set_canvas(nullptr);
    e.frame();
    EXPECT_EQ(p.draws, 2);
}
