#pragma once
// The driver's drawing without a window: the screenshot command draws the
// current frame by the real drawing code into an offscreen surface and writes
// a PNG; text is measured with the real fonts so layout matches the window.
#include <memory>
#include <string>

namespace eng {
class Canvas;
}

void install_offscreen_screenshots();
// A canvas that draws nothing but measures text with the game's fonts; null
// when the fonts cannot be loaded.
std::unique_ptr<eng::Canvas> make_text_metrics(const std::string& data_dir);
