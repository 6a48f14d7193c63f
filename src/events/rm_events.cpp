// The event screen: an event level's situation and its three choices, before
// the level's board (or the merchant's shop).
#include "events/obj_eventchoose.h"
#include "events/obj_eventplay.h"
#include "events/obj_events.h"
#include "game/game.h"
#include "screens/obj_control.h"
#include "screens/obj_control_music.h"
#include "screens/screen_look.h"

namespace {

class obj_eventback : public MenuBackdrop {
  public:
    const char* kind() const override { return "obj_eventback"; }
};

void place(Game& g) {
    g.place<obj_control>(0, 0);
    g.place<obj_eventback>(0, 0);
    g.place<obj_events>(480, 500);
    for (double y : {832.0, 960.0, 1088.0}) g.place<obj_eventchoose>(480, y);
    g.place<obj_eventplay>(480, 1010);
}

void start(Game& g) {
    start_music(g, "m_menu");
}

GameScreen rm_events_screen("rm_events", place, start);

} // namespace
