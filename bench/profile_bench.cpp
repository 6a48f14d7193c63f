// Cost of the profile: one save of a full run (every level flag set, a long
// kill record) and one start-up load of it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "app/script_runner.h"
#include "state/profile.h"

#include "bench_game.h"

namespace {

std::unique_ptr<ScriptRunner> full_run(const std::string& name) {
    auto r = bench::fresh_game(name, 1);
    GameState& s = r->game().gs;
    for (int i = 1; i <= max_level_index; ++i) s.levelcomplete[i] = s.levelreward[i] = 1;
    s.creatkill = 2000;
    for (int i = 0; i < 2000; ++i) s.creatmap[std::to_string(i)] = 50 + i % 40;
    return r;
}

void BM_SaveFullRun(benchmark::State& state) {
    auto r = full_run("save");
    for (auto _ : state) scr_savegame(r->game());
}
BENCHMARK(BM_SaveFullRun)->Unit(benchmark::kMillisecond);

void BM_LoadFullRun(benchmark::State& state) {
    auto r = full_run("load");
    scr_savegame(r->game());
    for (auto _ : state) startup_load(r->game());
}
BENCHMARK(BM_LoadFullRun)->Unit(benchmark::kMillisecond);

} // namespace
