#pragma once
// A fresh save folder per test, and a game on the headless platform using it.
#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>

#include "app/script_runner.h"
#include "engine/ini.h"
#include "test_folder.h"

namespace state_test {

inline std::string fresh_dir(const std::string& name) { return test_folder("state_" + name); }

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
