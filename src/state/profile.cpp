#include "state/profile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "engine/ini.h"
#include "game/game.h"
#include "game/rounding.h"
#include "services/services.h"
#include "state/daily_run.h"
#include "state/obj_save.h"
#include "state/run_history.h"

namespace {

const char* const permanent_file = "permanent.ini";
const char* const save_file = "save.ini";
const char* const kill_file = "creatkill.ini";
// A save in progress: lists the files whose new text waits beside them as
// "<file>.new". Once it exists the save is committed; start-up finishes it.
const char* const commit_file = "profile.commit";
// The reward record, which a confirmed chest reward writes with the profile.
const char* const reward_file = "rewards.ini";

std::string key(int i) {
    return std::to_string(i);
}

// ---- defensive reads

// The largest amount kept: coins, items and maxima stay whole numbers below
// it and are written as plain digits.
constexpr double most = 1e15;

// A number the game can use. Text that is not a finite number gives the
// default; a number out of range is held to the nearest end of the range, so
// a value the game itself reached (a fortune of coins, a finished tutorial)
// is never thrown away.
double read_in(const eng::IniFile& f, const char* sec, const char* k, double def, double lo,
               double hi) {
    return std::clamp(f.read_real(sec, k, def), lo, hi);
}
// A whole number (acts, cycles, steps, choices): the nearest whole one in range.
double read_whole(const eng::IniFile& f, const char* sec, const char* k, double def, double lo,
                  double hi) {
    return std::clamp(round_nearest(read_in(f, sec, k, def, lo, hi)), lo, hi);
}
// An amount that cannot be negative: coins, items, upgrade levels, percents.
double read_amount(const eng::IniFile& f, const char* sec, const char* k, double def) {
    return read_in(f, sec, k, def, 0, most);
}
// A card number of the kill record, or -1 when it names no card: such a
// record is padded like a missing one.
double read_card_number(const eng::IniFile& f, const char* sec, const char* k) {
    double v = f.read_real(sec, k, -1);
    return v >= 0 && v <= 1e6 && v == std::floor(v) ? v : -1;
}
// A count of kill records: cut to 0..max_kill_records and rounded down.
double read_count(const eng::IniFile& f, const char* sec, const char* k) {
    double v = f.read_real(sec, k, 0);
    if (!std::isfinite(v) || v < 0) return 0;
    return std::floor(std::min<double>(v, max_kill_records));
}
// A flag as stored (true above 0.5); text gives the default.
double read_flag(const eng::IniFile& f, const std::string& sec, const std::string& k) {
    double v = f.read_real(sec, k, 0);
    return std::isfinite(v) ? v : 0;
}

// ---- numbers kept as they are

// A number of the Game state kept in a profile file under (section, key),
// with what a read accepts: anything else gives the default.
struct SavedNumber {
    enum Accept { range, whole, count };
    const char* sec;
    const char* key;
    double GameState::*field; // when null: entry `item` of `item`
    int item;
    Accept accept;
    double def, lo, hi;
};

constexpr double big = most;

constexpr SavedNumber in(const char* sec, const char* k, double GameState::*f, double def,
                         double lo, double hi) {
    return {sec, k, f, 0, SavedNumber::range, def, lo, hi};
}
constexpr SavedNumber whole(const char* sec, const char* k, double GameState::*f, double def,
                            double lo, double hi) {
    return {sec, k, f, 0, SavedNumber::whole, def, lo, hi};
}
constexpr SavedNumber amount(const char* sec, const char* k, double GameState::*f) {
    return {sec, k, f, 0, SavedNumber::range, 0, 0, most};
}
constexpr SavedNumber item(const char* k, int i) {
    return {"items", k, nullptr, i, SavedNumber::range, 0, 0, most};
}

// permanent.ini
const SavedNumber settings[] = {
    whole("data", "gplay", &GameState::loged, 0, 0, 1),
    in("config", "master", &GameState::master, 1, 0, 1),
    whole("other", "lang", &GameState::lang, 1, 0, 1),
    whole("other", "opinion", &GameState::opinion, 1, 0, 2),
    whole("other", "hmessages", &GameState::showmsj, 1, 0, 1),
    in("config", "gamespeed", &GameState::gamespeed, 1, 1, 2),
    in("config", "mutedfrom", &GameState::mutedfrom, 0, 0, 1),
};
// save.ini: the raised maxima, upgrades and carried items.
const SavedNumber maxima_and_items[] = {
    in("max", "maxlife", &GameState::maxlife, 30, 1, big),
    in("max", "maxmana", &GameState::maxmana, 15, 0, big),
    in("max", "maxshield", &GameState::maxshield, 15, 0, big),
    amount("max", "maxsword", &GameState::maxsword),
    amount("max", "maxpotion", &GameState::maxpotion),
    amount("max", "maxcshield", &GameState::maxcshield),
    amount("max", "maxaxe", &GameState::maxaxe),
    in("max", "skilldec", &GameState::skilldec, 0, 0, 100),
    amount("max", "lifeinc", &GameState::lifeinc),
    amount("max", "manainc", &GameState::manainc),
    amount("max", "shieldinc", &GameState::shieldinc),
    amount("max", "critinc", &GameState::critinc),
    item("potion", 1),
    item("shield", 2),
    item("mana", 3),
    item("keys", 4),
    item("swords", 5),
    item("axes", 6),
};
// save.ini: the run's counters (after the rings).
const SavedNumber run_counters[] = {
    {"other", "creatkill", &GameState::creatkill, 0, SavedNumber::count, 0, 0, 0},
    whole("other", "NG", &GameState::ng, 0, 0, 3),
    amount("other", "attempt", &GameState::attempt),
    whole("other", "can15", &GameState::can15, 0, 0, 1),
    whole("other", "cinema", &GameState::cinema, 0, 0, 2),
    whole("other", "lupg", &GameState::lastupgrade, 0, 0, 5),
};

double& field(GameState& s, const SavedNumber& n) {
    return n.field ? s.*n.field : s.item[n.item];
}

template <std::size_t N>
void read_numbers(GameState& s, const eng::IniFile& f, const SavedNumber (&table)[N]) {
    for (const SavedNumber& n : table) {
        switch (n.accept) {
        case SavedNumber::range:
            field(s, n) = read_in(f, n.sec, n.key, n.def, n.lo, n.hi);
            break;
        case SavedNumber::whole:
            field(s, n) = read_whole(f, n.sec, n.key, n.def, n.lo, n.hi);
            break;
        case SavedNumber::count:
            field(s, n) = read_count(f, n.sec, n.key);
            break;
        }
    }
}

template <std::size_t N>
void write_numbers(GameState& s, eng::IniFile& f, const SavedNumber (&table)[N]) {
    for (const SavedNumber& n : table) f.write_real(n.sec, n.key, field(s, n));
}

double desktop_lang(Game& g) {
    return g.device().language() == "es" ? 0 : 1;
}

void read_settings(Game& g, const eng::IniFile& p) {
    read_numbers(g.gs, p, settings);
    if (g.gs.opinion == 2) g.gs.opinion = 1; // "not now" lasts until the game closes
    // Settings written before the language was chosen (a sign-in on the start
    // screen writes the file early) follow the desktop, as a first start does.
    double lang = 0;
    if (!eng::parse_real(p.read_string("other", "lang", ""), lang)) g.gs.lang = desktop_lang(g);
}

void first_start_settings(Game& g) {
    GameState& s = g.gs;
    s.loged = 0;
    s.opinion = 1;
    s.master = 1;
    s.lang = desktop_lang(g);
    s.showmsj = 1;
}

void clear_level_flags(GameState& s) {
    for (int i = 1; i <= max_level_index; ++i) s.levelcomplete[i] = 0, s.levelreward[i] = 0;
    for (int i = 1; i <= max_level_slot; ++i) s.lvbonus[i] = 0, s.lvboss[i] = 0;
}

void read_rings(GameState& s, const eng::IniFile& f) {
    const std::string& h = s.hero[0];
    for (int i = 1; i <= 3; ++i)
        s.ring[i] = read_amount(f, h.c_str(), ("ring" + key(i)).c_str(), 0);
}

// The kill record: `cuant` entries, then padding up to `creatkill`.
void load_kill_record(Game& g) {
    GameState& s = g.gs;
    s.creatmap = KvMap();
    eng::IniFile k(g.save_path(kill_file));
    int cuant = int(read_count(k, "cuant", "cuant"));
    for (int i = 0; i < cuant; ++i) {
        // A record that is missing or is not a card number is padded below.
        double card = read_card_number(k, "creat", key(i).c_str());
        if (card >= 0) s.creatmap[key(i)] = card;
    }
    for (int i = 0; i < int(s.creatkill); ++i)
        if (!s.creatmap.count(key(i))) s.creatmap[key(i)] = missing_kill_card;
}

// The run's seed and the run generator's position. A damaged position starts
// the generator again from the run's seed; a profile saved before seeds
// existed gives its run a new seed.
void load_run_generator(Game& g, const eng::IniFile& f) {
    GameState& s = g.gs;
    if (!f.key_exists("run", "seed")) {
        std::optional<std::uint64_t> asked = g.next_run_seed; // kept for the next new run
        g.next_run_seed.reset();
        begin_run_seed(g);
        g.next_run_seed = asked;
        s.runtime = 0;
        s.startcoins = s.coins;
        return;
    }
    s.seed = read_whole(f, "run", "seed", 0, 0, double(max_run_seed));
    s.runtime = read_in(f, "run", "runtime", 0, 0, 1e12);
    s.startcoins = read_amount(f, "run", "startcoins", s.coins);
    if (!g.random().restore_state(f.read_string("run", "random", "")))
        g.random().seed(std::uint64_t(s.seed));
    // A daily mark counts only with a real date whose seed the run plays.
    s.daily = s.dailydate = 0;
    double date = read_whole(f, "run", "dailydate", 0, 0, 99991231);
    if (read_whole(f, "run", "daily", 0, 0, 1) > 0.5 && valid_daily_date(int(date)) &&
        double(daily_seed(int(date))) == s.seed) {
        s.daily = 1;
        s.dailydate = date;
    }
}

// ---- saving as one unit

struct PendingFile {
    std::string name;
    std::string text;
};

// The commit note names the files of one unit of change, one a line: a bare
// name is a profile file whose new text waits beside it as "<file>.new"; a
// line "delete <file>" is a file of the save area that the unit removes (the
// run's maps and records at a new run, everything but the settings at a data
// erase). Only the game's own file names are honoured, so a tampered note can
// never reach another file.
const char* const delete_line = "delete ";

// Writes each file's new text beside it, commits, then moves them into place
// and deletes the listed files. A crash before the commit leaves the old
// profile and every file (the .new files are discarded at the next start); a
// crash after it leaves the new one (the next start finishes the moves and
// the deletions). Only regular files are replaced: when a
// profile file is anything else (a folder, a pipe) nothing is written. A
// save that fails takes back the new texts it wrote; `why` says what failed.
bool commit_files(Game& g, const std::vector<PendingFile>& files, std::string& why,
                  const std::vector<std::string>& deletions = {}) {
    for (auto& f : files)
        for (const std::string& name : {f.name, f.name + ".new", std::string(commit_file)})
            if (!eng::regular_or_missing(g.save_path(name))) {
                why = name + " is not a regular file";
                return false;
            }
    std::vector<std::string> written;
    auto take_back = [&] {
        for (auto& p : written) eng::file_delete(p);
    };
    std::string list;
    for (auto& f : files) {
        std::string pending = g.save_path(f.name + ".new");
        if (!eng::write_file_atomic(pending, f.text)) {
            why = "cannot write " + f.name + ".new";
            take_back();
            return false;
        }
        written.push_back(pending);
        list += f.name + "\n";
    }
    for (auto& d : deletions) list += delete_line + d + "\n";
    if (!eng::write_file_atomic(g.save_path(commit_file), list)) {
        why = std::string("cannot write ") + commit_file;
        take_back();
        return false;
    }
    recover_profile(g);
    return true;
}

// A failed save is told once on standard error, until a save succeeds again.
void tell_save_result(Game& g, bool saved, const std::string& why) {
    if (saved) {
        g.profile_unsaved = false;
        return;
    }
    if (!g.profile_unsaved)
        std::cerr << "deckwood: the game could not be saved in " << g.save_dir() << ": " << why
                  << "\n";
    g.profile_unsaved = true;
}

} // namespace

