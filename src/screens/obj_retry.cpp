#include "screens/obj_retry.h"

#include "fx/draw_text_outline.h"
#include "screens/obj_exit.h"
#include "screens/obj_golev.h"

void obj_retry::create() {
    PauseMenuItem::create();
    picture = game().pictures().number("spr_menuretry");
}

void obj_retry::released() {
    if (!can_tap()) return;
    Game& g = game();
    GameState& s = gs();
    if (g.screen() == "rm_config") {
        // The options screen's "Restart run": asked on the question screen.
        s.retry = 1;
        ask_from_options(g);
        return;
    }
    if (s.coins >= 15 + s.attempt) {
        // Asked first; declining comes back to this level exactly as it was.
        g.set_screen_persistent("rm_play", true);
        s.suicide = 1;
        if (!g.audio().playing("s_changelev")) g.audio().play("s_changelev", false, 1, 1);
        go_to_screen(g, "rm_questions");
        return;
    }
    // Without the coins to pay, the retry is the hero's death.
    s.pause = 0;
    s.life = 0;
}

void obj_retry::draw_overlay() {
    if (picture >= 0 && alpha > 0)
        game().draw().sprite_ext(picture, 0, x, y, xscale, yscale, 0, eng::c_white, alpha);
    if (in_menu) return;
    // On the options screen its label stands to its right.
    auto& d = game().draw();
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::left;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    draw_text_outline(game(), x + 72, y, gs().lang > 0.5 ? "Restart run" : "Volver a empezar", 2,
                      eng::make_colour_rgb(40, 22, 10), 8);
}
