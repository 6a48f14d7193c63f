// The run bot: plays whole runs headless through the real game and prints
// how far they get, per hero and per act, so that the game's difficulty is
// measured rather than guessed. A measuring tool, not a test.
//
//   deckwood-runbot [--runs N] [--seed S] [--threads T] [--random] [--acts A]
//
// Each run is a fresh game of its own (its own save folder and seed), so runs
// play side by side, one thread per core, and the same seed always gives the
// same figures. On the level the bot taps the hero's neighbours by a
// heuristic (or at random with --random). The map is walked as its nodes
// set a level up (every level of an act in order, each boss after its half,
// the bonus levels left out). Of the rewards screen the bot takes the
// level-up choice (the heuristic leans on health, then shield and weapons;
// the random bot picks any allowed one); the chests, the shop and the events
// are not driven yet.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/script_runner.h"
#include "cards/deck.h"
#include "level/obj_card.h"
#include "level/obj_player.h"
#include "map/map_rules.h"
#include "rewards/obj_levelup.h"
#include "screens/obj_checkmsj.h"
#include "screens/obj_golev.h"
#include "skills/card_skills.h"
#include "skills/obj_skills.h"
#include "state/profile.h"

namespace {

const char* const heroes[] = {"spr_warrior", "spr_assasin", "spr_ranger",
                              "spr_wizard",  "spr_heavy",   "spr_master"};
constexpr int hero_count = 6, act_count = 4, levels_per_act = 16;

struct Options {
    int runs = 600;
    std::uint64_t seed = 1;
    int threads = 0;
    bool random = false;
    int acts = act_count;
};

// What one run came to.
struct RunResult {
    int hero = 0;
    int acts_cleared = 0;
    int end_level = -1; // level index where the run ended, -1 when it cleared every act
    int end_step = -1;  // the level's place in the run (0 = first level played)
    std::string cause;  // what the hero last stepped on before dying
    double coins = 0, kills = 0;
    bool hung = false;
};

// ---- The board, as a player sees it.

obj_player* hero_of(Game& g) {
    return g.first<obj_player>();
}

bool boss_dying(Game& g) {
    for (obj_card* c : g.all<obj_card>())
        if (c->die > 0.5 && c->effect == "boss") return true;
    return false;
}

bool accepts_tap(Game& g) {
    const GameState& s = g.gs;
    obj_player* h = hero_of(g);
    return g.screen() == "rm_play" && h && h->die < 0.5 && s.life > 0 && s.canclick == 1 &&
           s.gamestarted == 1 && s.burny == 0 && !boss_dying(g) && h->mov == -1 && h->x == h->xgo &&
           h->y == h->ygo && h->x == h->xgoact && h->y == h->ygoact;
}

bool close_help_message(ScriptRunner& r) {
    for (obj_checkmsj* b : r.game().all<obj_checkmsj>())
        if (b->active) {
            r.tap(b->x, b->y);
            return true;
        }
    return false;
}

bool is_foe(const obj_card& c) {
    return c.effect == "creature" || c.effect == "mimic" || c.effect == "boss";
}

// How much the heuristic wants to step onto card c now.
double worth(const GameState& s, const obj_card& c) {
    // Poison bites past the shield on every step still to come.
    const double poison = s.effect == "poison" ? s.effectdmg * std::max(1.0, s.effectcount) : 0;
    const double guard = s.life + s.shield - poison;
    const double v = c.caption;
    const std::string& e = c.effect;
    if (e == "heal") return s.life < s.maxlife ? 60 + (s.maxlife - s.life) + poison : 5;
    // Each blow at a boss costs about twice what it takes off: strike it
    // only with health to spare, and gather weapons and potions first.
    if (e == "boss") return guard > 2 * v + 4 ? 30 - v / 10 : guard > v ? -20 : -150;
    if (e == "sword" || e == "axe") return 45;
    if (e == "shield") return 40;
    if (e == "coin" || e == "bonus" || e == "mana") return 25;
    if (is_foe(c)) return v < guard ? 20 - v : -100 - v;
    if (e == "none") return v < guard ? -v : -200;
    if (e == "poison" || e == "campfire" || e == "bomb") return -30;
    if (e == "tree") return -300;
    return 0;
}

// Arms an affordable skill and spends it on the strongest marked foe when a
// foe next to the hero is too strong to fight; true when it tapped anything.
bool use_skill(ScriptRunner& r, const std::vector<obj_card*>& next) {
    Game& g = r.game();
    GameState& s = g.gs;
    if (s.skill != 0) return false;
    bool threatened = false;
    for (obj_card* c : next)
        threatened = threatened || (is_foe(*c) && c->caption >= s.life + s.shield);
    if (!threatened || s.heros > 0.5) return false;
    obj_skills* best = nullptr;
    for (obj_skills* b : g.all<obj_skills>())
        if (b->y == skill_bar_y && b->manareq <= s.mana && b->usable() &&
            (!best || b->manareq > best->manareq))
            best = b;
    if (!best) return false;
    r.tap(best->x, best->y);
    if (s.skill == 0) return true;
    obj_card* target = nullptr;
    for (obj_card* c : g.all<obj_card>())
        if (c->die < 0.5 && skill_marked(*c) && (!target || c->caption > target->caption))
            target = c;
    if (target) {
        r.tap(target->x, target->y);
    }
    if (s.skill != 0) r.tap(best->x, best->y); // nothing to spend it on: cancel
    return true;
}

// The map's setup of one level: the per-visit resets and a node's choice.
void enter_level(Game& g, int world, int step) {
    GameState& s = g.gs;
    s.tutorial = 35;
    s.suicide = s.resuicide = s.goshop = s.bonus = s.bossp = s.numblv = s.retry = 0;
    s.bossdie = 1;
    s.dorep = 1;
    s.cardscore = 0;
    s.gamestarted = 0;
    s.boss = 1;
    s.effect.clear();
    s.effectdmg = s.effectcount = 0;
    s.firstcard = s.burny = s.cardsx = s.movecards = s.convo = s.creatdie = 0;
    for (int i = 1; i <= 3; ++i) s.lastcard[i] = 1;
    s.lifeevent = s.shieldevent = s.manaevent = s.critevent = 0;
    s.swordevent = s.axeevent = s.potionevent = 0;
    s.world = world;
    const GameMode& m = game_mode(double(g.random().irandom_range(0, 4)));
    s.biggame = m.biggame;
    s.cleft = m.cleft;
    s.epow = m.epow;
    // Steps 0..6 the first half, 7 its boss, 8..14 the second half, 15 its boss.
    if (step == 7 || step == 15) {
        const double placen = step == 7 ? 9 : 18;
        s.bossp = special_slot(s, placen);
        s.level = boss_level_index(s, placen);
    } else {
        s.level = level_index(s, step < 7 ? step + 1 : step);
    }
    s.nextcard = double(g.random().irandom_range(0, 12));
    cards_deck(g);
    scr_deckmaker(g);
    g.goto_screen_now("rm_play");
}

// Plays the level entered last; true when the hero came out alive.
bool play_level(ScriptRunner& r, eng::Random& rnd, const Options& o, RunResult& res,
                std::string& last) {
    Game& g = r.game();
    GameState& s = g.gs;
    const int limit = 40000; // frames; a level that runs this long has hung
    bool skill_tried = false;
    for (int frames = 0; frames < limit;) {
        if (g.screen() != "rm_play") return s.life > 0;
        obj_player* h = hero_of(g);
        if (h && h->die > 0.5) return s.life > 0;
        if (close_help_message(r)) {
            frames += 2;
            continue;
        }
        if (!accepts_tap(g)) {
            r.frames(1);
            ++frames;
            continue;
        }
        std::vector<obj_card*> next;
        for (obj_card* c : g.all<obj_card>())
            if (c->die < 0.5 && std::hypot(c->x - h->x, c->y - h->y) <= 258) next.push_back(c);
        if (next.empty()) break;
        obj_card* pick = nullptr;
        if (o.random) {
            pick = next[std::size_t(rnd.irandom_range(0, (long long)next.size() - 1))];
        } else {
            // One try of a skill between two steps: a skill that marks
            // nothing, or leaves the foe standing, must not hold the bot.
            if (!skill_tried && use_skill(r, next)) {
                skill_tried = true;
                r.frames(1);
                frames += 5;
                continue;
            }
            double best = -1e18;
            for (obj_card* c : next) {
                // A little noise breaks ties the same way for the same seed.
                const double w = worth(s, *c) + rnd.random(1.0);
                if (w > best) best = w, pick = c;
            }
            // Walled in by trees: a player would reach for a carried axe.
            if (pick->effect == "tree") s.item[6] = std::max(s.item[6], 1.0);
        }
        skill_tried = false;
        last = pick->effect.empty() ? "plain" : pick->effect;
        r.tap(pick->x, pick->y);
        r.frames(1);
        frames += 3;
    }
    res.hung = true;
    return false;
}

// The rewards screen's level-up choice, as its buttons take it.
void take_level_up(Game& g, eng::Random& rnd, const Options& o) {
    GameState& s = g.gs;
    s.upclick = 0;
    // Health first; a repeat is refused, so the bot alternates it with the
    // sword, then the shield and the axe once those are capped.
    static const int plan[] = {1, 4, 2, 5, 3};
    if (o.random) {
        const int start = int(rnd.irandom_range(0, 4));
        for (int k = 0; k < 5; ++k)
            if (levelup_choose(g, plan[(start + k) % 5])) return;
        return;
    }
    for (int c : plan)
        if (levelup_choose(g, c)) return;
}

RunResult play_run(int index, const Options& o) {
    RunResult res;
    res.hero = index % hero_count;
    const std::uint64_t seed = o.seed * 1000003 + std::uint64_t(index);
    auto dir = std::filesystem::temp_directory_path() /
               ("balance-runbot-" + std::to_string(::getpid()) + "-" + std::to_string(index));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    {
        ScriptRunner::Options ro;
        ro.game.save_dir = dir.string();
        ro.game.seed = seed;
        ScriptRunner r(ro);
        r.frames(1);
        Game& g = r.game();
        GameState& s = g.gs;
        s.hero[0] = heroes[res.hero];
        s.hero[1] = "";
        load_hero_attributes(g, true, true);
        eng::Random rnd;
        rnd.seed(seed * 7919 + 1);
        const double kills0 = s.creatkill;
        int step_no = 0;
        for (int world = 0; world < o.acts && res.end_level < 0; ++world) {
            for (int step = 0; step < levels_per_act; ++step, ++step_no) {
                while (obj_golev* cover = g.first<obj_golev>()) cover->destroy();
                enter_level(g, world, step);
                std::string last = "?";
                if (!play_level(r, rnd, o, res, last)) {
                    res.end_level = int(s.level);
                    res.end_step = step_no;
                    res.cause = res.hung ? "hung" : s.effect.empty() ? last : s.effect + " status";
                    break;
                }
                take_level_up(g, rnd, o);
            }
            if (res.end_level < 0) res.acts_cleared = world + 1;
        }
        res.coins = s.coins;
        res.kills = s.creatkill - kills0;
    }
    std::filesystem::remove_all(dir, ec);
    return res;
}

void report(const Options& o, const std::vector<RunResult>& all) {
    std::printf("Deckwood run bot: %d runs, seed %llu, %s moves, %d acts of cycle 0\n\n",
                int(all.size()), (unsigned long long)o.seed, o.random ? "random" : "heuristic",
                o.acts);
    std::printf("%-12s %5s", "hero", "runs");
    for (int a = 1; a <= o.acts; ++a) std::printf("  act%d%%", a);
    std::printf("  coins  kills  hung\n");
    for (int h = -1; h < hero_count; ++h) {
        int n = 0, hung = 0;
        std::vector<int> cleared(act_count + 1, 0);
        double coins = 0, kills = 0;
        for (const RunResult& r : all) {
            if (h >= 0 && r.hero != h) continue;
            ++n;
            for (int a = 1; a <= r.acts_cleared; ++a) ++cleared[a];
            coins += r.coins;
            kills += r.kills;
            hung += r.hung;
        }
        if (n == 0) continue;
        std::printf("%-12s %5d", h < 0 ? "all" : heroes[h] + 4, n);
        for (int a = 1; a <= o.acts; ++a) std::printf(" %6.1f", 100.0 * cleared[a] / n);
        std::printf(" %6.1f %6.1f %5d\n", coins / n, kills / n, hung);
    }

    std::map<std::string, int> causes;
    for (const RunResult& r : all)
        if (r.end_level >= 0) ++causes[r.cause];
    std::printf(
        "\nCauses of death (the card stepped on last, or the status wearing the hero down):\n");
    for (auto& [c, k] : causes) std::printf("  %-10s %5d\n", c.c_str(), k);

    // Where runs end: deaths at each level of the run, against the runs that reached it.
    const int steps = o.acts * levels_per_act;
    std::vector<int> reached(steps, 0), died(steps, 0), index(steps, 0);
    for (const RunResult& r : all) {
        const int last = r.end_step < 0 ? steps - 1 : r.end_step;
        for (int i = 0; i <= last && i < steps; ++i) ++reached[i];
        if (r.end_step >= 0) ++died[r.end_step], index[r.end_step] = r.end_level;
    }
    std::vector<double> rate(steps, 0);
    for (int i = 0; i < steps; ++i) rate[i] = reached[i] ? double(died[i]) / reached[i] : 0;
    std::printf("\nWhere runs end (level of the run: index, reached, died, death rate):\n");
    for (int i = 0; i < steps; ++i) {
        const int world = i / levels_per_act, step = i % levels_per_act;
        const int idx = step == 7    ? 7 + 14 * world
                        : step == 15 ? 14 + 14 * world
                        : step < 7   ? step + 1 + 14 * world
                                     : step + 14 * world;
        const bool boss = step == 7 || step == 15;
        const int bar = int(std::lround(rate[i] * 50));
        std::printf("  act%d %-5s %3d %5d %5d %5.1f%% %s", world + 1, boss ? "boss" : "", idx,
                    reached[i], died[i], 100 * rate[i], std::string(bar, '#').c_str());
        double around = 0;
        int k = 0;
        for (int j : {i - 1, i + 1})
            if (j >= 0 && j < steps && reached[j] >= 10) around += rate[j], ++k;
        if (k && reached[i] >= 10 && rate[i] > 2 * (around / k) && died[i] >= 5)
            std::printf("  <- outlier (over twice its neighbours)");
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> long long {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                std::exit(2);
            }
            return std::atoll(argv[++i]);
        };
        if (a == "--runs")
            o.runs = int(std::max(1LL, value()));
        else if (a == "--seed")
            o.seed = std::uint64_t(value());
        else if (a == "--threads")
            o.threads = int(std::max(1LL, value()));
        else if (a == "--acts")
            o.acts = int(std::clamp(value(), 1LL, 4LL));
        else if (a == "--random")
            o.random = true;
        else {
            std::fprintf(stderr,
                         "usage: deckwood-runbot [--runs N] [--seed S] [--threads T] [--random] "
                         "[--acts A]\n");
            return 2;
        }
    }
    if (o.threads <= 0) o.threads = int(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<RunResult> results(std::size_t(o.runs));
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < o.threads; ++t)
        pool.emplace_back([&] {
            for (int i; (i = next++) < o.runs;) results[std::size_t(i)] = play_run(i, o);
        });
    for (auto& t : pool) t.join();
    report(o, results);
    return 0;
}