bool is_hero_picture(const std::string& name) {
    for (auto& h : hero_kinds)
        if (name == h.picture) return true;
    return false;
}

void recover_profile(Game& g) {
    static const char* const files[] = {permanent_file, save_file, kill_file, reward_file};
    bool committed = eng::file_exists(g.save_path(commit_file));
    std::set<std::string> moves, deletions;
    if (committed) {
        std::string note = eng::read_file(g.save_path(commit_file), 4096);
        std::size_t at = 0;
        while (at < note.size()) {
            std::size_t end = note.find('\n', at);
            if (end == std::string::npos) break; // a line cut short is not part of the note
            std::string line = note.substr(at, end - at);
            at = end + 1;
            if (line.rfind(delete_line, 0) == 0) {
                std::string name = line.substr(std::string(delete_line).size());
                for (auto& f : data_erase_files())
                    if (name == f) deletions.insert(name);
            } else {
                moves.insert(line);
            }
        }
    }
    for (const char* f : files) {
        std::string pending = g.save_path(std::string(f) + ".new");
        if (!eng::file_exists(pending)) continue;
        if (committed && moves.count(f) && eng::regular_or_missing(g.save_path(f))) {
            // The rename replaces the old file in one step.
            std::string text = eng::read_file(pending);
            if (std::rename(pending.c_str(), g.save_path(f).c_str()) != 0)
                eng::write_file_atomic(g.save_path(f), text);
        } else {
            eng::file_delete(pending);
        }
    }
    for (auto& f : deletions)
        if (eng::regular_or_missing(g.save_path(f))) eng::file_delete(g.save_path(f));
    // Temporary files of writes cut short ("save.ini.new.tmp1234") are litter.
    std::error_code ec;
    std::vector<std::filesystem::path> litter;
    for (auto& e : std::filesystem::directory_iterator(g.save_dir(), ec)) {
        std::string n = e.path().filename().string();
        auto t = n.rfind(".tmp");
        if (t == std::string::npos || t + 4 >= n.size() ||
            n.find_first_not_of("0123456789", t + 4) != std::string::npos)
            continue;
        std::string base = n.substr(0, t);
        for (const char* f : files)
            if (base == f || base == std::string(f) + ".new") litter.push_back(e.path());
        if (base == commit_file) litter.push_back(e.path());
        // The game's other files are written whole by rename too; a kill can leave their
        // temporaries.
        static const char* const others[] = {"history.txt",   "world0.ini", "world1.ini",
                                             "world2.ini",    "world3.ini", "cardsview.ini",
                                             "cardsopen.ini", "helpms.ini", "achievements.ini"};
        for (const char* f : others)
            if (base == f) litter.push_back(e.path());
    }
    for (auto& p : litter) std::filesystem::remove(p, ec);
    if (committed) {
        // The moves and deletions must be on disk before the commit note goes away.
        int dir = ::open(g.save_dir().c_str(), O_RDONLY | O_DIRECTORY);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        eng::file_delete(g.save_path(commit_file));
    }
}

