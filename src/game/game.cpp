/*
 * Builds and runs the game object: the constructor settles folders, seeds, pictures and services
 * in that order, and start() opens the first screen. Data and save files are opened on demand and
 * kept by name. A restart replaces the state and opens the first screen again, either at once or
 * after a screen change. Callable functions and screens add themselves through registrar objects,
 * and the default folders are found by trying a list of places.
 */
#include "game/game.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "services/ads.h"
#include "services/services.h"

Game::Game(eng::PlatformParts parts, GameOptions options)
    : eng::Engine(parts), options_(std::move(options)) {
    save_dir_ = options_.save_dir.empty() ? default_save_dir() : options_.save_dir;
    data_dir_ = options_.data_dir.empty() ? default_data_dir() : options_.data_dir;
    eng::make_dirs(save_dir_);
    next_run_seed = options_.run_seed;
    if (options_.seed) {
        random().seed(*options_.seed);
        // Derives a different seed for effects from the same option, so both generators can be
        // repeated without sharing one sequence.
        fx_random().seed(*options_.seed ^ 0x9e3779b97f4a7c15ull);
    }
    load_pictures();
    services_ = make_local_game_services(*this);
    analytics_ = make_local_analytics(*this);
    ad_settings_ = std::make_unique<AdSettings>(AdSettings::load(data_ini("services.ini")));
    if (options_.ads == "scripted")
        ads_ = std::make_unique<ScriptedAds>();
    else
        ads_ = make_no_ads();
}

Game::~Game() = default;

void Game::load_pictures() {
    // Every file of data/pictures/ adds to the one picture table, in name order;
    // numbers given in one file are honoured in all.
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    // With ec given, a missing folder yields no files rather than an exception.
    for (auto& e : fs::directory_iterator(data_path("pictures"), ec))
        if (e.path().extension() == ".ini") files.push_back(e.path().filename().string());
    // The directory order is unspecified; sorting fixes which file comes first in the joined text.
    std::sort(files.begin(), files.end());
    std::string all;
    for (auto& f : files) all += eng::read_file(data_path("pictures/" + f)) + "\n";
    pictures().load(eng::IniFile::parse(all));
}

std::string Game::save_path(const std::string& file) const {
    return save_dir_ + "/" + file;
}
std::string Game::data_path(const std::string& file) const {
    return data_dir_ + "/" + file;
}

const eng::IniFile& Game::data_ini(const std::string& file) {
    auto it = data_cache_.find(file);
    if (it == data_cache_.end())
        it = data_cache_.emplace(file, eng::IniFile(data_path(file))).first;
    // Insertion into a std::map leaves references valid, so callers may keep this one while other
    // files are loaded.
    return it->second;
}

CachedSaveFile& Game::save_file(const std::string& file) {
    auto it = save_cache_.find(file);
    if (it == save_cache_.end()) it = save_cache_.emplace(file, save_path(file)).first;
    return it->second;
}

void Game::start() {
    goto_screen_now(options_.first_screen);
}

void Game::restart_game() {
    // Cleared before the screen opens, because on_screen_entered() could otherwise find it set and
    // restart again.
    restart_requested_ = false;
    clear_all();
    gs = GameState();
    goto_screen_now(options_.first_screen);
}

double Game::frame_speed() const {
    const std::string& room = screen();
    if (room != "rm_play" && room != "rm_levels") return 1;
    return gs.gamespeed;
}

void Game::on_screen_entered() {
    if (restart_requested_) restart_game();
}

std::map<std::string, GameFunction>& game_functions() {
    // Built on first use, so registrars running during static initialisation in any file find it
    // ready.
    static std::map<std::string, GameFunction> fns;
    return fns;
}

GameFunctionRegistrar::GameFunctionRegistrar(const char* name, GameFunction fn) {
    game_functions()[name] = std::move(fn);
}

GameScreen::GameScreen(const char* name, std::function<void(Game&)> place,
                       std::function<void(Game&)> start, eng::Colour background) {
    eng::ScreenDef def;
    def.name = name;
    if (place) def.place = [place](eng::Engine& e) { place(static_cast<Game&>(e)); };
    if (start) def.start = [start](eng::Engine& e) { start(static_cast<Game&>(e)); };
    def.background = background;
    eng::ScreenRegistrar reg(std::move(def));
}

std::string default_save_dir() {
    // A relative XDG_DATA_HOME is ignored, as is an unset or empty one.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/')
        return std::string(x) + "/deckwood";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::string(h) + "/.local/share/deckwood";
    return "deckwood-save";
}

std::string default_data_dir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // A folder counts only if it contains pictures, so an unrelated data folder is passed
        // over.
        for (fs::path cand :
             {exe.parent_path() / "data", exe.parent_path() / "../share/deckwood/data",
              exe.parent_path() / "../data"})
            if (fs::exists(cand / "pictures", ec)) return fs::weakly_canonical(cand, ec).string();
    }
#ifdef DECKWOOD_SOURCE_DATA
    return DECKWOOD_SOURCE_DATA;
#else
    return "data";
#endif
}
