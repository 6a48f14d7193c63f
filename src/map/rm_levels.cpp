// The map screen: the act's run map (generator and nodes), its frame with
// the legend, the options, collection and next-act buttons, the 15-card
// toggle and the game-services buttons. Its start code resets what a visit
// of a level leaves behind, so every level starts from the same state.
#include "game/game.h"
#include "map/map_help.h"
#include "map/obj_clv.h"
#include "map/obj_levelchoose.h"
#include "map/obj_maplegend.h"
#include "map/obj_rungenerator.h"
#include "screens/obj_control.h"
#include "screens/obj_control_music.h"
#include "screens/obj_golev.h"
#include "services/ads.h"
#include "services/obj_service_buttons.h"
#include "services/services.h"
#include "state/profile.h"

namespace {

void place_map(Game& g) {
    g.place<obj_control>(0, 0);
    g.place<obj_maplegend>(0, 0);
    g.place<obj_rungenerator>(480, 224);
    g.place<obj_levelchoose>(80, 1180).number = obj_levelchoose::options;
    g.place<obj_cardsinfo>(200, 1180);
    g.place<obj_biggame>(330, 1195);
    g.place<obj_levelchoose>(480, 1180).number = obj_levelchoose::next_act;
    // The social buttons of the ads sit below these (place_map_ads).
    g.place<obj_gplogin>(660, 1150);
    g.place<obj_lead>(770, 1150);
    g.place<obj_ach>(880, 1150);
}

// What one visit of a level may leave behind, and the level setup.
void reset_visit(GameState& s) {
    s.suicide = s.resuicide = s.goshop = s.bonus = s.bossp = s.numblv = s.retry = 0;
    s.cinema = 1;
    s.bossdie = 1;
    s.dorep = 1;
    s.cardscore = 0;
    s.gamestarted = 0;
    s.boss = 1;
    s.effect.clear();
    s.effectdmg = s.effectcount = 0;
    s.firstcard = 0;
    s.burny = 0;
    s.cardsx = 0;
    s.movecards = 0;
    s.convo = 0;
    s.lastcard[1] = s.lastcard[2] = s.lastcard[3] = 1;
    s.creatdie = 0;
    s.biggame = 0;
    s.cleft = 1;
    s.epow = 1;
    s.lifeevent = s.shieldevent = s.manaevent = s.critevent = 0;
    s.swordevent = s.axeevent = s.potionevent = 0;
}

void start_map(Game& g) {
    GameState& s = g.gs;
    background_changer(g);
    reset_visit(s);
    ads_map_opened(g); // not past the options screen, nor before level 3
    place_map_ads(g);
    scr_savegame(g);
    s.load = 0;
    s.options = 0;
    start_music(g, "m_menu");
    analytics_resource(g, "source", "Engagement", 1, "CEngagement", engagement_item(g.screen()));
    // The bubble opens upward from the collection button (200, 1180): its
    // tail ends on the button's upper edge, the bubble just above the bar.
    if (s.levelcomplete[1] > 0.5)
        map_help(g, 200, 1112, 1, "See here your collection of seen cards",
                 "Mira aquí tu colección de cartas vistas");
}

// The transition cover holds the map still while it covers the screen.
const bool cover_hook_installed = [] {
    map_canmv_hook() = [](Game& g, double canmv) {
        for (obj_clv* n : g.all<obj_clv>()) n->canmv = canmv;
        for (obj_rungenerator* r : g.all<obj_rungenerator>()) r->canmv = canmv;
    };
    return true;
}();

} // namespace

static GameScreen rm_levels_screen("rm_levels", place_map, start_map,
                                   eng::make_colour_rgb(0, 98, 29));
