// Cost of an act map: generating a new one (32 nodes and their links),
// reading one back from its world file (with the checks and the
// reachability pass) and writing the world file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "app/script_runner.h"
#include "engine/ini.h"
#include "map/obj_clv.h"
#include "map/obj_rungenerator.h"

#include "bench_game.h"

namespace {

std::unique_ptr<ScriptRunner> map_game(const std::string& name) {
    auto r = bench::fresh_game(name, 1);
    r->frames(2);
    r->game().gs.levelcomplete[0] = 1;
    r->game().gs.load = 0;
    r->game().goto_screen_now("rm_levels");
    r->frames(12); // the first map is made and written
    return r;
}

// Removes the map (outside the timing) so the next one starts afresh.
void clear_map(ScriptRunner& r) {
    for (obj_clv* n : r.game().all<obj_clv>()) n->destroy();
    for (obj_rungenerator* m : r.game().all<obj_rungenerator>()) m->destroy();
    r.frames(1);
}

void BM_GenerateActMap(benchmark::State& state) {
    auto r = map_game("generate");
    Game& g = r->game();
    std::string path = g.save_path(world_file_name(0));
    for (auto _ : state) {
        state.PauseTiming();
        clear_map(*r);
        eng::file_delete(path);
        state.ResumeTiming();
        g.create<obj_rungenerator>(480, 224);
        for (obj_clv* n : g.all<obj_clv>()) n->decide_links();
    }
}
BENCHMARK(BM_GenerateActMap)->Unit(benchmark::kMicrosecond);

void BM_LoadActMap(benchmark::State& state) {
    auto r = map_game("load");
    Game& g = r->game();
    for (auto _ : state) {
        state.PauseTiming();
        clear_map(*r);
        state.ResumeTiming();
        g.create<obj_rungenerator>(480, 224);
        for (obj_clv* n : g.all<obj_clv>()) n->reachability();
    }
}
BENCHMARK(BM_LoadActMap)->Unit(benchmark::kMicrosecond);

void BM_SaveActMap(benchmark::State& state) {
    auto r = map_game("save");
    for (auto _ : state) scr_saveworld(r->game());
}
BENCHMARK(BM_SaveActMap)->Unit(benchmark::kMicrosecond);

} // namespace
