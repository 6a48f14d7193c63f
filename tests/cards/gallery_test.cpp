#include <gtest/gtest.h>

#include <sstream>

#include "card_fixture.h"

// The developer gallery lists every catalogue kind with each of its frames
// and turns its pages both ways.
TEST(CardGallery, ListsEveryKindAndFrameAndTurnsPages) {
    auto r = cards_test::shipped_game("gallery");
    std::ostringstream out;
    std::string err;
    ASSERT_TRUE(r->run_line("goto rm_cardgallery", out, err)) << err;
    r->frames(1);
    Game& g = r->game();
    const eng::IniFile& stats = g.data_ini("stats.ini");
    int frames = 0;
    for (const eng::Picture& p : g.pictures().all())
        if (stats.section_exists(p.name)) frames += p.frame_count();
    std::string d = r->dump();
    auto field = [&](const std::string& name) {
        auto at = d.find("\"kind\":\"obj_cardgallery\"");
        EXPECT_NE(at, std::string::npos);
        at = d.find("\"" + name + "\":", at);
        return std::stoi(d.substr(at + name.size() + 3));
    };
    EXPECT_EQ(field("cards"), frames);
    const int pages = field("pages");
    EXPECT_EQ(pages, (frames + 15) / 16);
    r->tap(900, 640);
    d = r->dump();
    EXPECT_EQ(field("page"), 1);
    r->tap(60, 640);
    r->tap(60, 640);
    d = r->dump();
    EXPECT_EQ(field("page"), pages - 1); // back past the first page to the last
}

// Both developer galleries refit the canvas when the window changes size.
TEST(CardGallery, GalleriesKeepTheCanvasFittedToTheWindow) {
    for (const char* room : {"rm_gallery", "rm_cardgallery"}) {
        auto r = cards_test::shipped_game(std::string("gallery_fit_") + room);
        std::ostringstream out;
        std::string err;
        ASSERT_TRUE(r->run_line(std::string("goto ") + room, out, err)) << err;
        r->device().area_w = 1280;
        r->device().area_h = 800;
        r->frames(2);
        EXPECT_DOUBLE_EQ(r->device().window_w, 600) << room;
        EXPECT_DOUBLE_EQ(r->device().window_h, 800) << room;
    }
}
