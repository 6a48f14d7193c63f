// Headless frames run no drawing code. That is only sound while draw handlers
// change nothing the game does, so the same scripted level is played once
// with a canvas that is shown (every draw handler runs) and once headless,
// and the two games must end in exactly the same state.
#include <gtest/gtest.h>

#include "level/moves_fixture.h"

using namespace moves_test;

namespace {

// Shown, so every draw handler runs; draws nothing; measures text as the
// game's own canvas does.
class ShownCanvas : public eng::NullCanvas {
  public:
    using eng::NullCanvas::NullCanvas;
    bool visible() const override { return true; }
};

std::string play_level(bool drawn) {
    ScriptRunner r(options(drawn ? "drawn" : "headless", 11));
    Game& g = r.game();
    ShownCanvas shown(&g.canvas());
    if (drawn) g.set_canvas(&shown);
    r.frames(1);
    // A sturdy hero, so the twelve scripted steps stay on the level however
    // strong the level's creatures are.
    g.gs.maxlife = g.gs.maxshield = 300;
    LevelSetup su;
    su.mode = 1; // the wide board: panning, more cards
    su.level = 5;
    enter_level(g, su);
    for (int move = 0; move < 12 && g.screen() == "rm_play"; ++move) {
        if (!settle(r)) break;
        obj_player* h = hero(g);
        obj_card* pick = nullptr;
        for (obj_card* c : g.all<obj_card>())
            if (c->die < 0.5 && std::hypot(c->x - h->x, c->y - h->y) <= 258) {
                pick = c;
                if (move % 2) break; // now the first neighbour, now the last
            }
        if (!pick) break;
        r.tap(pick->x, pick->y);
    }
    r.frames(90);
    std::string d = r.dump();
    g.set_canvas(nullptr);
    return d;
}

} // namespace

TEST(HeadlessFrames, DrawingChangesNothingTheGameDoes) {
    std::string drawn = play_level(true), headless = play_level(false);
    EXPECT_NE(drawn.find("\"room\":\"rm_play\""), std::string::npos) << drawn.substr(0, 200);
    EXPECT_EQ(drawn, headless);
}
