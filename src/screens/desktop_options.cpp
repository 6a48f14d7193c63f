/*
 * Gives each option row its picture, its label and its action when chosen. The labels are worked
 * out from the game state or the device on request, so a change made elsewhere shows too.
 */
#include "screens/desktop_options.h"

#include "screens/obj_focus.h"
#include "screens/obj_golev.h"

void obj_gamespeed::create() {
    // Set before the base `create` runs, so the name is already in place there.
    picture_name = "spr_speedconfig";
    OptionRow::create();
}

void obj_gamespeed::act() {
    gs().gamespeed = next_game_speed(gs().gamespeed);
    game().audio().play("s_click", false, 1, 1);
}

std::string obj_gamespeed::label() const {
    double v = gs().gamespeed;
    // The limits lie midway between the speeds 1, 1.5 and 2, so a slightly inexact value still
    // gets the right label.
    std::string x = v > 1.75 ? "x2" : v > 1.25 ? "x1.5" : "x1";
    return std::string(by_lang(gs(), "Game speed ", "Velocidad ")) + x;
}

void obj_fullscreen::create() {
    picture_name = "spr_fullscreen";
    OptionRow::create();
    // Only a window can fill the screen.
    if (!engine().device().can_fullscreen()) destroy();
}

void obj_fullscreen::act() {
    auto& dev = engine().device();
    dev.set_fullscreen(!dev.fullscreen());
    game().audio().play("s_click", false, 1, 1);
}

std::string obj_fullscreen::label() const {
    bool on = engine().device().fullscreen();
    return gs().lang > 0.5 ? (on ? "Full screen: on" : "Full screen: off")
                           : (on ? "Pantalla completa: sí" : "Pantalla completa: no");
}

void obj_creditsbutton::create() {
    picture_name = "spr_creditsbutton";
    OptionRow::create();
}

void obj_creditsbutton::act() {
    // A sound already playing is not started a second time.
    if (!game().audio().playing("s_changelev")) game().audio().play("s_changelev", false, 1, 1);
    go_to_screen(game(), "rm_credits");
}
