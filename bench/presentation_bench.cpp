// How long the art and the sounds take to make: painted once per picture
// frame (the first time it is drawn) and rendered once per sound (at
// start-up, in the background, unless cached).
#include <benchmark/benchmark.h>

#include "fx/frame_art.h"
#include "fx/sound_bank.h"

static void BM_PaintCardFront(benchmark::State& st) {
    for (auto _ : st)
        benchmark::DoNotOptimize(
            fx::compose_frame("paint:card_front colour=#7a2020", 192, 224, nullptr));
}
BENCHMARK(BM_PaintCardFront);

static void BM_PaintBackdropStrip(benchmark::State& st) {
    for (auto _ : st)
        benchmark::DoNotOptimize(
            fx::compose_frame("paint:backdrop act=0 layer=3", 480, 640, nullptr));
}
BENCHMARK(BM_PaintBackdropStrip)->Unit(benchmark::kMillisecond);

static void BM_RenderShortSound(benchmark::State& st) {
    for (auto _ : st) {
        fx::Pcm p;
        fx::render_sound("s_sword", p);
        benchmark::DoNotOptimize(p.samples.data());
    }
}
BENCHMARK(BM_RenderShortSound)->Unit(benchmark::kMillisecond);

static void BM_RenderMusicLoop(benchmark::State& st) {
    for (auto _ : st) {
        fx::Pcm p;
        fx::render_sound("m_menu", p);
        benchmark::DoNotOptimize(p.samples.data());
    }
}
BENCHMARK(BM_RenderMusicLoop)->Unit(benchmark::kMillisecond)->Iterations(2);