void load_hero_attributes(Game& g, bool with_base, bool with_critical) {
    GameState& s = g.gs;
    const eng::IniFile& a = g.data_ini("atributes.ini");
    const char* h = s.hero[0].c_str();
    if (with_base) {
        s.maxlife = read_in(a, h, "life", 30, 1, 1e6);
        s.maxshield = read_in(a, h, "shield", 15, 0, 1e6);
        s.maxmana = read_in(a, h, "mana", 15, 0, 1e6);
    }
    s.maxmaxlife = read_in(a, h, "maxlife", 120, 1, 1e6);
    s.maxmaxshield = read_in(a, h, "maxshield", 90, 0, 1e6);
    s.maxmaxmana = read_in(a, h, "maxmana", 90, 0, 1e6);
    s.lifeadd = read_in(a, h, "lifeadd", 10, 0, 1e6);
    s.shieldadd = read_in(a, h, "shieldadd", 5, 0, 1e6);
    s.manaadd = read_in(a, h, "manaadd", 5, 0, 1e6);
    if (with_critical) s.critical = read_in(a, h, "criticalchance", 15, 0, 100);
}

void startup_load(Game& g) {
    GameState& s = g.gs;
    // Chance follows the clock (the driver's fixed seed is kept for repeatable runs).
    if (!g.options().seed) g.random().seed_from_clock();

    // What every start begins with, whatever the profile holds.
    s.effect = "";
    s.itempage = 0;
    s.resuicide = 0;
    s.suicide = 0;
    s.supermana = s.superlife = s.supershield = 0;
    s.cardscore = 0;
    s.gamestarted = 0;
    s.biggame = 0;
    s.level = 1;
    s.heros = 0;
    s.skill = 0;
    s.mssj = 0;
    s.options = 0;
    s.herpos = 1;
    s.mana = 0;
    s.pause = 0;
    s.cardsleft = 20;
    s.restart = 0;
    s.retry = 0;
    s.bonus = 0;
    s.goshop = 0;
    s.lifeevent = s.shieldevent = s.manaevent = s.critevent = 0;
    s.worldvisited.fill(0);
    s.badsmap = KvMap();
    s.itemsmap = KvMap();
    s.pusemap = KvMap();
    s.roomgo = "rm_play";
    s.info = 36;
    s.textinfo = "";
    s.hero[1] = "";
    s.hero[2] = "";
    s.chestprice = 15;
    s.clicked.fill(0);
    s.load = 1;

    recover_profile(g);
    if (eng::file_exists(g.save_path(save_file))) {
        // A later start: the profile on disk is read back.
        eng::IniFile perm(g.save_path(permanent_file));
        read_settings(g, perm);

        eng::IniFile f(g.save_path(save_file));
        s.coins = read_amount(f, "data", "coins", 0);
        s.buy[36] = 1; // the warrior is always owned
        for (auto& h : hero_kinds)
            if (h.card != 36) s.buy[h.card] = read_whole(f, "data", h.picture, 0, 0, 1);
        s.world = read_whole(f, "data", "world", 0, 0, 3);
        std::string hero = f.read_string("data", "hero", "spr_warrior");
        s.hero[0] = is_hero_picture(hero) ? hero : "spr_warrior";
        s.tutorial = read_whole(f, "data", "tutorial", 1, 1, 35);
        for (int i = 1; i <= max_level_index; ++i) {
            s.levelcomplete[i] = read_flag(f, "levels", key(i));
            s.levelreward[i] = read_flag(f, "levelsr", key(i));
        }
        for (int i = 1; i <= max_level_slot; ++i) {
            s.lvbonus[i] = read_flag(f, "lvbonus", key(i));
            s.lvboss[i] = read_flag(f, "lvboss", key(i));
        }
        read_numbers(s, f, maxima_and_items);

        // Older profiles kept the rings in [items]; they now belong to the hero.
        bool migrated = false;
        for (const char* r : {"ring1", "ring2", "ring3"})
            if (f.key_exists("items", r)) {
                f.write_real(s.hero[0], r, read_amount(f, "items", r, 0));
                f.key_delete("items", r);
                migrated = true;
            }
        if (migrated) f.save();

        read_rings(s, f);
        read_numbers(s, f, run_counters);

        load_hero_attributes(g, false, true);
        load_kill_record(g);
        load_run_generator(g, f);
    } else {
        // A first start, or the first start after a data erase: a new profile.
        if (eng::file_exists(g.save_path(permanent_file)))
            read_settings(g, eng::IniFile(g.save_path(permanent_file)));
        else
            first_start_settings(g);
        s.coins = 0;
        s.buy.fill(0);
        s.buy[36] = 1;
        s.world = 0;
        s.hero[0] = "spr_warrior";
        s.tutorial = 1;
        clear_level_flags(s);
        load_hero_attributes(g, true, true);
        s.lastupgrade = 0;
        s.maxsword = s.maxaxe = s.maxpotion = s.maxcshield = 0;
        s.skilldec = s.lifeinc = s.shieldinc = s.manainc = s.critinc = 0;
        s.item.fill(0);
        s.item[1] = 3;
        s.ring.fill(0);
        s.creatkill = s.ng = s.attempt = s.can15 = s.cinema = 0;
        s.creatmap = KvMap();
        begin_run_seed(g, true); // the first run
        s.runtime = s.startcoins = 0;
    }
    // Life starts at 30, and the run's play time counts from this moment.
    s.life = 30;
    g.run_time_mark = g.frame_number();
    // Opening the game counts as one engagement in the analytics.
    analytics_resource(g, "source", "Engagement", 1, "CEngagement", "Logo");
}

