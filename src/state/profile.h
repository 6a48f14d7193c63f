#pragma once
// The profile files of the save area and the start-up load.
//
//   permanent.ini  settings; survives a data erase
//   save.ini       profile and run progress
//   creatkill.ini  the run's kill record
//   atributes.ini  read-only hero data (data folder)
//
// Every read is defensive: a missing, empty, truncated or tampered file gives
// the first-start value of whatever cannot be used, never a crash, a hang or
// an unbounded allocation. Every save writes the three profile files as one
// unit: a crash or power loss leaves either the old profile or the new one.
#include <cstdint>
#include <string>
#include <vector>

class Game;

inline constexpr int max_level_index = 224; // level flags 1..224 are kept
inline constexpr int max_level_slot = 32;   // bonus and boss slots 1..32 are kept
// Most kill records a run keeps. A run has 224 levels of at most 250 cards,
// so no honest profile comes near it; a larger `creatkill` or `cuant` in a
// file is cut to it.
inline constexpr int max_kill_records = 60000;
// Card number recorded for a kill whose record is missing.
inline constexpr int missing_kill_card = 45;

// The six heroes: card number and picture name.
struct HeroKind {
    int card;
    const char* picture;
};
inline constexpr HeroKind hero_kinds[] = {{36, "spr_warrior"}, {38, "spr_assasin"},
                                          {39, "spr_ranger"},  {40, "spr_wizard"},
                                          {42, "spr_heavy"},   {43, "spr_master"}};
bool is_hero_picture(const std::string& name);

// The whole start-up load, run by the start screen (also after a data erase).
void startup_load(Game& g);
// Finishes or discards a save that a crash interrupted; the start-up load
// does it first. Safe to call at any time.
void recover_profile(Game& g);

// Writes permanent.ini, save.ini and creatkill.ini (when `creatkill` > 0);
// on the map screen it also shows the "Saving Game" indicator.
void scr_savegame(Game& g);
// Writes the settings alone (language, volume, help messages, game speed,
// sign-in and rating answers) to permanent.ini, atomically: the options
// screen keeps every change at once.
void save_settings(Game& g);
// A file of the save area written together with the profile.
struct ProfileUnitFile {
    std::string name; // only "rewards.ini" joins the profile's unit
    std::string text;
};
// scr_savegame that also writes `also` in the same unit: after a crash either
// every file is old or every file is new. A confirmed chest reward saves its
// count in rewards.ini this way, so the record never disagrees with the
// profile that holds the reward.
void scr_savegame(Game& g, const std::vector<ProfileUnitFile>& also);

// Reads the current hero's (`hero` entry 0) attributes from atributes.ini.
// with_base also sets the base maxima `maxlife`, `maxshield`, `maxmana` (first
// start, new run, hero change); the critical chance only with with_critical.
void load_hero_attributes(Game& g, bool with_base, bool with_critical);

// The largest run seed (the Game state keeps it as a whole number exactly).
inline constexpr std::uint64_t max_run_seed = 9007199254740991ull; // 2^53 - 1
// A seed as a player types it: digits only, 0..max_run_seed.
bool parse_run_seed(const std::string& text, std::uint64_t& seed);
// Gives the new run its seed, the one asked for (`next_run_seed`, taken) or
// a new one drawn, and starts the run generator from it. At a first start
// under the driver's fixed seed (--seed N) the first run's seed is N.
void begin_run_seed(Game& g, bool first_start = false);

// Writes only the run's seed and the run generator's position into
// save.ini (when a profile exists), for draws made after the last save.
void save_run_generator(Game& g);

// The run reset: clears every run field, level flags 1..224 and slots 1..32,
// re-reads the hero's attributes, gives the run its seed (begin_run_seed),
// deletes the run's files, saves the profile
// when the hero died or a restart was confirmed, and sets `life` 50.
void run_reset(Game& g);

// Files the game deletes: at a new run, and at a data erase (permanent.ini survives).
const std::vector<std::string>& new_run_files();
const std::vector<std::string>& data_erase_files();
void delete_new_run_files(Game& g);
void delete_all_data(Game& g);
