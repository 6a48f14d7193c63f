/*
 * Keeps achievements, leaderboard scores and analytics on this computer without contacting an
 * outside service. The free functions near the end pass game events to the GameServices and
 * Analytics objects reached through Game. Posted achievement values are checked, logged as JSON
 * and then put in an in-memory store that flush() writes to disk. Analytics events go to a bounded
 * queue and a log of their own.
 */
#include "services/services.h"

#include <algorithm>
#include <cmath>

#include "engine/ini.h"
#include "engine/json.h"
#include "game/game.h"

namespace {

bool finite(double v) {
    return std::isfinite(v);
}

// Shared by the achievement and analytics logs. A full log of 1000 entries, for example, would
// lose its oldest 500 before the new one is added, so the newest entries are kept in order.
void append_log(std::vector<std::string>& log, std::string entry) {
    // Drops the older half at once, so a full log costs little per call.
    if (log.size() >= service_log_limit)
        log.erase(log.begin(), log.begin() + std::ptrdiff_t(log.size() / 2));
    log.push_back(std::move(entry));
}

// ---------------------------------------------------------------- achievements

// Keeps achievement progress, increments and the best leaderboard scores in
// achievements.ini of the save area, so they survive restarts. Calls only
// change the store in memory (every flying coin counts toward seven
// achievements, so a write per call would stall play); the file is written
// when the game flushes at a safe moment: every profile save, between frames
// in the window now and then, at game end and when the game is torn down.
class LocalGameServices : public GameServices {
  public:
    explicit LocalGameServices(Game& g)
        : game_(g), store_(g.save_path(achievements_file)),
          settings_(ServiceSettings::load(g.data_ini("services.ini"))) {}
    // Writes what is still unsaved at teardown; changes since the last flush would otherwise be
    // lost.
    ~LocalGameServices() override { flush(); }

    bool available() const override { return false; }
    bool signed_in() const override { return false; }

    void sign_in() override {
        log("sign_in").field("result", "not available");
        end();
        // The failure is queued, not returned, so a caller learns of it only through
        // take_replies().
        replies_.push_back(ServiceReply{1002, false, "", -1});
    }
    void show_achievements() override {
        log("show_achievements").field("result", "not available");
        end();
    }
    void show_leaderboards() override {
        log("show_leaderboards").field("result", "not available");
        end();
    }

    // A value that is not finite is dropped before it reaches the log; others are held to 0..100.
    // With 40 stored, posting 30 is logged but leaves 40, and posting 150 stores 100.
    void post_progress(int n, double percent) override {
        if (!finite(percent)) return;
        percent = std::clamp(percent, 0.0, 100.0);
        log("progress").field("id", double(n)).field("percent", percent);
        end();
        // Progress never goes back, as on the real service.
        double old = progress(n);
        if (percent > old) store_.write_real("progress", std::to_string(n), percent);
    }

    // Adds to a running count kept in its own "steps" section, apart from the percentages in
    // "progress". Zero and negative amounts are ignored, so the count cannot be lowered: 5 steps
    // plus 2 gives 7, and plus -2 leaves 7.
    void increment(int n, double by) override {
        if (!finite(by) || by <= 0) return;
        log("increment").field("id", double(n)).field("by", by);
        end();
        store_.write_real("steps", std::to_string(n), steps(n) + by);
    }

    void post_score(int board, double value) override {
        if (!finite(value)) return;
        log("score").field("board", double(board)).field("score", value);
        end();
        // best_score() gives 0 for a board with no entry, so the key test is needed to let a first
        // score of 0 or -5 be stored. After that only a higher value replaces it, though lower
        // ones are still logged.
        if (!store_.key_exists("leaderboard", std::to_string(board)) || value > best_score(board))
            store_.write_real("leaderboard", std::to_string(board), value);
    }

