// The information screen: one card or the hero in detail, over the act's
// backdrop darkened by the sheet's own backdrop. Opened over a suspended
// screen (the level, the hero screen, the collection), to which the back
// button returns once the panel has faded out.
#include "knowledge/obj_cardinfo.h"
#include "knowledge/obj_infoeffect.h"
#include "screens/obj_back.h"
#include "screens/obj_control.h"
#include "screens/obj_control_music.h"
#include "screens/screen_look.h"

namespace {

// The act's scenery, behind the display controller, which lays the sheet's
// backdrop over it at the panel's alpha.
class obj_infobackdrop : public MenuBackdrop {
  public:
    const char* kind() const override { return "obj_infobackdrop"; }
    void create() override { depth = 2e9; }
};

// Where the panel stands: the hero sheet higher, to leave room for the skills.
constexpr double card_sheet_y = 400, hero_sheet_y = 270;

void place_info(Game& g) {
    g.place<obj_control>(0, 0);
    g.place<obj_infobackdrop>(0, 0);
    const bool hero = g.gs.skillsinfo > 0.5;
    g.place<obj_cardinfo>(480, hero ? hero_sheet_y : card_sheet_y);
    if (hero) g.place<obj_infoeffect>(830, 72);
    auto& back = g.place<obj_back>(obj_back::back_x, obj_back::back_y);
    back.action = [](Game& game) {
        obj_cardinfo* p = info_panel(game);
        if (!p || p->ret > 0.5) return false;
        p->close();
        return true;
    };
}

GameScreen rm_info_screen("rm_info", place_info, [](Game& g) { music_gain_to_master(g); });

} // namespace
