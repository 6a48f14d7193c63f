// deckwood: the game in a window (SDL2), at 60 frames a second.
//
//   deckwood [--developer] [--save-dir DIR] [--data-dir DIR] [--seed N]
//
// --developer turns on the developer keys of the level and information screens.
// --seed N gives the next new run the seed N (a run in progress goes on).
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/window_frame.h"
#include "engine/ini.h"
#include "fx/frame_art.h"
#include "game/game.h"
#include "services/services.h"
#include "state/profile.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: deckwood [--developer] [--save-dir DIR] [--data-dir DIR] [--seed N]\n");
    return 2;
}

} // namespace

static int run_game(int argc, char** argv) {
    auto t0 = std::chrono::steady_clock::now();
    GameOptions opt;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--developer")
            opt.developer = true;
        else if (a == "--save-dir" && i + 1 < argc)
            opt.save_dir = argv[++i];
        else if (a == "--data-dir" && i + 1 < argc)
            opt.data_dir = argv[++i];
        else if (a == "--seed" && i + 1 < argc) {
            std::uint64_t seed = 0;
            if (!parse_run_seed(argv[++i], seed)) return usage();
            opt.run_seed = seed;
        } else
            return usage();
    }
    std::string data_dir = opt.data_dir.empty() ? default_data_dir() : opt.data_dir;
    sdl::Window window("Deckwood", data_dir);
    if (!window.ok()) {
        std::fprintf(stderr, "deckwood: cannot open a window: %s\n", window.error().c_str());
        return 1;
    }
    sdl::Audio audio;
    if (!audio.device_open())
        std::fprintf(stderr, "%s\n", sdl::no_sound_message(audio.device_error()).c_str());
    eng::PlatformParts parts;
    parts.canvas = &window.canvas();
    parts.audio = &audio;
    parts.device = &window.device();
    Game game(parts, opt);
    // The window's icon is the back of a card.
    if (const eng::Picture* p = game.pictures().by_name("spr_card"); p && !p->frames.empty()) {
        fx::Image icon = fx::compose_frame(p->frames[0], int(p->width), int(p->height), nullptr);
        window.set_icon(icon.to_rgba8(), icon.w, icon.h);
    }
    // The window comes back as the player left it: its size and place, or
    // filling the screen (and that size and place once it no longer does).
    {
        eng::IniFile perm(game.save_path("permanent.ini"));
        auto kept = [&](const char* key) {
            return perm.key_exists("window", key) ? perm.read_real("window", key, 0) : std::nan("");
        };
        window.restore(sdl::kept_window_place(kept("width"), kept("height"), kept("x"), kept("y"),
                                              window.displays()));
        if (perm.read_real("window", "fullscreen", 0) > 0.5) window.set_fullscreen(true);
    }
    game.start();
    const bool timing = std::getenv("DECKWOOD_TIMING") != nullptr;

    // A fixed step of 60 frames a second. After a stall, at most a few frames
    // are caught up (drawing only the last) and the rest of the time is dropped.
    const double step = 1.0 / 60.0;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = step;
    eng::NullCanvas quiet(&window.canvas());
    bool open = true, sounds_reported = false;
    long long drawn = 0;
    const Uint64 counting_from = SDL_GetPerformanceCounter();
    while (open && !game.quit_requested()) {
        Uint64 now = SDL_GetPerformanceCounter();
        owed += double(now - last) / double(freq);
        last = now;
        if (owed > step * 4) owed = step * 4;
        if (owed < step) {
            double wait_ms = (step - owed) * 1000;
            if (wait_ms > 1.5) SDL_Delay(Uint32(wait_ms - 1));
            continue;
        }
        open = window.pump(game.input());
        if (!open) break;
        while (owed >= step * 2) {
            game.set_canvas(&quiet);
            game.frame();
            owed -= step;
        }
        drawn_frame(game, window, audio);
        owed -= step;
        ++drawn;
        if (timing && drawn == 1) {
            // Ready means the start screen's first whole frame is on screen.
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count();
            std::fprintf(stderr, "deckwood: ready in %.0f ms\n", ms);
        }
        // Achievements reached in play are written here, between frames,
        // every ten seconds or so (and at every profile save and at the end).
        if (drawn % 600 == 0 && game.services().unsaved()) game.services().flush();
        if (timing && drawn == 300) {
            double secs = double(SDL_GetPerformanceCounter() - counting_from) / double(freq);
            std::fprintf(stderr, "deckwood: %.1f frames drawn a second (%s renderer)\n", 300 / secs,
                         window.software() ? "software" : "GPU");
        }
        if (timing && !sounds_reported && audio.ready_seconds() > 0) {
            std::fprintf(stderr, "deckwood: every sound ready after %.0f ms\n",
                         audio.ready_seconds() * 1000);
            sounds_reported = true;
        }
    }
    // Closing the window ends the game as the game's own exit does.
    game.end_game();
    {
        eng::IniFile perm(game.save_path("permanent.ini"));
        int w = 0, h = 0, x = 0, y = 0;
        window.window_size(w, h);
        window.window_position(x, y);
        if (w > 0 && h > 0) {
            perm.write_real("window", "width", w);
            perm.write_real("window", "height", h);
            perm.write_real("window", "x", x);
            perm.write_real("window", "y", y);
        }
        perm.write_real("window", "fullscreen", window.device().fullscreen() ? 1 : 0);
        perm.save();
    }
    audio.stop_all();
    return 0;
}

int main(int argc, char** argv) {
    int rc = run_game(argc, argv);
    SDL_Quit();
    return rc;
}
