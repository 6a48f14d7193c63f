#pragma once
// The game on the headless platform for one test: a fixed seed, the desktop
// language the game sees, and a save folder of the test's own.
#include <cstdint>
#include <memory>
#include <string>

#include "app/script_runner.h"
#include "test_folder.h"

inline ScriptRunner::Options game_options(const std::string& save_dir, std::uint64_t seed,
                                          const std::string& lang = "en") {
    ScriptRunner::Options o;
    o.game.save_dir = save_dir;
    o.game.seed = seed;
    o.lang = lang;
    return o;
}

// A game saving into the existing folder save_dir.
inline std::unique_ptr<ScriptRunner> game_in_folder(const std::string& save_dir, std::uint64_t seed,
                                                    const std::string& lang = "en") {
    return std::make_unique<ScriptRunner>(game_options(save_dir, seed, lang));
}

// A game saving into the fresh, empty test folder `name`.
inline std::unique_ptr<ScriptRunner> fresh_game(const std::string& name, std::uint64_t seed,
                                                const std::string& lang = "en") {
    return game_in_folder(test_folder(name), seed, lang);
}
