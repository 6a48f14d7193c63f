/*
 * Keeps one record per calendar day in daily.ini, in a section named by the eight-digit date, and
 * starts the run that belongs to today. start_daily_run saves an unfinished mark before the run
 * begins, so the day is used up even if the run is abandoned; record_daily_result later fills in
 * the first finished outcome. Reading a day clamps or replaces damaged values, and both writers
 * trim the file to the newest max_daily_days days. The file is opened afresh for each read or
 * write, so no results are cached between calls.
 */
#include "state/daily_run.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/ini.h"
#include "game/game.h"
#include "state/profile.h"
#include "state/run_history.h"

namespace {

const char* const daily_file = "daily.ini";

bool leap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// m must be 1 to 12, as it indexes the table; valid_daily_date tests the month before it calls
// this.
int days_in(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : days[m - 1];
}

double read_in(const eng::IniFile& f, const std::string& sec, const char* key, double hi) {
    // A missing value reads as 0. Non-finite values are dropped first, since clamp would let NaN
    // through, and the limits keep the callers' casts to int in range: 2e9 kills still fit.
    double v = f.read_real(sec, key, 0);
    if (!std::isfinite(v)) return 0;
    return std::floor(std::clamp(v, 0.0, hi));
}

DailyResult read_day(const eng::IniFile& f, const std::string& sec, int date) {
    DailyResult r;
    r.date = date;
    r.finished = read_in(f, sec, "done", 1) > 0.5;
    std::string hero = f.read_string(sec, "hero", "");
    r.hero = is_hero_picture(hero) ? hero : "spr_warrior";
    r.cycle = int(read_in(f, sec, "cycle", 3));
    r.act = int(read_in(f, sec, "act", 3));
    r.level = int(read_in(f, sec, "level", 1e6));
    r.kills = int(read_in(f, sec, "kills", 2e9));
    r.coins = read_in(f, sec, "coins", 1e15);
    return r;
}

// The day sections that name real dates, as dates.
std::vector<int> kept_days(const eng::IniFile& f) {
    std::vector<int> days;
    for (const std::string& sec : f.section_names()) {
        int d = 0;
        // The length and digit tests come first, so stoi gets at most 99999999 and can neither
        // throw nor overflow. A name like 20240230 passes them but is refused as a date.
        if (sec.size() == 8 && sec.find_first_not_of("0123456789") == std::string::npos &&
            valid_daily_date(d = std::stoi(sec)))
            days.push_back(d);
    }
    // Newest first, so that daily_results and trim can take the head of the list.
    std::sort(days.begin(), days.end(), std::greater<int>());
    return days;
}

// Drops the oldest days beyond the limit, and anything that is not a day.
void trim(eng::IniFile& f) {
    std::vector<int> days = kept_days(f);
    for (const std::string& sec : f.section_names()) {
        bool keep = false;
        for (std::size_t i = 0; i < days.size() && i < max_daily_days; ++i)
            keep = keep || sec == std::to_string(days[i]);
        if (!keep) f.section_delete(sec);
    }
}

bool better(const DailyResult& a, const DailyResult& b) {
    if (a.level != b.level) return a.level > b.level;
    if (a.kills != b.kills) return a.kills > b.kills;
    // The last tie-break settles equal results from different days in favour of the later one.
    return a.date > b.date;
}

} // namespace

int today(Game& g) {
    int d = 0;
    // A valid date option replaces the clock; a malformed one falls back to the local date.
    if (!g.options().date.empty() && parse_daily_date(g.options().date, d)) return d;
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

bool valid_daily_date(int d) {
    int y = d / 10000, m = d / 100 % 100, day = d % 100;
    return y >= 2000 && y <= 9999 && m >= 1 && m <= 12 && day >= 1 && day <= days_in(y, m);
}

std::string daily_date_text(int d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d / 10000 % 10000, d / 100 % 100, d % 100);
    return buf;
}