void save_settings(Game& g) {
    // A profile save left half-done is finished first, so this file joins a whole generation.
    recover_profile(g);
    eng::IniFile perm(g.save_path(permanent_file));
    write_numbers(g.gs, perm, settings);
    perm.save();
}

namespace {

// The profile as a save writes it: the new texts of the three files, and of
// the files that join the profile's unit.
std::vector<PendingFile> profile_texts(Game& g, const std::vector<ProfileUnitFile>& also) {
    GameState& s = g.gs;
    std::vector<PendingFile> files;

    eng::IniFile perm(g.save_path(permanent_file));
    write_numbers(s, perm, settings);
    files.push_back({permanent_file, perm.text()});

    eng::IniFile f(g.save_path(save_file));
    f.write_real("data", "coins", s.coins);
    for (auto& h : hero_kinds)
        if (h.card != 36) f.write_real("data", h.picture, s.buy[h.card]);
    f.write_real("data", "world", s.world);
    f.write_string("data", "hero", s.hero[0]);
    f.write_real("data", "tutorial", s.tutorial);
    for (int i = 1; i <= max_level_index; ++i) {
        f.write_real("levels", key(i), s.levelcomplete[i]);
        f.write_real("levelsr", key(i), s.levelreward[i]);
    }
    for (int i = 1; i <= max_level_slot; ++i) {
        f.write_real("lvbonus", key(i), s.lvbonus[i]);
        f.write_real("lvboss", key(i), s.lvboss[i]);
    }
    write_numbers(s, f, maxima_and_items);
    for (int i = 1; i <= 3; ++i) f.write_real(s.hero[0], "ring" + key(i), s.ring[i]);
    write_numbers(s, f, run_counters);
    update_run_time(g);
    f.write_real("run", "seed", s.seed);
    f.write_real("run", "runtime", std::floor(s.runtime));
    f.write_real("run", "startcoins", s.startcoins);
    f.write_string("run", "random", g.random().state_text());
    f.write_real("run", "daily", s.daily > 0.5 ? 1 : 0);
    f.write_real("run", "dailydate", s.daily > 0.5 ? s.dailydate : 0);
    files.push_back({save_file, f.text()});

    if (s.creatkill > 0) {
        eng::IniFile k(g.save_path(kill_file));
        int n = int(std::min<double>(s.creatkill, max_kill_records));
        k.write_real("cuant", "cuant", n);
        for (int i = 0; i < n; ++i) {
            auto it = s.creatmap.find(key(i));
            k.write_real("creat", key(i), it == s.creatmap.end() ? missing_kill_card : it->second);
        }
        files.push_back({kill_file, k.text()});
    }
    for (auto& a : also)
        if (a.name == reward_file) files.push_back({a.name, a.text});
    return files;
}

// Saves the profile (with `also`) and removes `deletions`, all in one unit.
void save_profile(Game& g, const std::vector<ProfileUnitFile>& also,
                  const std::vector<std::string>& deletions) {
    // Finish any interrupted save first, so the files read here are whole.
    recover_profile(g);
    std::string why;
    const bool saved = commit_files(g, profile_texts(g, also), why, deletions);
    tell_save_result(g, saved, why);
    // Every profile save is also when the achievements reached so far are kept.
    g.services().flush();

    if (g.screen() == "rm_levels") g.create<obj_save>(848, 48).failed = !saved;
}

} // namespace