    std::vector<ServiceReply> take_replies() override {
        std::vector<ServiceReply> out;
        // Swapping with an empty list hands over the waiting replies and clears them in one step,
        // so each is delivered once.
        out.swap(replies_);
        return out;
    }

    void flush() override {
        // Skips the disk when nothing has changed, which makes frequent calls cheap.
        if (store_.dirty()) store_.save();
    }
    bool unsaved() const override { return store_.dirty(); }

    double progress(int n) const override {
        return clean(store_.read_real("progress", std::to_string(n), 0), 100);
    }
    double steps(int n) const override {
        return clean(store_.read_real("steps", std::to_string(n), 0), 1e15);
    }
    double best_score(int board) const override {
        double v = store_.read_real("leaderboard", std::to_string(board), 0);
        // Negative scores are kept, unlike in progress() and steps(), where they read as 0.
        return finite(v) ? v : 0;
    }

  private:
    // A tampered store gives 0 for what makes no sense, never a strange count.
    static double clean(double v, double cap) { return finite(v) && v > 0 ? std::min(v, cap) : 0; }

    // Starts a fresh entry in the shared json_ and returns it so the caller can chain its own
    // fields. end() must follow before the next log(), because that call discards whatever json_
    // holds.
    eng::Json& log(const char* call) {
        json_ = eng::Json();
        json_.begin_object().field("service", "achievements").field("call", call);
        return json_;
    }
    void end() {
        json_.end_object();
        append_log(game_.achievement_log, json_.str());
    }

    Game& game_;
    eng::IniFile store_;
    ServiceSettings settings_;
    std::vector<ServiceReply> replies_;
    eng::Json json_;
};

// ---------------------------------------------------------------- analytics

// Keeps events in a bounded queue and sends them nowhere.
class LocalAnalytics : public Analytics {
  public:
    explicit LocalAnalytics(Game& g)
        : game_(g), settings_(ServiceSettings::load(g.data_ini("services.ini"))) {}

    void setup() override {
        // The client is configured exactly as the real one would be; the keys
        // only go to the client, never to a log.
        static const char* currencies[] = {
            "Items",         "Coins",      "Herouses",         "Engagement",
            "Actscompleted", "Skillsused", "Upgradesselected", "Tutorial"};
        static const char* types[] = {"Citems", "CCoins",  "CHeroes",   "CEngagement",
                                      "CActs",  "CSkills", "CUpgrades", "CTutorial"};
        eng::Json j;
        j.begin_object().field("service", "analytics").field("call", "setup");
        j.field("info_log", true).field("verbose_log", true).field("build", settings_.build);
        j.key("currencies").begin_array();
        for (auto* c : currencies) j.value(c);
        j.end_array().key("item_types").begin_array();
        for (auto* t : types) j.value(t);
        j.end_array();
        // Records only whether both keys are set; one without the other gives false.
        j.field("keys_present", !settings_.game_key.empty() && !settings_.secret_key.empty());
        j.end_object();
        append_log(game_.analytics_log, j.str());
        started_ = true;
    }
    bool started() const override { return started_; }

    void resource(const std::string& flow, const std::string& currency, double amount,
                  const std::string& type, const std::string& item) override {
        AnalyticsEvent e;
        e.kind = "resource";
        e.flow = flow;
        e.currency = currency;
        // An amount that is not finite becomes 0, and the event is still queued and logged.
        e.amount = finite(amount) ? amount : 0;
        e.type = type;
        e.item = item;
        eng::Json j;
        j.begin_object().field("service", "analytics").field("event", "resource");
        j.field("flow", flow).field("currency", currency).field("amount", e.amount);
        j.field("type", type).field("item", item).end_object();
        push(std::move(e), j);
    }

    void progression(const std::string& status, const std::string& a, const std::string& b,
                     const std::string& c) override {
        AnalyticsEvent e;
        e.kind = "progression";
        e.flow = status;
        e.names = {a, b, c};
        eng::Json j;
        j.begin_object().field("service", "analytics").field("event", "progression");
        j.field("status", status).key("names").begin_array().value(a).value(b).value(c);
        j.end_array().end_object();
        push(std::move(e), j);
    }

