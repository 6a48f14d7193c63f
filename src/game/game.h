#pragma once
// The game object: everything that lives for the process hangs off it (the
// Game state, the engine with its screens and entities, the read-only data,
// the outside services). Tests make as many independent games as they like.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ini.h"
#include "game/save_cache.h"
#include "state/game_state.h"

class GameServices;
class Analytics;
class AdNetwork;
struct AdSettings;

struct GameOptions {
    std::string save_dir; // empty: the desktop's per-user data folder
    std::string data_dir; // empty: found next to the executable
    std::optional<std::uint64_t> seed;
    // The seed of the next new run (deckwood --seed N); otherwise a new run draws one.
    std::optional<std::uint64_t> run_seed;
    bool developer = false; // developer keys on the level and information screens
    // The local date as "YYYY-MM-DD" in place of the clock's (the driver's
    // --date, for the daily run); empty: the clock's.
    std::string date;
    std::string first_screen = "rm_logo";
    // The ad network: none on the desktop; "scripted" answers only what the
    // driver tells it (tests and the driver's `ad` command).
    std::string ads = "none";
};

class Game : public eng::Engine {
  public:
    Game(eng::PlatformParts parts, GameOptions options);
    ~Game() override;

    GameState gs;
    // The seed asked for the next new run, taken by the run reset (or by a
    // first start); starts as the options' run_seed.
    std::optional<std::uint64_t> next_run_seed;
    // The frame up to which the run's time played (`runtime`) is counted.
    long long run_time_mark = 0;
    // The run now ending has gone into the history (by the run-end screen),
    // so the run reset that follows does not add it again.
    bool run_recorded = false;
    // Where the records screen's back button leads ("rm_logo", "rm_runend").
    std::string records_back = "rm_logo";
    const GameOptions& options() const { return options_; }
    bool developer() const { return options_.developer; }

    // Files of the save area and of the read-only data folder.
    std::string save_path(const std::string& file) const;
    std::string data_path(const std::string& file) const;
    const std::string& save_dir() const { return save_dir_; }
    const std::string& data_dir() const { return data_dir_; }
    // A read-only data file, parsed once and kept: data never change while the game runs.
    const eng::IniFile& data_ini(const std::string& file);
    // A save-area file kept parsed and read again only when it changed on disk
    // (the collection's record of kinds seen is looked up for every new card).
    CachedSaveFile& save_file(const std::string& file);

    // Loads the pictures and opens the first screen.
    void start();
    // Restarts the whole game from the start screen (after a data erase).
    void restart_game();
    // Restarts the whole game once the screen change under way is done; safe
    // to call from an entity's handler (the screen transition cover does).
    void request_restart() { restart_requested_ = true; }
    bool restart_requested() const { return restart_requested_; }

    // The outside services (src/services): achievements and leaderboard, analytics.
    GameServices& services() { return *services_; }
    Analytics& analytics() { return *analytics_; }
    // The ad network and its unit identifiers and link addresses.
    AdNetwork& ads() { return *ads_; }
    const AdSettings& ad_settings() const { return *ad_settings_; }

    // Outside-service calls made since the driver last looked, as JSON objects.
    std::vector<std::string> achievement_log;
    std::vector<std::string> analytics_log;
    // Music changes since the driver last looked (track names).
    std::vector<std::string> music_log;
    // The last profile save could not be written; the failure has been told
    // on standard error (once, until a save succeeds again).
    bool profile_unsaved = false;

  protected:
    void on_screen_entered() override;
    // The level and the map run at the chosen game speed; everything else at 1.
    double frame_speed() const override;

  private:
    void load_pictures();
    std::unique_ptr<GameServices> services_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<AdNetwork> ads_;
    std::unique_ptr<AdSettings> ad_settings_;
    bool restart_requested_ = false;
    GameOptions options_;
    std::string save_dir_, data_dir_;
    std::map<std::string, eng::IniFile> data_cache_;
    std::map<std::string, CachedSaveFile> save_cache_;
};

// Base of every entity kind of the game: gives it its game and the Game state.
class GameEntity : public eng::Entity {
  public:
    Game& game() const { return static_cast<Game&>(engine()); }
    GameState& gs() const { return game().gs; }
};

// Game functions that take no arguments, by name, for the driver's `call`.
using GameFunction = std::function<void(Game&)>;
std::map<std::string, GameFunction>& game_functions();
struct GameFunctionRegistrar {
    GameFunctionRegistrar(const char* name, GameFunction fn);
};
#define DW_CALLABLE(name)                                                                          \
    static GameFunctionRegistrar dw_callable_##name(#name, [](Game& g) { name(g); })

// Registers a screen defined in this file; `place` and `start` take the Game.
struct GameScreen {
    GameScreen(const char* name, std::function<void(Game&)> place,
               std::function<void(Game&)> start = {}, eng::Colour background = eng::c_black);
};

// The desktop's folders.
std::string default_save_dir();
std::string default_data_dir();
