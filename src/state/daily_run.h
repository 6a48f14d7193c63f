#pragma once
// The daily run: one run a day with the same seed for every player.
//
// The seed of a day comes from its local date alone, written as the whole
// number yyyymmdd (23 December 2026 is 20261223):
//
//   z = yyyymmdd + 0x9E3779B97F4A7C15                       (64-bit, wrapping)
//   z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9
//   z = (z ^ (z >> 27)) * 0x94D049BB133111EB
//   z =  z ^ (z >> 31)
//   seed = 1 + z % 999999999                                 (nine digits at most)
//
// (one step of the well-known splitmix64 mixer), so every game, on any
// machine, gives the same seed for the same date. The daily of a day can be
// started once: the day is marked as played in daily.ini of the save folder
// when it starts, and that attempt is the day's scored one. A daily run keeps
// the date it was started on (`dailydate`): played past midnight it still
// scores for that day, and the new day's daily opens once it is over.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Game;
struct RunRecord;

// The local date as yyyymmdd (the driver's --date replaces it).
int today(Game& g);
bool valid_daily_date(int yyyymmdd);
// "2026-12-23" and back; the text must be a real date from 2000 to 9999.
std::string daily_date_text(int yyyymmdd);
bool parse_daily_date(const std::string& text, int& yyyymmdd);
std::uint64_t daily_seed(int yyyymmdd);

// What daily.ini keeps of one day.
struct DailyResult {
    int date = 0;          // yyyymmdd
    bool finished = false; // the run has ended (else it is under way, or was given up)
    std::string hero;      // picture name
    int cycle = 0, act = 0;
    int level = 0; // levels won
    int kills = 0;
    double coins = 0;
};

// Days kept in daily.ini (older ones are dropped when a day is added).
inline constexpr std::size_t max_daily_days = 400;

// The day's entry, when it has been played.
std::optional<DailyResult> daily_result(Game& g, int yyyymmdd);
// Every day kept, newest first.
std::vector<DailyResult> daily_results(Game& g);
// The best finished day (most levels won, then kills, then the newest).
std::optional<DailyResult> best_daily(Game& g);

// Turns the fresh run (on the hero screen) into today's daily: its seed,
// the daily mark, the day marked as played. False when today's daily has
// been played already (or the mark cannot be written); a daily of today
// still under way is simply kept.
bool start_daily_run(Game& g);
// Gives the fresh run the typed seed (not a daily).
void start_seeded_run(Game& g, std::uint64_t seed);
// Writes the result of a daily run that ends (once, by the run end).
bool record_daily_result(Game& g, const RunRecord& r, int yyyymmdd);
