#pragma once
// One drawn frame of the game in its window, as the window front end runs it
// (and the window benchmark measures it): the game's frame drawn to the
// window's canvas, shown, and the sound moved along.
#include "game/game.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/window.h"

inline void drawn_frame(Game& game, sdl::Window& window, sdl::Audio& audio) {
    game.set_canvas(&window.canvas());
    window.begin_draw();
    game.frame();
    window.present();
    audio.update();
}
