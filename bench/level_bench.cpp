// Cost of a busy wide level: the headless frame step while cards slide and
// pickups fly, and drawing one frame of it offscreen by the real drawing code.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/script_runner.h"
#include "busy_level.h"
#include "platform/sdl/offscreen.h"

#include "bench_game.h"

namespace {

std::unique_ptr<ScriptRunner> wide_level(const std::string& name) {
    auto r = bench::fresh_game(name, 3);
    r->frames(1);
    Game& g = r->game();
    bench::open_level(g, true);
    for (int i = 0; i < 400 && g.gs.gamestarted < 1; ++i) r->frames(1);
    bench::keep_playing(g);
    return r;
}

using bench::stir;

void BM_BusyWideLevelFrame(benchmark::State& state) {
    auto r = wide_level("frame");
    Game& g = r->game();
    int tick = 0;
    for (int i = 0; i < 64; ++i) stir(g, tick++), g.frame();
    for (auto _ : state) {
        stir(g, tick++);
        g.frame();
    }
    state.counters["entities"] = double(g.entities().size());
}
BENCHMARK(BM_BusyWideLevelFrame)->Unit(benchmark::kMicrosecond);

void BM_BusyWideLevelDrawOffscreen(benchmark::State& state) {
    auto r = wide_level("draw");
    Game& g = r->game();
    sdl::Offscreen* off = sdl::shared_offscreen(g.data_dir());
    if (!off || !off->ok()) {
        state.SkipWithError("no offscreen canvas");
        return;
    }
    int tick = 0;
    for (int i = 0; i < 64; ++i) stir(g, tick++), g.frame();
    eng::Canvas* before = &g.canvas();
    g.set_canvas(&off->canvas());
    g.render(); // pictures are painted into textures once, on first use
    for (auto _ : state) g.render();
    g.set_canvas(before);
    state.counters["entities"] = double(g.entities().size());
}
BENCHMARK(BM_BusyWideLevelDrawOffscreen)->Unit(benchmark::kMillisecond);

} // namespace
