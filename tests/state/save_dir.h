#pragma once
// A fresh save folder per test, and a game on the headless platform using it.
#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>

#include "app/script_runner.h"
#include "engine/ini.h"

namespace state_test {

inline std::string fresh_dir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("deckwood_state_" + std::to_string(::getpid()) + "_" + name);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    return dir.string();
}

inline std::unique_ptr<ScriptRunner> start_game(const std::string& dir, const std::string& lang = "en") {
    ScriptRunner::Options o;
    o.game.save_dir = dir;
    o.game.seed = 7;
    o.lang = lang;
    return std::make_unique<ScriptRunner>(o);
}

inline void write(const std::string& dir, const std::string& file, const std::string& text) {
    eng::write_file_atomic(dir + "/" + file, text);
}

} // namespace state_test
