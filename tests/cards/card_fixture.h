#pragma once
// Games for the card tests: one on the shipped data, or one on a small data
// folder written by the test (its own stats.ini, cardsdeck.ini and pictures).
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "app/script_runner.h"
#include "test_folder.h"

namespace cards_test {

inline std::string temp_dir(const std::string& name) {
    return test_folder("cards_" + name);
}

// A game on the shipped data.
inline std::unique_ptr<ScriptRunner> shipped_game(const std::string& name, std::uint64_t seed = 1) {
    ScriptRunner::Options o;
    o.game.save_dir = temp_dir(name + "_save");
    o.game.seed = seed;
    return std::make_unique<ScriptRunner>(o);
}

// A game on a data folder holding exactly the given files (path -> text).
inline std::unique_ptr<ScriptRunner> fixture_game(const std::string& name,
                                                  const std::map<std::string, std::string>& files,
                                                  std::uint64_t seed = 1) {
    std::string data = temp_dir(name + "_data");
    std::filesystem::create_directories(data + "/pictures");
    for (const auto& [path, text] : files) std::ofstream(data + "/" + path) << text;
    ScriptRunner::Options o;
    o.game.save_dir = temp_dir(name + "_save");
    o.game.data_dir = data;
    o.game.seed = seed;
    return std::make_unique<ScriptRunner>(o);
}

} // namespace cards_test
