#pragma once
// A fresh save folder per test, and a game on the headless platform using it.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/ini.h"
#include "test_game.h"

namespace state_test {

inline std::string fresh_dir(const std::string& name) {
    return test_folder("state_" + name);
}

inline std::unique_ptr<ScriptRunner> start_game(const std::string& dir,
                                                const std::string& lang = "en") {
    return game_in_folder(dir, 7, lang);
}

inline void write(const std::string& dir, const std::string& file, const std::string& text) {
    eng::write_file_atomic(dir + "/" + file, text);
}

} // namespace state_test