bool parse_daily_date(const std::string& t, int& out) {
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (t[i] < '0' || t[i] > '9') return false;
    int d = std::stoi(t.substr(0, 4)) * 10000 + std::stoi(t.substr(5, 2)) * 100 +
            std::stoi(t.substr(8, 2));
    if (!valid_daily_date(d)) return false;
    // Written only on success, so a refused text leaves the caller's value alone.
    out = d;
    return true;
}

std::uint64_t daily_seed(int yyyymmdd) {
    // The mixing spreads neighbouring dates such as 20240101 and 20240102 over the seed range;
    // unsigned arithmetic wraps by definition. The final step gives 1 to 999999999, never 0.
    std::uint64_t z = std::uint64_t(std::int64_t(yyyymmdd)) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z = z ^ (z >> 31);
    return 1 + z % 999999999ull;
}

std::optional<DailyResult> daily_result(Game& g, int d) {
    if (!valid_daily_date(d)) return std::nullopt;
    eng::IniFile f(g.save_path(daily_file));
    std::string sec = std::to_string(d);
    if (!f.section_exists(sec)) return std::nullopt;
    return read_day(f, sec, d);
}

std::vector<DailyResult> daily_results(Game& g) {
    eng::IniFile f(g.save_path(daily_file));
    std::vector<DailyResult> out;
    std::vector<int> days = kept_days(f);
    for (std::size_t i = 0; i < days.size() && i < max_daily_days; ++i)
        out.push_back(read_day(f, std::to_string(days[i]), days[i]));
    return out;
}

std::optional<DailyResult> best_daily(Game& g) {
    std::optional<DailyResult> best;
    for (const DailyResult& r : daily_results(g))
        if (r.finished && (!best || better(r, *best))) best = r;
    return best;
}

void start_seeded_run(Game& g, std::uint64_t seed) {
    GameState& s = g.gs;
    // The fresh run is started again from the seed, exactly as a new run
    // given that seed: its unplayed map goes with the old seed. Never a
    // history entry: nothing of it was played.
    double retry = s.retry;
    // Held at 0 just while run_reset works, and restored before the save.
    s.retry = 0;
    if (s.life <= 0) s.life = 50;
    g.next_run_seed = std::min(seed, max_run_seed);
    run_reset(g);
    s.retry = retry;
    scr_savegame(g);
}

bool start_daily_run(Game& g) {
    GameState& s = g.gs;
    int d = today(g);
    if (s.daily > 0.5 && int(s.dailydate) == d) return true; // today's, under way: go on with it
    // The unfinished mark counts as well, since a section for the date is enough to give a result.
    if (daily_result(g, d)) return false;                    // one scored attempt a day
    const std::string path = g.save_path(daily_file);
    if (!eng::regular_or_missing(path)) return false;
    eng::IniFile f(path);
    std::string sec = std::to_string(d);
    f.write_real(sec, "done", 0);
    f.write_string(sec, "hero", is_hero_picture(s.hero[0]) ? s.hero[0] : "spr_warrior");
    trim(f);
    if (!f.save()) return false; // an attempt that cannot be marked is not started
    start_seeded_run(g, daily_seed(d));
    s.daily = 1;
    s.dailydate = d;
    // start_seeded_run has already saved, but before daily and dailydate were set, so the save is
    // repeated with them.
    scr_savegame(g);
    return true;
}

bool record_daily_result(Game& g, const RunRecord& r, int d) {
    if (!valid_daily_date(d)) return false;
    const std::string path = g.save_path(daily_file);
    if (!eng::regular_or_missing(path)) return false;
    eng::IniFile f(path);
    std::string sec = std::to_string(d);
    // The 1 is read_in's upper limit, not a default: a section without done reads as unfinished
    // and can still be filled in.
    if (f.section_exists(sec) && read_in(f, sec, "done", 1) > 0.5) {
        // A day keeps its first finished attempt.
        return true;
    }
    f.write_real(sec, "done", 1);
    f.write_string(sec, "hero", r.hero);
    f.write_real(sec, "cycle", r.cycle);
    f.write_real(sec, "act", r.act);
    f.write_real(sec, "level", r.level);
    f.write_real(sec, "kills", r.kills);
    f.write_real(sec, "coins", r.coins);
    trim(f);
    return f.save();
}
