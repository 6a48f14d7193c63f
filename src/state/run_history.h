#pragma once
// The run history: every finished run, one line each, in history.txt of the
// save folder. The file is rewritten whole through a temporary file and a
// rename (a crash leaves the old history or the new one), keeps the last
// max_history_runs runs, and is read so that a damaged, cut or huge file gives
// the runs it can still read, never a crash or an unbounded allocation.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Game;

inline constexpr std::size_t max_history_runs = 1000;
// Most bytes of the history file read: far above 1,000 honest lines.
inline constexpr std::size_t max_history_bytes = 1u << 20;

struct RunRecord {
    std::string date;       // local date and time the run ended, "2026-12-23 17:53"
    std::uint64_t seed = 0; // the run's seed
    bool daily = false;     // a daily run
    std::string hero;       // the hero's picture name ("spr_warrior")
    int cycle = 0;          // 0 on the first climb, 1..3 after each new game plus
    int act = 0;            // 0..3
    int level = 0;          // levels won in the run
    std::string cause;      // "death" or "restart"
    double coins = 0;       // coins earned in the run
    int kills = 0;
    double seconds = 0; // time played in the run

    bool operator==(const RunRecord&) const = default;
};

// One line of the file, and back; false when the line is not a whole record.
std::string run_record_line(const RunRecord& r);
bool parse_run_record(const std::string& line, RunRecord& r);

// The runs of the history, oldest first.
std::vector<RunRecord> read_run_history(Game& g);
// Adds a run at the end, dropping the oldest beyond max_history_runs. False
// when the file could not be written (the old history stays).
bool append_run_history(Game& g, const RunRecord& r);

// Brings the run's time played (`runtime`) up to the present frame.
void update_run_time(Game& g);
// The record of the run now ending, from the Game state.
RunRecord ending_run(Game& g, const std::string& cause);
// Whether the run has been played: a level won or a creature killed.
bool run_played(Game& g);
// The run now ending (the hero died, or a restart was confirmed: `retry` 1)
// goes into the history, and a daily run's result into the day's entry,
// once: it marks the run recorded (`Game::run_recorded`) for the run reset.
// A run given up before its first level or kill is not recorded.
void record_run_end(Game& g);
