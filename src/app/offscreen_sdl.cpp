/*
 * Renders the game through a borrowed canvas: the game's own canvas is swapped out for one render
 * and put back afterwards, and the screenshot hook saves a picture made by that same path.
 */
#include "app/offscreen.h"

#include "app/script_runner.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/offscreen.h"

sdl::Offscreen* draw_offscreen(Game& g) {
    sdl::Offscreen* off = sdl::shared_offscreen(g.data_dir());
    if (!off) return nullptr;
    eng::Canvas* before = &g.canvas();
    g.set_canvas(&off->canvas());
    g.render();
    g.set_canvas(before);
    return off;
}

void install_offscreen_screenshots() {
    ScriptRunner::screenshot_hook() = [](Game& g, const std::string& file) {
        sdl::Offscreen* off = draw_offscreen(g);
        // With no offscreen surface nothing is saved and the hook reports false.
        return off && off->save_png(file);
    };
}

std::unique_ptr<eng::Canvas> make_text_metrics(const std::string& data_dir) {
    auto fonts = sdl::shared_fonts(data_dir);
    if (!fonts->have_text()) return nullptr;
    return std::make_unique<sdl::MetricsCanvas>(fonts);
}
