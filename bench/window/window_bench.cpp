// The window benchmark: CPU per drawn frame of the real game in its real
// window (start screen, a 9-card level, a busy 15-card level), its peak
// memory and how soon the window is ready, beside the same figures of the
// floor program (a bare SDL2 program drawing 15 cards) run in the same
// display, and the headless frame step of the busy level.
//
//   deckwood-window-bench --floor FLOOR [--frames N] [--runs N]
//   deckwood-window-bench --scene SCENE [--frames N] [--shot FILE.png]
//
// FLOOR is the floor program built from its source (see README.md). Without
// a display (no DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER) it starts Xvfb
// on a free display for the run. Every figure is CPU time of the process
// (all its threads), not wall time, so other work on the machine changes
// them little; each is the median of a few runs.
#include <SDL.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/script_runner.h"
#include "app/window_frame.h"
#include "busy_level.h"

namespace {

double cpu_seconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// ---------------------------------------------------------------- one scene

// Runs in a process of its own: the game in its window, set up on a scene,
// then `frames` drawn frames as fast as they come. Prints one line:
// "cpu_us=... ready_ms=... ready_at_ns=...", the last the steady clock's
// reading when the first frame was shown (the parent counts it from the
// fork, as the floor's start-up is counted).
int run_scene(const std::string& scene, int frames, const std::string& shot,
              std::chrono::steady_clock::time_point t0) {
    GameOptions opt;
    char dir[] = "/tmp/deckwood-window-bench-XXXXXX";
    if (!mkdtemp(dir)) return 1;
    opt.save_dir = dir;
    opt.seed = 3;
    sdl::Window window("Deckwood", default_data_dir());
    if (!window.ok()) {
        std::fprintf(stderr, "window-bench: cannot open a window: %s\n", window.error().c_str());
        return 1;
    }
    sdl::Audio audio;
    eng::PlatformParts parts;
    parts.canvas = &window.canvas();
    parts.audio = &audio;
    parts.device = &window.device();
    double ready_ms = 0;
    long long ready_at_ns = 0;
    double cpu_us = 0;
    {
        Game game(parts, opt);
        game.start();
        eng::Input& in = game.input();
        window.pump(in);
        drawn_frame(game, window, audio);
        const auto shown = std::chrono::steady_clock::now();
        ready_ms = std::chrono::duration<double, std::milli>(shown - t0).count();
        ready_at_ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(shown.time_since_epoch()).count();
        const bool level = scene == "level9" || scene == "level15";
        const bool wide = scene == "level15";
        if (level) {
            game.gs.tutorial = 35; // a level of the run, not of the tutorial
            bench::open_level(game, wide);
            for (int i = 0; i < 900 && game.gs.gamestarted < 1; ++i) {
                window.pump(in);
                drawn_frame(game, window, audio);
            }
            bench::keep_playing(game);
        } else if (scene == "map") {
            game.gs.tutorial = 35;
            game.goto_screen_now("rm_levels");
        }
        int tick = 0;
        auto one = [&] {
            window.pump(in);
            if (wide) bench::stir(game, tick++);
            drawn_frame(game, window, audio);
        };
        for (int i = 0; i < 120; ++i) one(); // every picture and text painted once
        double c0 = cpu_seconds();
        for (int i = 0; i < frames; ++i) one();
        cpu_us = (cpu_seconds() - c0) / frames * 1e6;
        if (!shot.empty()) {
            // One more frame, kept as a picture before it is shown.
            window.pump(in);
            if (wide) bench::stir(game, tick++);
            game.set_canvas(&window.canvas());
            window.begin_draw();
            game.frame();
            if (!window.save_png(shot)) std::fprintf(stderr, "window-bench: no picture saved\n");
            window.present();
        }
        game.end_game();
    }
    audio.stop_all();
    std::filesystem::remove_all(dir);
    std::printf("cpu_us=%.1f ready_ms=%.1f ready_at_ns=%lld\n", cpu_us, ready_ms, ready_at_ns);
    return 0;
}

// ---------------------------------------------------------------- processes

struct Run {
    bool ok = false;
    std::string out;
    double wall_ms = 0;
    double peak_mb = 0;
    std::chrono::steady_clock::time_point spawned; // just before the fork
};

// Runs a program with its arguments (no shell) and extra environment.
Run run(const std::vector<std::string>& argv, const std::vector<std::string>& env = {}) {
    Run r;
    int fd[2];
    if (pipe(fd) != 0) return r;
    auto t0 = std::chrono::steady_clock::now();
    r.spawned = t0;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fd[1], 1);
        close(fd[0]);
        close(fd[1]);
        for (const auto& e : env) {
            auto eq = e.find('=');
            if (eq == std::string::npos)
                unsetenv(e.c_str());
            else
                setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(fd[1]);
    if (pid < 0) {
        close(fd[0]);
        return r;
    }
    char buf[4096];
    for (ssize_t n; (n = read(fd[0], buf, sizeof buf)) > 0;) r.out.append(buf, std::size_t(n));
    close(fd[0]);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    r.wall_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    r.peak_mb = double(ru.ru_maxrss) / 1024.0;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

double field(const std::string& out, const std::string& name) {
    auto at = out.find(name);
    return at == std::string::npos ? -1 : std::atof(out.c_str() + at + name.size());
}

// Starts Xvfb on a free display when there is none; stops it at the end.
struct Display {
    pid_t xvfb = -1;
    bool start() {
        auto set = [](const char* n) { return std::getenv(n) && *std::getenv(n); };
        if (set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER")) return true;
        for (int n = 90; n < 140; ++n) {
            std::string sock = "/tmp/.X11-unix/X" + std::to_string(n);
            std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            struct stat st;
            if (stat(sock.c_str(), &st) == 0 || stat(lock.c_str(), &st) == 0) continue;
            std::string name = ":" + std::to_string(n);
            xvfb = fork();
            if (xvfb == 0) {
                int null = open("/dev/null", O_WRONLY);
                dup2(null, 1);
                dup2(null, 2);
                execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1024x1366x24", nullptr);
                _exit(127);
            }
            for (int i = 0; i < 100 && stat(sock.c_str(), &st) != 0; ++i) usleep(50000);
            if (stat(sock.c_str(), &st) != 0) return false;
            setenv("DISPLAY", name.c_str(), 1);
            std::printf("(no display: started Xvfb on %s)\n", name.c_str());
            return true;
        }
        return false;
    }
    ~Display() {
        if (xvfb > 0) {
            kill(xvfb, SIGTERM);
            waitpid(xvfb, nullptr, 0);
        }
    }
};

// The headless frame step of the busy 15-card level.
double headless_us(int frames) {
    auto dir = std::filesystem::temp_directory_path() /
               ("deckwood-window-bench-headless-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    ScriptRunner::Options o;
    o.game.save_dir = dir.string();
    o.game.seed = 3;
    double us = 0;
    {
        ScriptRunner r(o);
        r.frames(1);
        Game& g = r.game();
        bench::open_level(g, true);
        for (int i = 0; i < 400 && g.gs.gamestarted < 1; ++i) r.frames(1);
        bench::keep_playing(g);
        int tick = 0;
        for (int i = 0; i < 64; ++i) bench::stir(g, tick++), g.frame();
        double c0 = cpu_seconds();
        for (int i = 0; i < frames; ++i) bench::stir(g, tick++), g.frame();
        us = (cpu_seconds() - c0) / frames * 1e6;
    }
    std::filesystem::remove_all(dir);
    return us;
}

double load_average() {
    std::ifstream f("/proc/loadavg");
    double l = -1;
    f >> l;
    return l;
}

} // namespace

int main(int argc, char** argv) {
    auto t0 = std::chrono::steady_clock::now();
    std::string floor, scene, shot;
    int frames = 300, runs = 3;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--floor" && i + 1 < argc)
            floor = argv[++i];
        else if (a == "--frames" && i + 1 < argc)
            frames = std::max(10, std::atoi(argv[++i]));
        else if (a == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--scene" && i + 1 < argc)
            scene = argv[++i];
        else if (a == "--shot" && i + 1 < argc)
            shot = argv[++i];
        else {
            std::fprintf(stderr, "usage: deckwood-window-bench --floor FLOOR [--frames N] "
                                 "[--runs N]\n"
                                 "       deckwood-window-bench --scene start|level9|level15|map "
                                 "[--frames N] [--shot FILE.png]\n");
            return 2;
        }
    }
    if (!scene.empty()) {
        int rc = run_scene(scene, frames, shot, t0);
        SDL_Quit();
        return rc;
    }
    if (floor.empty() || access(floor.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "window-bench: the floor program is needed (--floor FLOOR)\n");
        return 2;
    }
    Display display;
    if (!display.start()) {
        std::fprintf(stderr, "window-bench: no display and Xvfb could not be started\n");
        return 1;
    }
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::printf("display %s, %d frames a scene, median of %d runs, load average %.1f on %ld "
                "cores\n",
                std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "(driver)", frames, runs,
                load_average(), sysconf(_SC_NPROCESSORS_ONLN));

    // The floor, both renderers.
    std::vector<double> gl, soft, floor_peak, floor_start;
    for (int k = 0; k < runs; ++k) {
        Run a = run({floor, "frames", std::to_string(frames)}, {"SDL_RENDER_DRIVER"});
        Run b = run({floor, "frames", std::to_string(frames)}, {"SDL_RENDER_DRIVER=software"});
        Run c = run({floor, "startup"}, {"SDL_RENDER_DRIVER"});
        if (!a.ok || !b.ok || !c.ok) {
            std::fprintf(stderr, "window-bench: the floor program failed\n");
            return 1;
        }
        gl.push_back(field(a.out, "floor: "));
        soft.push_back(field(b.out, "floor: "));
        floor_peak.push_back(a.peak_mb);
        floor_start.push_back(c.wall_ms);
    }
    const double floor_gl = median(gl) / 1000, floor_soft = median(soft) / 1000;
    const double floor_best = std::min(floor_gl, floor_soft);

    struct Scene {
        const char* name;
        const char* label;
        double ms = 0, peak = 0, ready = 0;
    } scenes[] = {
        {"start", "start screen"}, {"level9", "9-card level"}, {"level15", "busy 15-card level"}};
    for (Scene& s : scenes) {
        std::vector<double> ms, peak, ready;
        for (int k = 0; k < runs; ++k) {
            Run r = run({self, "--scene", s.name, "--frames", std::to_string(frames)});
            if (!r.ok) {
                std::fprintf(stderr, "window-bench: the %s scene failed\n", s.name);
                return 1;
            }
            ms.push_back(field(r.out, "cpu_us=") / 1000);
            // From the fork to the first frame shown: loading the program and
            // its libraries counts, as it does in the floor's start-up.
            const double at_ns = field(r.out, "ready_at_ns=");
            const double spawned_ns = double(
                std::chrono::duration_cast<std::chrono::nanoseconds>(r.spawned.time_since_epoch())
                    .count());
            ready.push_back(at_ns > 0 ? (at_ns - spawned_ns) / 1e6 : field(r.out, "ready_ms="));
            peak.push_back(r.peak_mb);
        }
        s.ms = median(ms);
        s.peak = median(peak);
        s.ready = median(ready);
    }
    std::vector<double> hl;
    for (int k = 0; k < runs; ++k) hl.push_back(headless_us(std::max(frames * 10, 3000)));
    const double headless = median(hl);
    double peak = 0;
    for (const Scene& s : scenes) peak = std::max(peak, s.peak);

    std::printf("\n| what | game | floor | ratio | goal |\n|---|---|---|---|---|\n");
    std::printf("| floor, CPU per frame | | %.1f ms (OpenGL), %.1f ms (software) | | |\n", floor_gl,
                floor_soft);
    for (const Scene& s : scenes)
        std::printf("| CPU per frame, %s, window | %.1f ms | %.1f ms | %.2f | <= 2 |\n", s.label,
                    s.ms, floor_best, s.ms / floor_best);
    std::printf("| headless frame step, busy 15-card level | %.1f us CPU, %.0f frames a second "
                "| | | >= 100000 frames a second |\n",
                headless, 1e6 / headless);
    std::printf("| peak memory, window | %.0f MB | %.0f MB | %.2f | <= 1.3 |\n", peak,
                median(floor_peak), peak / median(floor_peak));
    std::printf("| window ready | %.0f ms | %.0f ms (floor start-up) | %.2f | keep it |\n",
                scenes[0].ready, median(floor_start), scenes[0].ready / median(floor_start));
    std::printf("\nload average at the end %.1f\n", load_average());
    return 0;
}
