/*
 * Turns the ending run's Game state into a record and keeps the records as lines of text. At a
 * run's end, record_run_end checks that the run was played, builds the record, appends it, and
 * passes a daily run on to the daily results. Appending reads the surviving records, adds the new
 * one and rewrites the whole file, so lines that don't parse disappear at the next append.
 */
#include "state/run_history.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <sstream>

#include "engine/ini.h"
#include "game/game.h"
#include "state/daily_run.h"
#include "state/profile.h"

namespace {

const char* const history_file = "history.txt";
// Has no '|', so it parses as one field instead of eleven and is skipped on reading like any
// damaged line.
const char* const header = "# deckwood run history 1";

// Fields are separated by '|'; text fields never hold it or a line break.
std::string clean(const std::string& t) {
    // The cut to 40 bytes comes before the filtering, so the result can be shorter but never
    // exceeds the 40 that parse_run_record accepts.
    std::string out;
    for (char c : t.substr(0, 40))
        if (c != '|' && c != '\n' && c != '\r') out += c;
    return out;
}

bool whole(const std::string& t, double lo, double hi, double& v) {
    return eng::parse_real(t, v) && std::isfinite(v) && v >= lo && v <= hi && v == std::floor(v);
}

} // namespace

std::string run_record_line(const RunRecord& r) {
    std::ostringstream o;
    // Coins and seconds are cast because a stream prints a large double in exponent form:
    // 1234567.0 would come out as 1.23457e+06.
    o << clean(r.date) << '|' << r.seed << '|' << (r.daily ? 1 : 0) << '|' << clean(r.hero) << '|'
      << r.cycle << '|' << r.act << '|' << r.level << '|' << clean(r.cause) << '|'
      << (long long)r.coins << '|' << r.kills << '|' << (long long)r.seconds;
    return o.str();
}

bool parse_run_record(const std::string& line, RunRecord& r) {
    std::vector<std::string> f;
    std::string cur;
    for (char c : line) {
        if (c == '|') {
            f.push_back(cur);
            cur.clear();
        } else if (c != '\r') {
            cur += c;
        }
    }
    f.push_back(cur);
    if (f.size() != 11) return false;
    RunRecord out;
    double v[8];
    // nums[i] is a field's position in the line, and hi[i] and v[i] belong to the same entry: i =
    // 5 reads field 8, the coins, up to 1e15.
    const int nums[] = {1, 2, 4, 5, 6, 8, 9, 10};
    const double hi[] = {double(max_run_seed), 1, 3, 3, 1e6, 1e15, 1e9, 1e12};
    for (int i = 0; i < 8; ++i)
        if (!whole(f[std::size_t(nums[i])], 0, hi[i], v[i])) return false;
    if (f[0].empty() || f[0].size() > 40 || !is_hero_picture(f[3]) || f[7].size() > 40)
        return false;
    out.date = f[0];
    out.seed = std::uint64_t(v[0]);
    out.daily = v[1] > 0.5;
    out.hero = f[3];
    out.cycle = int(v[2]);
    out.act = int(v[3]);
    out.level = int(v[4]);
    out.cause = f[7];
    out.coins = v[5];
    out.kills = int(std::min(v[6], 2e9));
    out.seconds = v[7];
    // Assigned only after every check, so a rejected line leaves the caller's record untouched.
    r = out;
    return true;
}

std::vector<RunRecord> read_run_history(Game& g) {
    std::vector<RunRecord> runs;
    std::string text = eng::read_file(g.save_path(history_file), max_history_bytes);
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        // A last line without its line break was cut short: it is left out.
        if (end == std::string::npos) break;
        RunRecord r;
        if (parse_run_record(text.substr(at, end - at), r)) runs.push_back(r);
        at = end + 1;
    }
    if (runs.size() > max_history_runs)
        runs.erase(runs.begin(), runs.end() - std::ptrdiff_t(max_history_runs));
    return runs;
}

bool append_run_history(Game& g, const RunRecord& r) {
    std::vector<RunRecord> runs = read_run_history(g);
    runs.push_back(r);
    if (runs.size() > max_history_runs)
        runs.erase(runs.begin(), runs.end() - std::ptrdiff_t(max_history_runs));
    std::string text = std::string(header) + "\n";
    for (const RunRecord& x : runs) text += run_record_line(x) + "\n";
    std::string path = g.save_path(history_file);
    if (!eng::regular_or_missing(path)) return false;
    return eng::write_file_atomic(path, text);
}

void update_run_time(Game& g) {
    long long now = g.frame_number();
    // A restarted game counts its frames again from nought.
    if (now < g.run_time_mark) g.run_time_mark = now;
    // Sixty frames count as one second: a mark of 600 and a present frame of 720 add 2. A second
    // call in the same frame adds nothing, as the mark has moved up.
    g.gs.runtime = std::min(g.gs.runtime + double(now - g.run_time_mark) / 60.0, 1e12);
    g.run_time_mark = now;
}

RunRecord ending_run(Game& g, const std::string& cause) {
    update_run_time(g);
    const GameState& s = g.gs;
    RunRecord r;
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
    r.date = buf;
    r.seed = std::uint64_t(std::clamp(s.seed, 0.0, double(max_run_seed)));
    r.daily = s.daily > 0.5;
    // parse_run_record refuses an unknown hero picture, so without this fallback the written line
    // would be lost on reading.
    r.hero = is_hero_picture(s.hero[0]) ? s.hero[0] : "spr_warrior";
    r.cycle = int(std::clamp(s.ng, 0.0, 3.0));
    r.act = int(std::clamp(s.world, 0.0, 3.0));
    int won = 0;
    for (int i = 1; i <= max_level_index; ++i)
        if (s.levelcomplete[i] > 0.5) ++won;
    r.level = won;
    r.cause = cause;
    // Coins above the starting purse: 120 after starting with 50 gives 70, and ending below the
    // start gives 0.
    r.coins = std::floor(std::clamp(s.coins - s.startcoins, 0.0, 1e15));
    r.kills = int(std::clamp(s.creatkill, 0.0, 2e9));
    r.seconds = std::floor(std::clamp(s.runtime, 0.0, 1e12));
    return r;
}

bool run_played(Game& g) {
    const GameState& s = g.gs;
    bool played = s.creatkill > 0;
    for (int i = 1; i <= max_level_index && !played; ++i) played = s.levelcomplete[i] > 0.5;
    return played;
}

void record_run_end(Game& g) {
    if (g.run_recorded) return;
    // Set before the played check, so an unplayed run is also settled and later calls return at
    // once.
    g.run_recorded = true;
    if (!run_played(g)) return;
    RunRecord r = ending_run(g, g.gs.retry > 0.5 ? "restart" : "death");
    append_run_history(g, r);
    if (r.daily) record_daily_result(g, r, int(g.gs.dailydate));
}