void scr_savegame(Game& g) {
    save_profile(g, {}, {});
}

void scr_savegame(Game& g, const std::vector<ProfileUnitFile>& also) {
    save_profile(g, also, {});
}
DW_CALLABLE(scr_savegame);

bool parse_run_seed(const std::string& text, std::uint64_t& seed) {
    if (text.empty() || text.size() > 16 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    std::uint64_t v = std::stoull(text);
    if (v > max_run_seed) return false;
    seed = v;
    return true;
}

void begin_run_seed(Game& g, bool first_start) {
    std::uint64_t seed = 0;
    if (g.next_run_seed) {
        seed = std::min(*g.next_run_seed, max_run_seed);
        g.next_run_seed.reset();
    } else if (first_start && g.options().seed && *g.options().seed <= max_run_seed) {
        // The driver's fixed seed is the first run's seed, so a scripted
        // first run draws as the generator was seeded.
        seed = *g.options().seed;
    } else {
        // Nine digits at most: short enough to read off and type in again.
        seed = std::uint64_t(g.random().irandom_range(1, 999999999));
    }
    g.gs.seed = double(seed);
    g.random().seed(seed);
    g.gs.daily = g.gs.dailydate = 0; // a daily run is made one after its seed is given
}

void save_run_generator(Game& g) {
    recover_profile(g); // never beside a save in progress
    const std::string path = g.save_path(save_file);
    if (!eng::file_exists(path) || !eng::regular_or_missing(path)) return;
    eng::IniFile f(path);
    f.write_real("run", "seed", g.gs.seed);
    f.write_string("run", "random", g.random().state_text());
    tell_save_result(g, f.save(), "cannot write " + std::string(save_file));
}

void run_reset(Game& g) {
    GameState& s = g.gs;
    // A run that ends by the hero's death or a confirmed restart goes into
    // the history; a run given up before its first level or kill does not.
    // The run-end screen has usually recorded it already.
    if ((s.life <= 0 || s.retry > 0.5) && !g.run_recorded) record_run_end(g);
    g.run_recorded = false;
    begin_run_seed(g);
    s.startcoins = s.coins;
    s.runtime = 0;
    g.run_time_mark = g.frame_number();
    if (s.tutorial < 35) s.tutorial = 1;
    s.world = 0;
    clear_level_flags(s);
    load_hero_attributes(g, true, false);
    s.attempt = s.creatkill = 0;
    s.maxsword = s.maxaxe = s.maxpotion = s.maxcshield = 0;
    s.skilldec = s.lifeinc = s.shieldinc = s.manainc = 0;
    s.ng = s.lastupgrade = s.critinc = 0;
    s.creatmap = KvMap();
    // The run's maps, rewards and kill record go in the same unit as the
    // cleared profile: a game killed half-way starts again either in the old
    // run, whole, or at the new one, never in a run whose maps are gone.
    if (s.life <= 0 || s.retry > 0.5)
        save_profile(g, {}, new_run_files());
    else
        delete_new_run_files(g); // nothing is saved: the profile on disk stays as it stands
    s.life = 50;
}
DW_CALLABLE(run_reset);

const std::vector<std::string>& new_run_files() {
    static const std::vector<std::string> files = {"world0.ini", "world1.ini",  "world2.ini",
                                                   "world3.ini", "rewards.ini", "creatkill.ini"};
    return files;
}

const std::vector<std::string>& data_erase_files() {
    static const std::vector<std::string> files = {"world0.ini",    "world1.ini",  "world2.ini",
                                                   "world3.ini",    "rewards.ini", "cardsopen.ini",
                                                   "cardsview.ini", "helpms.ini",  "save.ini",
                                                   "creatkill.ini", "history.txt"};
    return files;
}

namespace {

// Removes files as one unit (see the commit note); where the note cannot be
// written, they are removed one by one, the profile last.
void delete_as_unit(Game& g, const std::vector<std::string>& names) {
    recover_profile(g); // a half-finished save must not bring the profile back
    std::string why;
    if (commit_files(g, {}, why, names)) return;
    for (auto& f : names)
        if (f != save_file) eng::file_delete(g.save_path(f));
    eng::file_delete(g.save_path(save_file));
}

} // namespace

void delete_new_run_files(Game& g) {
    delete_as_unit(g, new_run_files());
}

void delete_all_data(Game& g) {
    delete_as_unit(g, data_erase_files());
}
