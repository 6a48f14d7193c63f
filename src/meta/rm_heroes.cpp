// The hero screen: between runs. Opening it starts a new run (unless the game
// has just started with a run under way, when it passes straight on to the
// map); it shows the sliding row of the six heroes, the current hero's panel,
// the coin counter, the shop button between the seeded and the daily run's
// buttons, and the back button to the map.
#include "game/game.h"
#include "level/obj_coin.h"
#include "meta/heroes.h"
#include "meta/obj_hermove.h"
#include "meta/obj_herochoose.h"
#include "meta/obj_herspace.h"
#include "meta/obj_mbutton.h"
#include "meta/obj_runbutton.h"
#include "screens/obj_back.h"
#include "screens/obj_control.h"
#include "screens/obj_control_music.h"
#include "screens/screen_look.h"
#include "services/services.h"
#include "state/profile.h"

namespace {

// The act's scenery behind the screen.
class obj_heroesback : public MenuBackdrop {
  public:
    const char* kind() const override { return "obj_heroesback"; }
};

constexpr double row_y = 430;
constexpr double row_first_x = 256;

void place_heroes(Game& g) {
    GameState& s = g.gs;
    s.canmov = 1;
    s.herpos = 1;
    g.place<obj_control>(0, 0);
    g.place<obj_heroesback>(0, 0);
    g.place<obj_coin>(58, 204);
    for (int i = 0; i < 6; ++i) {
        auto& c = g.place<obj_herochoose>(row_first_x + obj_hermove::row_step * i, row_y);
        c.card = hero_row[i].card;
    }
    g.place<obj_hermove>(70, row_y).dir = -1;
    g.place<obj_hermove>(890, row_y).dir = 1;
    g.place<obj_herspace>(480, 850);
    g.place<obj_mbutton>(480, 1168);
    // The chosen runs beside the shop: a typed seed, today's daily.
    g.place<obj_runbutton>(166, 1168).mode = obj_runbutton::seeded;
    g.place<obj_runbutton>(794, 1168).mode = obj_runbutton::daily;
    auto& back = g.place<obj_back>(obj_back::back_x, obj_back::back_y);
    back.action = [](Game& g) {
        analytics_resource(g, "source", "Herouses", 1, "CHeroes", hero_entry(g.gs.hero[0]).item);
        return take_back_way(g);
    };
}

void start_heroes(Game& g) {
    GameState& s = g.gs;
    start_music(g, "m_logo");
    s.selection = -1;
    s.levelcomplete[0] = 1;
    // At start-up with a level of the run already won, the run goes on: the
    // map opens at once (the row takes no input meanwhile).
    if (s.levelcomplete[1] > 0.5 && s.load > 0.5) g.goto_screen("rm_levels");
    if (s.load < 0.5) run_reset(g);
    // A confirmed restart from level 0 rebuilds the game from its files.
    if (s.retry > 0.5) g.request_restart();
    analytics_resource(g, "source", "Engagement", 1, "CEngagement", engagement_item(g.screen()));
}

GameScreen heroes_screen("rm_heroes", place_heroes, start_heroes);

} // namespace
