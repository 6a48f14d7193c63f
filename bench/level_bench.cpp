// Cost of a busy wide level: the headless frame step while cards slide and
// pickups fly, and drawing one frame of it offscreen by the real drawing code.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/script_runner.h"
#include "cards/deck.h"
#include "fx/pickups.h"
#include "level/obj_card.h"
#include "level/obj_player.h"
#include "platform/sdl/offscreen.h"

namespace {

std::unique_ptr<ScriptRunner> wide_level(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("deckwood_bench_" + name);
    std::filesystem::remove_all(dir);
    ScriptRunner::Options o;
    o.game.save_dir = dir.string();
    o.game.seed = 3;
    auto r = std::make_unique<ScriptRunner>(o);
    r->frames(1);
    Game& g = r->game();
    GameState& s = g.gs;
    s.biggame = 1;
    s.cleft = 1.4;
    s.epow = 0.8;
    s.level = 20;
    s.world = 1;
    cards_deck(g);
    scr_deckmaker(g);
    g.goto_screen_now("rm_play");
    for (int i = 0; i < 400 && s.gamestarted < 1; ++i) r->frames(1);
    s.cardsleft = 100000; // never won
    s.maxlife = s.life = 100000;
    return r;
}

// Keeps the level busy: cards sliding to and fro, coins, orbs and numbers
// in the air.
void stir(Game& g, int tick) {
    for (obj_card* c : g.all<obj_card>()) {
        if (c->die > 0.5 || c->mov < 2) continue;
        if (c->xgo == c->xgoact) c->xgo = c->xgoact + ((tick / 16) % 2 ? -56 : 56);
    }
    if (tick % 8 == 0) {
        drop_coins(g, 700, 600, 3);
        drop_manaorbs(g, 300, 700, 2);
        if (obj_player* h = g.first<obj_player>()) sfx_number(g, *h, -1, 7);
        g.gs.mana = 0;
    }
}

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
