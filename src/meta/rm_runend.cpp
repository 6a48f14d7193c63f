// The run-end screen: the summary of the run (with its seed), the kill
// counter and its coin bonus, the records button, and the back button to the
// hero screen, where the run is reset. Opening it records the run.
#include <algorithm>
#include <string>

#include "level/obj_coin.h"
#include "meta/obj_cardsopened.h"
#include "meta/obj_runbutton.h"
#include "meta/obj_runend.h"
#include "meta/run_end.h"
#include "screens/obj_back.h"
#include "screens/obj_control.h"
#include "screens/obj_control_music.h"
#include "screens/obj_golev.h"
#include "screens/screen_look.h"
#include "state/profile.h"
#include "state/run_history.h"

namespace {

class obj_runendback : public MenuBackdrop {
  public:
    const char* kind() const override { return "obj_runendback"; }
};

} // namespace

// The back button's way on: refused until the kill counter has come in; a tap
// counts as a press anywhere, so the count is complete and the bonus coins on
// their way before the cover (which waits for flying coins) fades out.
bool runend_back(Game& g) {
    auto* counter = g.first<obj_cardsopened>();
    if (!counter) return false;
    counter->complete();
    g.set_screen_persistent("rm_runend", false); // left by its back button: opens afresh
    go_to_screen(g, "rm_heroes");
    return true;
}

namespace {

void place(Game& g) {
    g.place<obj_control>(0, 0); // keeps the canvas fitted to the window
    g.place<obj_runendback>(0, 0);
    g.place<obj_runend>(obj_runend::placed_x, obj_runend::placed_y);
    g.place<obj_coin>(760, 64); // top right: the back button takes the top left
    auto& back = g.place<obj_back>(obj_back::back_x, obj_back::back_y);
    back.action = runend_back;
    g.place<obj_runbutton>(480, 1170).mode = obj_runbutton::records;
}

void start(Game& g) {
    GameState& s = g.gs;
    // Every kill has a picture, even when the record fell short.
    for (int i = 0; i < int(std::min<double>(s.creatkill, max_kill_records)); ++i)
        if (!s.creatmap.count(std::to_string(i))) s.creatmap[std::to_string(i)] = missing_kill_card;
    s.lastupgrade = 0;
    // The run is over: into the history now (once), so the records screen
    // opened from here shows it.
    record_run_end(g);
    start_music(g, "m_runend", false);
}

GameScreen runend("rm_runend", place, start);

} // namespace
