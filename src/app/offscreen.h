#pragma once
// The driver's drawing without a window: the screenshot command draws the
// current frame by the real drawing code into an offscreen surface and writes
// a PNG; text is measured with the real fonts so layout matches the window.
#include <memory>
#include <string>

class Game;
namespace eng {
class Canvas;
}
namespace sdl {
class Offscreen;
}

void install_offscreen_screenshots();
// Draws the game's current frame into the shared offscreen surface (the one
// the screenshot command writes out) and returns it; null when there is no
// offscreen renderer.
sdl::Offscreen* draw_offscreen(Game& g);
// A canvas that draws nothing but measures text with the game's fonts; null
// when the fonts cannot be loaded.
std::unique_ptr<eng::Canvas> make_text_metrics(const std::string& data_dir);