    const std::deque<AnalyticsEvent>& queue() const override { return queue_; }

  private:
    // Takes the event for the queue and its JSON form for the log. The two have separate limits:
    // the queue drops its oldest events one at a time, the log its older half.
    void push(AnalyticsEvent e, const eng::Json& j) {
        queue_.push_back(std::move(e));
        while (queue_.size() > analytics_queue_limit) queue_.pop_front();
        append_log(game_.analytics_log, j.str());
    }

    Game& game_;
    ServiceSettings settings_;
    std::deque<AnalyticsEvent> queue_;
    bool started_ = false;
};

} // namespace

ServiceSettings ServiceSettings::load(const eng::IniFile& ini) {
    ServiceSettings s;
    s.game_key = ini.read_string("analytics", "game_key", "");
    s.secret_key = ini.read_string("analytics", "secret_key", "");
    s.build = ini.read_string("analytics", "build", s.build);
    // The ini keys are themselves the achievement numbers. Only whole numbers from 0 to 999 are
    // accepted, so "12" is read while "1.5", "-1", "1000" and plain words are skipped. The range
    // is tested before the conversion to int, so the value is sure to fit.
    for (const auto& k : ini.keys("achievements")) {
        double n = 0;
        if (eng::parse_real(k, n) && n >= 0 && n < 1000 && n == std::floor(n))
            s.achievement_ids[int(n)] = ini.read_string("achievements", k, "");
    }
    for (const auto& k : ini.keys("leaderboards")) {
        double n = 0;
        if (eng::parse_real(k, n) && n >= 0 && n < 1000 && n == std::floor(n))
            s.leaderboard_ids[int(n)] = ini.read_string("leaderboards", k, "");
    }
    return s;
}

std::unique_ptr<GameServices> make_local_game_services(Game& g) {
    return std::make_unique<LocalGameServices>(g);
}
std::unique_ptr<Analytics> make_local_analytics(Game& g) {
    return std::make_unique<LocalAnalytics>(g);
}

void achievement_unlock(Game& g, int id) {
    g.services().unlock(id);
}
void achievement_progress(Game& g, int id, double percent) {
    g.services().post_progress(id, percent);
}
void achievement_increment(Game& g, int id, double by) {
    g.services().increment(id, by);
}
void leaderboard_post(Game& g, int board, double score) {
    g.services().post_score(board, score);
}

void analytics_resource(Game& g, const std::string& flow, const std::string& currency,
                        double amount, const std::string& type, const std::string& item) {
    g.analytics().resource(flow, currency, amount, type, item);
}
void analytics_progression(Game& g, const std::string& status, const std::string& a,
                           const std::string& b, const std::string& c) {
    g.analytics().progression(status, a, b, c);
}
// This overload takes the last name as a number and turns it into text, since the event holds
// names only.
void analytics_progression(Game& g, const std::string& status, const std::string& a,
                           const std::string& b, double level) {
    g.analytics().progression(status, a, b, eng::format_real(level));
}

// Maps a room to its item name; a room not listed gives an empty string, which callers must
// expect.
std::string engagement_item(const std::string& room) {
    if (room == "rm_logo") return "Logo";
    if (room == "rm_cinematic") return "Cinematic";
    if (room == "rm_heroes") return "Herochoose";
    if (room == "rm_levels") return "Levelchoose";
    if (room == "rm_play") return "Gameplay";
    return "";
}

void remember_services_asked(Game& g) {
    // Once the choice is set, later calls return here and do not write the file again.
    if (g.gs.loged > 0.5) return;
    g.gs.loged = 1;
    eng::IniFile perm(g.save_path("permanent.ini"));
    perm.write_real("data", "gplay", 1);
    perm.save();
}
