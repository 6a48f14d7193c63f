#pragma once
// What the records screen shows, worked out from the run history, the
// daily file and the local achievements, without drawing anything.
#include <optional>
#include <string>
#include <vector>

#include "state/daily_run.h"
#include "state/run_history.h"

class Game;

// The better of two runs: more levels won, then further (cycle, act), then
// more kills; a tie keeps the earlier.
bool better_run(const RunRecord& a, const RunRecord& b);

struct HeroBest {
    std::string hero; // picture name
    int runs = 0;
    std::optional<RunRecord> best;
};

struct RecordTotals {
    int runs = 0;
    double kills = 0, coins = 0, seconds = 0;
};

struct AchievementLine {
    int number = 0;
    std::string en, es;
    double goal = 0;     // steps to unlock (0: unlocked at once)
    double steps = 0;    // steps taken
    double fraction = 0; // 0..1
    bool unlocked = false;
};

struct RecordsView {
    std::vector<HeroBest> heroes; // the six, in the hero row's order
    RecordTotals totals;
    std::vector<RunRecord> last; // newest first, at most last_runs_listed
    std::vector<RunRecord> plot; // oldest first, at most last_runs_plotted
    std::optional<DailyResult> today, best_daily;
    int today_date = 0;
    bool daily_under_way = false; // today's daily is the run in progress
    std::vector<AchievementLine> achievements;
    int unlocked = 0;
};

inline constexpr std::size_t last_runs_listed = 6;
inline constexpr std::size_t last_runs_plotted = 20;

RecordsView records_view(Game& g);
// "1h 05m", "12m 30s", "45s"
std::string time_played_text(double seconds);
