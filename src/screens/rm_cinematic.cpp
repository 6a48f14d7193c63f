// The cinematic screen: the opening story before the first run and the
// closing story after each act's final boss.
#include "game/game.h"
#include "screens/obj_cinematics.h"
#include "screens/obj_control.h"
#include "screens/obj_control_music.h"
#include "screens/obj_textskip.h"
#include "services/services.h"

namespace {

void place(Game& g) {
    g.place<obj_control>(0, 0);
    g.place<obj_cinematics>(0, 0);
    g.place<obj_textskip>(480, 1236);
}

void start(Game& g) {
    start_music(g, "m_logo");
    analytics_resource(g, "source", "Engagement", 1, "CEngagement", "Cinematic");
    // The opening is told once; later starts go straight on to the question.
    GameState& s = g.gs;
    if (s.cinema > 0.5 && s.cinema < 1.5) g.goto_screen("rm_questions");
}

GameScreen rm_cinematic_screen("rm_cinematic", place, start);

} // namespace
