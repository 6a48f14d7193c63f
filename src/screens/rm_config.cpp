// The options screen: language, volume and mute, help messages, game speed,
// full screen, the credits, and the restart and erase questions. Every
// change is kept in permanent.ini at once.
#include <cmath>

#include "fx/draw_text_outline.h"
#include "game/game.h"
#include "screens/desktop_options.h"
#include "screens/obj_back.h"
#include "screens/obj_control.h"
#include "screens/obj_control_music.h"
#include "screens/obj_exit.h"
#include "screens/obj_helpconfig.h"
#include "screens/obj_language.h"
#include "screens/obj_retry.h"
#include "screens/obj_sound.h"
#include "screens/obj_volumebar.h"
#include "screens/screen_look.h"
#include "state/profile.h"

namespace {

// The screen's backdrop and headings; it also keeps the settings: whenever
// one differs from what was last written (and no drag is under way), it is
// written at once.
class obj_configpanel : public MenuBackdrop {
  public:
    const char* kind() const override { return "obj_configpanel"; }
    void step() override {
        MenuBackdrop::step();
        const GameState& s = gs();
        double now[] = {s.lang, s.master, s.showmsj, s.gamespeed};
        bool changed = false;
        for (int i = 0; i < 4; ++i) changed |= std::abs(now[i] - kept[i]) > 1e-9;
        if (changed && !engine().input().held()) {
            save_settings(game());
            for (int i = 0; i < 4; ++i) kept[i] = now[i];
        }
    }
    void create() override {
        MenuBackdrop::create();
        const GameState& s = gs();
        kept[0] = s.lang, kept[1] = s.master, kept[2] = s.showmsj, kept[3] = s.gamespeed;
    }
    void screen_end() override {
        // A drag let go outside the window still gets kept.
        save_settings(game());
    }

  protected:
    void draw_front() override {
        auto& d = engine().draw();
        bool en = gs().lang > 0.5;
        draw_panel(game(), 60, 170, 900, 1250, eng::make_colour_rgb(58, 38, 24), 0.8);
        draw_screen_title(game(), 84, en ? "Options" : "Opciones", 3, 12);
        d.font = "fnt_small";
        d.colour = eng::make_colour_rgb(255, 226, 140);
        draw_text_outline(engine(), 480, 210, en ? "Language" : "Idioma", 2, eng::c_black, 8);
        draw_text_outline(engine(), 480, 470, en ? "Sound" : "Sonido", 2, eng::c_black, 8);
        draw_text_outline(engine(), 480, 640, en ? "Game" : "Juego", 2, eng::c_black, 8);
    }
    double kept[4] = {};
};

void place(Game& g) {
    g.place<obj_control>(0, 0);
    g.place<obj_configpanel>(0, 0);
    g.place<obj_back>(obj_back::back_x, obj_back::back_y);
    g.place<obj_language>(192, 320);
    g.place<obj_language>(768, 320);
    g.place<obj_sound>(200, 550);
    g.place<obj_volumebar>(560, 550);
    g.place<obj_helpconfig>(170, 720);
    g.place<obj_gamespeed>(170, 830);
    g.place<obj_fullscreen>(170, 940);
    g.place<obj_creditsbutton>(590, 720);
    g.place<obj_retry>(170, 1070);
    g.place<obj_exit>(170, 1180);
}

void start(Game& g) {
    g.gs.options = 1; // the map's next opening shows no ads and no rating prompt
}

GameScreen rm_config_screen("rm_config", place, start);

} // namespace
