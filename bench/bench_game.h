#pragma once
// A game on the headless platform for one benchmark: a fixed seed and an
// empty save folder of its own (per process, so benchmarks never collide).
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/script_runner.h"

namespace bench {

inline std::unique_ptr<ScriptRunner> fresh_game(const std::string& name, std::uint64_t seed) {
    auto dir = std::filesystem::temp_directory_path() /
               ("deckwood_bench_" + std::to_string(::getpid()) + "_" + name);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    ScriptRunner::Options o;
    o.game.save_dir = dir.string();
    o.game.seed = seed;
    return std::make_unique<ScriptRunner>(o);
}

} // namespace bench
