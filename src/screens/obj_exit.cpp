/*
 * Sets restart before leaving for rm_questions; rm_config is made persistent before the change of
 * screen, so it is kept.
 */
#include "screens/obj_exit.h"

#include "screens/obj_golev.h"

void ask_from_options(Game& g) {
    g.set_screen_persistent("rm_config", true);
    if (!g.audio().playing("s_changelev")) g.audio().play("s_changelev", false, 1, 1);
    go_to_screen(g, "rm_questions");
}

void obj_exit::create() {
    picture_name = "spr_erase";
    OptionRow::create();
}

void obj_exit::act() {
    gs().restart = 1;
    ask_from_options(game());
}
