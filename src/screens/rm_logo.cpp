// The start screen: the start-up load, the title, the start button and the
// sign-in entity. The music controller is created here once and lives on.
#include <cmath>

#include "fx/draw_text_outline.h"
#include "game/game.h"
#include "screens/obj_control.h"
#include "screens/obj_control_music.h"
#include "screens/obj_cursor.h"
#include "screens/obj_focus.h"
#include "screens/obj_language.h"
#include "screens/obj_play.h"
#include "screens/screen_look.h"
#include "state/profile.h"

namespace {

// The backdrop and title: the act's colour, a fan of card backs and the name.
class obj_logo : public MenuBackdrop {
  public:
    const char* kind() const override { return "obj_logo"; }

  protected:
    void draw_front() override {
        auto& d = engine().draw();
        // A fan of five card backs behind the title.
        int back = engine().pictures().number("spr_card");
        for (int i = -2; i <= 2; ++i) {
            double a = i * 12.0 + std::sin((t + i * 20) / 50.0) * 1.5;
            double cx = 480 + i * 92, cy = 560 + std::abs(i) * 22;
            if (back >= 0) d.sprite_ext(back, 0, cx, cy, 1, 1, -a, eng::c_white, 0.95);
        }
        d.halign = eng::HAlign::centre;
        d.valign = eng::VAlign::middle;
        d.font = "fnt_title";
        d.colour = eng::make_colour_rgb(255, 226, 140);
        draw_text_outline_transformed(engine(), 480, 290, "Deckwood", 6,
                                      eng::make_colour_rgb(40, 22, 10), 16, 2, 2, 0);
        d.font = "fnt_buttons";
        d.colour = eng::c_white;
        draw_text_outline_transformed(engine(), 480, 400,
                                      gs().lang > 0.5 ? "A card crawl through the woods"
                                                      : "Un viaje de cartas por el bosque",
                                      2, eng::make_colour_rgb(40, 22, 10), 8, 1.2, 1.2, 0);
    }
};

void place(Game& g) {
    if (g.restart_requested()) return;
    g.place<obj_control>(0, 0); // keeps the canvas fitted to the window
    g.place<obj_logo>(0, 0);
    g.place<obj_play>(480, 900);
    g.place<obj_achievements>(110, 1170);
    // The language pair, at the very first start only.
    g.place<obj_language>(192, 1000);
    g.place<obj_language>(768, 1000);
}

void start(Game& g) {
    if (g.restart_requested()) return;
    // The controller comes first: it sets the volume to 1 and the load then
    // brings the saved volume.
    ensure_music_controller(g);
    ensure_pointer(g);
    ensure_focus(g); // keys and gamepads play as the pointer would
    start_music(g, "m_logo");
    startup_load(g);
}

GameScreen rm_logo_screen("rm_logo", place, start, eng::make_colour_rgb(20, 34, 22));

} // namespace
