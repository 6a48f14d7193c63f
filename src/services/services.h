#pragma once
// The outside services the game reports to: the game-services client
// (sign-in, achievements by number, leaderboard 35) and the analytics client
// (resource and progression events). The desktop has neither service, so the
// game talks to these interfaces and a local implementation keeps
// achievements in the save area and analytics events in a bounded queue.
//
// Every call is also appended, as a JSON object, to Game::achievement_log or
// Game::analytics_log for the driver's dump. Service identifiers and keys
// come from data/services.ini and are never logged.
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Game;
namespace eng {
class IniFile;
}

// Identifiers and keys issued by the services; read from data/services.ini.
struct ServiceSettings {
    std::string game_key;   // analytics game key (32 hex digits)
    std::string secret_key; // analytics secret key (40 hex digits)
    std::string build = "30.0.2";
    std::map<int, std::string> achievement_ids; // achievement number -> service id
    std::map<int, std::string> leaderboard_ids; // leaderboard number -> service id
    static ServiceSettings load(const eng::IniFile& ini);
};

// A reply of the game-services client, delivered on the game loop.
struct ServiceReply {
    int id = 0;       // 1002: sign-in
    bool ok = false;  // false: the service is not available
    std::string name; // signed-in player name
    double player_id = -1;
};

class GameServices {
  public:
    virtual ~GameServices() = default;
    virtual bool available() const = 0;
    virtual bool signed_in() const = 0;
    // Asynchronous: the reply (id 1002) comes through take_replies().
    virtual void sign_in() = 0;
    virtual void show_achievements() = 0;
    virtual void show_leaderboards() = 0;
    // Progress of achievement n in percent; 100 unlocks it.
    virtual void post_progress(int n, double percent) = 0;
    virtual void unlock(int n) { post_progress(n, 100); }
    virtual void increment(int n, double steps) = 0;
    virtual void post_score(int board, double value) = 0;
    virtual std::vector<ServiceReply> take_replies() = 0;
    // Writes what is not yet kept. Calls only change the local store in
    // memory; the game flushes at safe moments (profile saves, game end,
    // between frames in the window), never inside a frame of play.
    virtual void flush() {}
    // Whether the local store holds changes not yet written.
    virtual bool unsaved() const { return false; }

    // What the local store holds (tests and the driver read it).
    virtual double progress(int /*n*/) const { return 0; }
    virtual double steps(int /*n*/) const { return 0; }
    virtual double best_score(int /*board*/) const { return 0; }
};

struct AnalyticsEvent {
    std::string kind; // "resource" or "progression"
    std::string flow; // resource: "source" / "sink"; progression: "start" / "complete" / "fail"
    std::string currency;
    double amount = 0;
    std::string type;
    std::string item;
    std::vector<std::string> names; // progression: three names
};

class Analytics {
  public:
    virtual ~Analytics() = default;
    // Once, when the music controller is created at start-up.
    virtual void setup() = 0;
    virtual bool started() const = 0;
    virtual void resource(const std::string& flow, const std::string& currency, double amount,
                          const std::string& type, const std::string& item) = 0;
    virtual void progression(const std::string& status, const std::string& a, const std::string& b,
                             const std::string& c) = 0;
    // Events waiting to be sent (the local client sends nothing).
    virtual const std::deque<AnalyticsEvent>& queue() const = 0;
};

// The local implementations the desktop uses.
std::unique_ptr<GameServices> make_local_game_services(Game& g);
std::unique_ptr<Analytics> make_local_analytics(Game& g);

// Local achievement store, in the save area.
inline constexpr const char* achievements_file = "achievements.ini";
// Most analytics events kept waiting; older ones are dropped.
inline constexpr std::size_t analytics_queue_limit = 512;
// Most entries kept in Game::achievement_log and Game::analytics_log between
// two dumps (the window build never drains them); older ones are dropped.
inline constexpr std::size_t service_log_limit = 2048;
// The one leaderboard: the level index, posted when a level opens.
inline constexpr int leaderboard_level = 35;

// ---- Helpers the rest of the game calls.
void achievement_unlock(Game& g, int id);
void achievement_progress(Game& g, int id, double percent);
void achievement_increment(Game& g, int id, double by);
void leaderboard_post(Game& g, int board, double score);
void analytics_resource(Game& g, const std::string& flow, const std::string& currency,
                        double amount, const std::string& type, const std::string& item);
void analytics_progression(Game& g, const std::string& status, const std::string& a,
                           const std::string& b, const std::string& c);
// Progression with a level number as the third name ("Levels", "Levels", 12).
void analytics_progression(Game& g, const std::string& status, const std::string& a,
                           const std::string& b, double level);
// The player asked for the game services: `loged` 1, remembered at once in
// the settings (permanent.ini, [data] gplay), so later starts sign in.
void remember_services_asked(Game& g);
// What a tap on a services button says on the desktop.
inline const char* services_unavailable_text(bool english) {
    return english ? "Game services are not#available on this computer"
                   : "Los servicios de juego no#están disponibles aquí";
}
// The engagement source/sink item of a screen ("Logo" for rm_logo, ...), "" for others.
std::string engagement_item(const std::string& room);
