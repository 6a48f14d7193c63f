#pragma once
// The Game state: the one record through which every screen and entity of
// the game talks. Fields carry the names the whole game uses. Defaults are the
// start-up values; the profile load and the run reset set the rest.
#include <map>
#include <string>

#include "state/value_array.h"

// Maps from text keys to numbers (pools, the kill record).
using KvMap = std::map<std::string, double>;

// An entity reference: the entity's id, or -1 for none.
constexpr double noone = -1;

struct GameState {
    // ---- Settings (permanent.ini)
    double lang = 1;
    double master = 1;
    double opinion = 1;
    double showmsj = 1;
    double loged = 0;
    double gamespeed = 1; // the level and the map run 1, 1.5 or 2 times as fast
    double mutedfrom = 0; // the volume the last mute silenced, for unmuting on a later screen

    // ---- Profile (save.ini)
    double coins = 0;
    ValueArray<double, 44> buy; // by hero card number
    ValueArray<std::string, 3> hero;
    ValueArray<double, 4> ring; // 1 life, 2 armor, 3 mana
    ValueArray<double, 7> item; // 1 potions, 2 shields, 3 mana jars, 4 keys, 5 swords, 6 axes
    double tutorial = 1;
    double can15 = 0;
    double cinema = 0;

    // ---- Run progress (save.ini, creatkill.ini)
    double world = 0;
    double ng = 0;
    ValueArray<double, 225> levelcomplete; // by level index
    ValueArray<double, 225> levelreward;
    ValueArray<double, 33> lvbonus; // by bonus slot 1..32
    ValueArray<double, 33> lvboss;  // by boss slot 1..32
    double maxlife = 30, maxshield = 15, maxmana = 15;
    double maxmaxlife = 120, maxmaxshield = 90, maxmaxmana = 90;
    double lifeadd = 10, shieldadd = 5, manaadd = 5;
    double critical = 15;
    double critinc = 0;
    double lifeinc = 0, shieldinc = 0, manainc = 0;
    double skilldec = 0;
    double maxsword = 0, maxaxe = 0, maxpotion = 0, maxcshield = 0;
    double attempt = 0;
    double creatkill = 0;
    KvMap creatmap;
    double lastupgrade = 0;
    // The run's seed: the run generator starts from it at the run reset, so
    // the same seed with the same choices plays the same run. A whole number
    // of at most 0..max_run_seed; 0 only in a profile saved before seeds.
    double seed = 0;
    double runtime = 0;    // seconds played in the run, for the run history
    double startcoins = 0; // coins when the run began: the history counts those earned
    // The daily run: 1 while the run plays the seed of the day `dailydate`
    // (yyyymmdd, the local date the daily was started on), else 0 and 0.
    double daily = 0;
    double dailydate = 0;

    // ---- Level setup
    double level = 1;
    double bossp = 0;
    double bonus = 0;
    double biggame = 0;
    double cleft = 1;
    double epow = 1;
    double numblv = 0;
    double objlevel = noone;
    ValueArray<double, 50> clicked;
    double cardsleft = 20;
    double bads = 0, items = 0, puse = 0;
    KvMap badsmap, itemsmap, pusemap;
    double nextcard = 0;
    ValueArray<double, 4> lastcard;

    // ---- Level play
    double life = 30, shield = 0, mana = 0;
    double superlife = 0, supershield = 0, supermana = 0;
    double cardscore = 0;
    double gamestarted = 0;
    double firstcard = 0;
    double canclick = 0;
    double dorep = 1;
    double repart = 0;
    double boss = 1;
    double bossdie = 1;
    double burny = 0;
    double cardsx = 0;
    double movecards = 0;
    double convo = 0;
    double creatdie = 0;
    std::string effect;
    double effectdmg = 0;
    double effectcount = 0;
    double effectsub = 0;
    double objconf = noone;
    double skill = 0;
    double manaskillreq = 0;
    double heros = 0;
    double itempage = 0;
    double lifeevent = 0, shieldevent = 0, manaevent = 0;
    double critevent = 0;
    double swordevent = 0, axeevent = 0, potionevent = 0;
    double goshop = 0;

    // ---- Screen flow flags
    double load = 1;
    double pause = 0;
    double retry = 0, suicide = 0, resuicide = 0, restart = 0;
    double options = 0;
    double msj = 0;
    ValueArray<double, 6> worldvisited;
    double info = 36;
    std::string textinfo;
    std::string iname;
    double skillsinfo = 0;
    std::string effectcaptype;
    double effectcap = 0;
    double effectcapchance = 0;
    // The number the shown card carried when its sheet was opened (its
    // remaining health, its upgraded damage ...); -1 when it has none to show.
    double infovalue = -1;
    std::string roomgo = "rm_play";
    double infoc = 1;
    double xmove = 0;
    double herpos = 1;
    double canmov = 0;
    double selection = -1; // hero screen: no pending selection
    double upclick = 0;
    double mssj = 0;
    ValueArray<double, 5> rare;
    double chestprice = 15;
    double hour = 0, minutes = 0, day = 0;
    std::string PlayerName = "Anon";
    double PlayerID = -1;
    // Ad units in use (set from the service settings by the ads) and the
    // interstitial's loading flag.
    std::string bannerId, interId, rewarded_id;
    double interCargando = 0;

    GameState();

    // Calls f(name, field) for every field, in the order above. f receives a
    // double&, std::string&, a ValueArray or a KvMap.
    template <class F> void visit(F&& f);
};

#include "state/game_state_fields.inc"
