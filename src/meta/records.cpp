/*
 * Gathers what the records screen shows into one view: totals, each hero's best run, the latest
 * runs, the daily results and the achievements. The run history is read once and walked once for
 * totals and bests, then its tail supplies the list and the plot.
 */
#include "meta/records.h"

#include <algorithm>
#include <cmath>

#include "engine/ini.h"
#include "game/game.h"
#include "services/services.h"
#include "state/profile.h"

// Compares level, then cycle, act and kills, each deciding just when those before it are equal. A
// full tie returns false, so the earlier run stays the best.
bool better_run(const RunRecord& a, const RunRecord& b) {
    if (a.level != b.level) return a.level > b.level;
    if (a.cycle != b.cycle) return a.cycle > b.cycle;
    if (a.act != b.act) return a.act > b.act;
    return a.kills > b.kills;
}

RecordsView records_view(Game& g) {
    RecordsView v;
    std::vector<RunRecord> runs = read_run_history(g);
    // Every hero gets a row before the runs are read, so one never played shows 0 runs and no
    // best.
    for (const HeroKind& h : hero_kinds) v.heroes.push_back({h.picture, 0, std::nullopt});
    for (const RunRecord& r : runs) {
        v.totals.runs += 1;
        v.totals.kills += r.kills;
        v.totals.coins += r.coins;
        v.totals.seconds += r.seconds;
        for (HeroBest& h : v.heroes)
            if (h.hero == r.hero) {
                h.runs += 1;
                if (!h.best || better_run(r, *h.best)) h.best = r;
            }
    }
    // Walks back from the end, so the last run in the history is listed first.
    for (std::size_t i = runs.size(); i > 0 && v.last.size() < last_runs_listed; --i)
        v.last.push_back(runs[i - 1]);
    // Compared before subtracting, as an unsigned difference would wrap on a short history.
    std::size_t from = runs.size() > last_runs_plotted ? runs.size() - last_runs_plotted : 0;
    v.plot.assign(runs.begin() + std::ptrdiff_t(from), runs.end());

    v.today_date = today(g);
    v.today = daily_result(g, v.today_date);
    v.best_daily = best_daily(g);
    v.daily_under_way = g.gs.daily > 0.5 && int(g.gs.dailydate) == v.today_date;

    const eng::IniFile& list = g.data_ini("achievements.ini");
    GameServices& s = g.services();
    for (const std::string& sec : list.section_names()) {
        double n = 0;
        // Keeps just the sections named by a whole number from 0 to 1000.
        if (!eng::parse_real(sec, n) || n < 0 || n > 1000 || n != std::floor(n)) continue;
        AchievementLine a;
        a.number = int(n);
        a.en = list.read_string(sec, "en", "");
        a.es = list.read_string(sec, "es", a.en);
        a.goal = std::max(0.0, list.read_real(sec, "goal", 0));
        a.steps = s.steps(a.number);
        double pct = s.progress(a.number);
        // Either source can unlock it. Without a goal the percentage alone decides; with one, 3
        // steps of 10 fill 0.3 of the bar.
        a.unlocked = pct >= 100 || (a.goal > 0 && a.steps >= a.goal);
        a.fraction = a.unlocked   ? 1
                     : a.goal > 0 ? std::clamp(a.steps / a.goal, 0.0, 1.0)
                                  : std::clamp(pct / 100, 0.0, 1.0);
        v.unlocked += a.unlocked;
        v.achievements.push_back(a);
    }
    std::sort(
        v.achievements.begin(), v.achievements.end(),
        [](const AchievementLine& a, const AchievementLine& b) { return a.number < b.number; });
    return v;
}

std::string time_played_text(double seconds) {
    // Shows the two largest units: 3725 seconds give "1h 02m", 125 give "2m 05s". The clamp keeps
    // the cast in range.
    long long t = (long long)std::floor(std::clamp(seconds, 0.0, 1e12));
    long long h = t / 3600, m = t / 60 % 60, s = t % 60;
    char buf[48];
    if (h > 0)
        std::snprintf(buf, sizeof buf, "%lldh %02lldm", h, m);
    else if (m > 0)
        std::snprintf(buf, sizeof buf, "%lldm %02llds", m, s);
    else
        std::snprintf(buf, sizeof buf, "%llds", s);
    return buf;
}
