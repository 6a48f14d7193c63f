// The run bot: plays whole runs headless through the real game and prints
// how far they get, per hero, cycle and act, so that the game's difficulty is
// measured rather than guessed. A measuring tool, not a test.
//
//   deckwood-runbot [--runs N] [--seed S] [--threads T] [--random]
//                   [--acts A] [--cycles C] [--save-root DIR]
//
// Each run is a fresh game of its own (its own save folder and seed), so runs
// play side by side, one a thread, and the same seed always gives the same
// figures. From the map to the run-end screen every screen is played by taps
// through the real input path, as a player plays it:
// - the map: the bot taps a node it may enter (the heuristic prefers weaker
//   creatures and an event) and the panel's start button, and the next-act
//   button once the act's last boss is down;
// - the level: taps on the hero's neighbours by a heuristic (or at random
//   with --random), the skills, and the potions and shields it carries;
// - the rewards screen: a chest opened with the key a won level gives (a key
//   bought for a gold chest when the purse is full), the best of its four
//   cards picked and confirmed, then the level-up choice;
// - run events: the low-risk choice (the merchant's shop only with coins to
//   spend), then on to the level or the shop;
// - the merchant's shop: potions and shields while the purse holds more than
//   a continue's price, then back into the level;
// - the question after a death: the paid continue whenever it can be paid;
// - the closing story of an act: page by page.
// The hero screen is the one screen stood in for: a run starts with the
// hero's attributes loaded as choosing it loads them.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/script_runner.h"
#include "events/event_outcomes.h"
#include "events/obj_eventchoose.h"
#include "events/obj_eventplay.h"
#include "events/obj_events.h"
#include "level/obj_card.h"
#include "level/obj_player.h"
#include "map/map_rules.h"
#include "map/obj_clv.h"
#include "map/obj_globe.h"
#include "map/obj_levelchoose.h"
#include "map/obj_rungenerator.h"
#include "rewards/obj_levelup.h"
#include "rewards/obj_rchest.h"
#include "rewards/obj_regcard.h"
#include "rewards/reward_rules.h"
#include "rewards/rm_rewards.h"
#include "screens/obj_back.h"
#include "screens/obj_checkmsj.h"
#include "screens/obj_golev.h"
#include "screens/questions.h"
#include "skills/card_skills.h"
#include "skills/obj_skills.h"
#include "state/profile.h"

namespace {

const char* const heroes[] = {"spr_warrior", "spr_assasin", "spr_ranger",
                              "spr_wizard",  "spr_heavy",   "spr_master"};
constexpr int hero_count = 6, acts_per_cycle = 4, rows_per_act = 18;

struct Options {
    int runs = 600;
    std::uint64_t seed = 1;
    int threads = 4;
    bool random = false;
    int acts = acts_per_cycle; // acts of each cycle measured
    int cycles = 1;
    // Where the runs' save folders go: memory when the system has a memory
    // folder, since the game syncs every save to disk and a disk folder makes
    // a run about fifteen times slower.
    std::string save_root = std::filesystem::is_directory("/dev/shm")
                                ? std::string("/dev/shm")
                                : std::filesystem::temp_directory_path().string();
};

// A death on the way, continued or not.
struct Fall {
    int row = 0; // the run's map row: cycle × 72 + act × 18 + row on the act's map (0..17)
    bool ended = false;
    std::string cause;
};

// What one run came to.
struct RunResult {
    int hero = 0;
    int acts_cleared = 0;     // over all cycles
    std::vector<int> entered; // map row of every level played, retries included
    std::vector<Fall> falls;  // deaths, the last one ending the run unless it cleared
    double coins = 0, kills = 0;
    int continues = 0, chests = 0, events = 0, shop_buys = 0, potions = 0;
    bool hung = false;
};

// Map row (0..17) of a node: normal rows carry numbers 1..14 past the
// special rows 4, 9 and 13; special nodes carry their row.
int row_of(const obj_clv& n) {
    if (n.placen > 0) return int(n.placen) - 1;
    const int k = int(n.number);
    return k + (k > 3) + (k > 7) + (k > 10) - 1;
}
bool boss_row(int row) {
    return row == 8 || row == 17;
}
bool bonus_row(int row) {
    return row == 3 || row == 12;
}

class Bot {
  public:
    Bot(ScriptRunner& r, const Options& o, RunResult& res, std::uint64_t seed)
        : r_(r), g_(r.game()), s_(g_.gs), o_(o), res_(res) {
        rnd_.seed(seed * 7919 + 1);
    }
    void play();
    void debug_hang() const;

  private:
    ScriptRunner& r_;
    Game& g_;
    GameState& s_;
    const Options& o_;
    RunResult& res_;
    eng::Random rnd_; // the bot's own choices; the game's draws stay the game's
    long long frames_ = 0;
    int row_ = 0; // run row of the level entered last
    std::string last_ = "?";
    bool done_ = false;
    bool trace_ = std::getenv("DECKWOOD_BOT_TRACE") != nullptr;
    std::string last_screen_;

    static constexpr long long frame_limit = 1'000'000;

    void wait(int n = 1) {
        r_.frames(n);
        frames_ += n;
    }
    void tap(double x, double y) {
        r_.tap(x, y);
        frames_ += 2;
    }
    // Waits until `ready` holds, at most `limit` frames; true when it held.
    template <class F> bool wait_for(F ready, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (ready()) return true;
            wait();
        }
        return ready();
    }
    int total_acts() const { return (o_.cycles - 1) * acts_per_cycle + o_.acts; }
    int cycle_acts() const { return int(s_.world) + acts_per_cycle * int(s_.ng); }
    bool close_help();

    void on_map();
    void on_level();
    void on_rewards();
    void on_events();
    void on_shop();
    void on_question();

    // The level.
    obj_player* hero() { return g_.first<obj_player>(); }
    bool accepts_tap();
    double worth(const obj_card& c) const;
    bool use_skill(const std::vector<obj_card*>& next);
    bool use_item(int entry);
    bool want_item(const std::vector<obj_card*>& next);
};

bool Bot::close_help() {
    for (obj_checkmsj* b : g_.all<obj_checkmsj>())
        if (b->active) {
            tap(b->x, b->y);
            return true;
        }
    return false;
}

// ---- The map.

void Bot::on_map() {
    if (close_help()) return;
    obj_rungenerator* gen = g_.first<obj_rungenerator>();
    if (!gen || gen->move > 0.5 || level_being_entered(g_)) return wait();
    if (level_panel_open(g_)) {
        wait(10); // the panel grows in
        tap(672, 1100);
        wait_for([&] { return g_.screen() != "rm_levels" || !level_panel_open(g_); }, 60);
        return;
    }
    for (obj_levelchoose* b : g_.all<obj_levelchoose>())
        if (b->number == obj_levelchoose::next_act && b->act_done()) {
            // The act's last boss is down: the act is cleared.
            res_.acts_cleared = std::max(res_.acts_cleared, cycle_acts() + 1);
            if (res_.acts_cleared >= total_acts()) {
                done_ = true;
                return;
            }
            tap(b->x, b->y);
            wait(2);
            return;
        }
    std::vector<obj_clv*> open;
    for (obj_clv* n : g_.all<obj_clv>())
        if (n->choosable() && n->canmv > 0.5) open.push_back(n);
    if (open.empty()) return wait();
    obj_clv* pick = nullptr;
    if (o_.random) {
        pick = open[std::size_t(rnd_.irandom_range(0, (long long)open.size() - 1))];
    } else {
        // Weaker creatures first; an event gives a chance at more.
        double best = -1e18;
        for (obj_clv* n : open) {
            const double w = -10 * game_mode(n->mode).epow + 3 * n->events + rnd_.random(1.0);
            if (w > best) best = w, pick = n;
        }
    }
    if (pick->y < 160 || pick->y > 1000) {
        gen->yym = gen->ym + (640 - pick->y);
        wait_for([&] { return pick->y >= 160 && pick->y <= 1000; }, 120);
        wait(4);
    }
    row_ =
        int(s_.ng) * acts_per_cycle * rows_per_act + int(s_.world) * rows_per_act + row_of(*pick);
    tap(pick->x, pick->y);
    wait();
}

// ---- The level.

bool Bot::accepts_tap() {
    obj_player* h = hero();
    if (g_.screen() != "rm_play" || !h || h->die > 0.5 || s_.life <= 0 || s_.canclick != 1 ||
        s_.gamestarted != 1 || s_.burny != 0 || h->mov != -1 || h->x != h->xgo || h->y != h->ygo ||
        h->x != h->xgoact || h->y != h->ygoact)
        return false;
    for (obj_card* c : g_.all<obj_card>())
        if (c->die > 0.5 && c->effect == "boss") return false;
    return true;
}

bool is_foe(const obj_card& c) {
    return c.effect == "creature" || c.effect == "mimic" || c.effect == "boss";
}

// How much the heuristic wants to step onto card c now.
double Bot::worth(const obj_card& c) const {
    const GameState& s = s_;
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
bool Bot::use_skill(const std::vector<obj_card*>& next) {
    if (s_.skill != 0) return false;
    bool threatened = false;
    for (obj_card* c : next)
        threatened = threatened || (is_foe(*c) && c->caption >= s_.life + s_.shield);
    if (!threatened || s_.heros > 0.5) return false;
    obj_skills* best = nullptr;
    for (obj_skills* b : g_.all<obj_skills>())
        if (b->y == skill_bar_y && b->manareq <= s_.mana && b->usable() &&
            (!best || b->manareq > best->manareq))
            best = b;
    if (!best) return false;
    tap(best->x, best->y);
    if (s_.skill == 0) return true;
    obj_card* target = nullptr;
    for (obj_card* c : g_.all<obj_card>())
        if (c->die < 0.5 && skill_marked(*c) && (!target || c->caption > target->caption))
            target = c;
    if (target) tap(target->x, target->y);
    if (s_.skill != 0) tap(best->x, best->y); // nothing to spend it on: cancel
    return true;
}

// Which carried item the hero wants now: a potion (1) when hurt by more
// than it heals and nothing next to the hero heals, a shield (2) when every
// step next to it is a blow it cannot take; 0 for none.
bool Bot::want_item(const std::vector<obj_card*>& next) {
    obj_player* h = hero();
    const double top = h ? h->max_life() : s_.maxlife;
    bool heal_near = false, safe_step = false;
    for (obj_card* c : next) {
        heal_near = heal_near || c->effect == "heal";
        safe_step = safe_step || worth(*c) > -50;
    }
    if (s_.item[1] > 0 && !heal_near && s_.life + 10 <= top && s_.life <= 0.5 * top)
        return use_item(1);
    if (s_.item[2] > 0 && !safe_step) return use_item(2);
    return false;
}

// Uses one carried item of entry 1..3 as a player does: the ITEMS toggle,
// the slot's tap, the SKILLS toggle back.
bool Bot::use_item(int entry) {
    if (s_.itempage > 0.5) return false; // the first page holds potions, shields and jars
    const double before = s_.item[std::size_t(entry)];
    tap(706, skill_bar_y);
    wait(12); // the slots slide in
    tap(128 + (entry - 1) * 192, skill_bar_y);
    wait(2);
    tap(706, skill_bar_y);
    wait(2);
    if (s_.item[std::size_t(entry)] < before) {
        if (entry == 1) ++res_.potions;
        return true;
    }
    return false;
}

void Bot::on_level() {
    const int limit = 60000; // frames; a level that runs this long has hung
    bool tried = false;
    last_ = "?";
    for (int frames = 0; frames < limit;) {
        if (g_.screen() != "rm_play") return;
        obj_player* h = hero();
        if (h && h->die > 0.5) {
            if (s_.life > 0) return wait(); // the level is won and ends
            // The hero is down: the level hands over to the question or the run end.
            Fall f;
            f.row = row_;
            f.cause = s_.effect.empty() ? last_ : s_.effect + " status";
            res_.falls.push_back(f);
            wait_for([&] { return g_.screen() != "rm_play"; }, 2000);
            return;
        }
        if (close_help()) {
            frames += 2;
            continue;
        }
        if (!accepts_tap()) {
            wait();
            ++frames;
            continue;
        }
        std::vector<obj_card*> next;
        for (obj_card* c : g_.all<obj_card>())
            if (c->die < 0.5 && std::hypot(c->x - h->x, c->y - h->y) <= 258) next.push_back(c);
        if (next.empty()) break;
        obj_card* pick = nullptr;
        if (o_.random) {
            pick = next[std::size_t(rnd_.irandom_range(0, (long long)next.size() - 1))];
        } else {
            // One try of a skill or an item between two steps: one that
            // changes nothing must not hold the bot.
            if (!tried) {
                tried = true;
                if (use_skill(next) || want_item(next)) {
                    wait();
                    frames += 8;
                    continue;
                }
            }
            double best = -1e18;
            for (obj_card* c : next) {
                // A little noise breaks ties the same way for the same seed.
                const double w = worth(*c) + rnd_.random(1.0);
                if (w > best) best = w, pick = c;
            }
        }
        tried = false;
        last_ = pick->effect.empty() ? "plain" : pick->effect;
        tap(pick->x, pick->y);
        wait();
        frames += 3;
    }
    res_.hung = true;
}

// ---- The rewards screen.

void Bot::on_rewards() {
    wait(25); // chests and the key counter come in
    if (g_.screen() != "rm_rewards") return;
    // A chest first: the level-up choice ends the screen.
    std::vector<obj_rchest*> chests;
    for (obj_rchest* c : g_.all<obj_rchest>())
        if (c->shown()) chests.push_back(c);
    obj_rchest* chest = nullptr;
    for (obj_rchest* c : chests)
        if (c->price <= s_.item[4] && (!chest || c->price > chest->price)) chest = c;
    // A gold chest is worth a bought key when the purse can spare it.
    if (!o_.random && chest && chest->price < 1.5 && s_.item[4] >= 1 && s_.coins >= 50 + 60)
        for (obj_rchest* c : chests)
            if (c->price > 1.5 && s_.item[4] < 2) {
                tap(530, rewards_layout::bottom_y);
                wait(2);
                if (s_.item[4] >= 2) chest = c;
            }
    if (chest) {
        tap(chest->x, chest->y);
        auto landed = [&] {
            auto cs = g_.all<obj_regcard>();
            return !cs.empty() && std::all_of(cs.begin(), cs.end(), [](obj_regcard* c) {
                return c->go > 0.5 && c->snd > 0.5;
            });
        };
        if (wait_for(landed, 600)) {
            wait(2);
            obj_regcard* best = nullptr;
            auto cards = g_.all<obj_regcard>();
            if (o_.random) {
                best = cards[std::size_t(rnd_.irandom_range(0, (long long)cards.size() - 1))];
            } else {
                // The rarest card; among equals what keeps the hero alive.
                auto rank = [](obj_regcard* c) {
                    const RewardKind k = reward_kind(int(c->type), int(c->img));
                    const int kind = k == RewardKind::life     ? 5
                                     : k == RewardKind::shield ? 4
                                     : k == RewardKind::card   ? 3
                                     : k == RewardKind::items  ? 2
                                                               : 1;
                    return c->type * 10 + kind;
                };
                for (obj_regcard* c : cards)
                    if (!best || rank(c) > rank(best)) best = c;
            }
            tap(best->x, best->y);
            wait(25);
            if (obj_regyes* yes = g_.first<obj_regyes>()) tap(yes->x, yes->y);
            wait_for([&] { return !chest_choice_open(g_); }, 400);
            ++res_.chests;
        }
    }
    // The level-up choice: health first; a repeat is refused, so health
    // alternates with the sword, then the shield and the axe.
    static const int plan[] = {1, 4, 2, 5, 3};
    const int start = o_.random ? int(rnd_.irandom_range(0, 4)) : 0;
    for (int k = 0; k < 5 && s_.upclick < 0.5; ++k) {
        const int c = plan[(start + k) % 5];
        if (c == s_.lastupgrade || !levelup_allowed(s_, c)) continue;
        if (c <= 3) {
            for (obj_add* a : g_.all<obj_add>())
                if (a->row == c) tap(a->x, a->y);
        } else {
            for (obj_levelupcap* i : g_.all<obj_levelupcap>())
                if (i->caption == c) tap(i->x, i->y);
        }
        wait();
    }
    // Every attribute at its ceiling: the screen is left by its back button.
    if (s_.upclick < 0.5) {
        wait_for([&] { return rewards_items_shown(g_); }, 60);
        tap(obj_back::back_x, obj_back::back_y);
    }
    wait_for([&] { return g_.screen() != "rm_rewards"; }, 120);
}

// ---- Run events.

void Bot::on_events() {
    obj_events* ev = g_.first<obj_events>();
    auto buttons = g_.all<obj_eventchoose>();
    if (!ev || buttons.size() < 3) return wait();
    if (!wait_for(
            [&] {
                return std::all_of(buttons.begin(), buttons.end(),
                                   [](obj_eventchoose* b) { return b->x == b->xstart; });
            },
            200))
        return;
    int choice = 1;
    if (o_.random)
        choice = int(rnd_.irandom_range(1, 3));
    else if (int(ev->img) == ev_merchant && s_.coins < 20 + continue_cost(s_))
        choice = 3; // nothing to spend at the merchant's
    for (obj_eventchoose* b : buttons)
        if (b->choice == choice) tap(b->x, b->y - 20);
    ++res_.events;
    if (choice == 3) return;
    obj_eventplay* on = g_.first<obj_eventplay>();
    if (on && wait_for([&] { return on->alpha >= 1; }, 200)) tap(on->x, on->y);
    wait_for([&] { return g_.screen() != "rm_events"; }, 100);
}

// ---- The merchant's shop.

void Bot::on_shop() {
    wait(20);
    close_help();
    // Potions and shields, keeping a continue's price in the purse.
    for (int k = 0; k < 8; ++k) {
        const double reserve = continue_cost(s_);
        int entry = 0;
        if (o_.random)
            entry = int(rnd_.irandom_range(1, 3));
        else if (s_.item[1] < 6)
            entry = 1;
        else if (s_.item[2] < 3)
            entry = 2;
        if (entry == 0 || s_.coins < 20 + (o_.random ? 0 : reserve)) break;
        const double before = s_.coins;
        tap(224 + 256 * (entry - 1), 440);
        wait(3);

        if (s_.coins < before)
            ++res_.shop_buys;
        else
            break;
    }
    wait(10);
    tap(obj_back::back_x, obj_back::back_y);
    wait_for([&] { return g_.screen() != "rm_shop"; }, 100);
}

// ---- The question after a death.

void Bot::on_question() {
    wait(20);
    const bool paid = question_asked(s_) == Question::paid_continue;
    const bool yes = paid && s_.coins >= continue_cost(s_);
    if (yes) ++res_.continues;
    tap(yes ? 290 : 670, 900);
    wait_for([&] { return g_.screen() != "rm_questions"; }, 100);
}

void Bot::play() {
    while (!done_ && frames_ < frame_limit) {
        if (cover_exists(g_)) {
            wait();
            continue;
        }
        const std::string screen = g_.screen();
        if (trace_ && screen != last_screen_) {
            std::fprintf(stderr, "%lld %s world %g row %d life %g coins %g\n", frames_,
                         screen.c_str(), s_.world, row_, s_.life, s_.coins);
        }
        if (screen == "rm_levels") {
            on_map();
        } else if (screen == "rm_play") {
            if (last_screen_ != "rm_play") res_.entered.push_back(row_);
            on_level();
            if (res_.hung) return;
        } else if (screen == "rm_rewards") {
            on_rewards();
        } else if (screen == "rm_events") {
            on_events();
        } else if (screen == "rm_shop") {
            on_shop();
        } else if (screen == "rm_questions") {
            on_question();
        } else if (screen == "rm_runend") {
            if (!res_.falls.empty()) res_.falls.back().ended = true;
            return;
        } else if (screen == "rm_cinematic") {
            tap(480, 640);
            wait(8);
        } else if (screen == "rm_credits") {
            // The last act's closing story: the cycle is cleared.
            res_.acts_cleared = std::max(res_.acts_cleared, cycle_acts() + 1);
            if (res_.acts_cleared >= total_acts()) return;
            wait(20);
            tap(obj_back::back_x, obj_back::back_y);
            wait(2);
        } else {
            wait();
        }
        last_screen_ = screen;
    }
    if (!done_) res_.hung = true;
}

void Bot::debug_hang() const {
    if (!std::getenv("DECKWOOD_BOT_DEBUG")) return;
    std::fprintf(stderr, "hung on %s after %lld frames, row %d, life %g, cardscore %g/%g\n",
                 g_.screen().c_str(), frames_, row_, s_.life, s_.cardscore, s_.cardsleft);
}

RunResult play_run(int index, const Options& o) {
    RunResult res;
    res.hero = index % hero_count;
    const std::uint64_t seed = o.seed * 1000003 + std::uint64_t(index);
    auto dir = std::filesystem::path(o.save_root) /
               ("balance-runbot-" + std::to_string(::getpid()) + "-" + std::to_string(index));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    {
        ScriptRunner::Options ro;
        ro.game.save_dir = dir.string();
        ro.game.seed = seed;
        ro.game.run_seed = seed;
        ScriptRunner r(ro);
        r.frames(1);
        Game& g = r.game();
        GameState& s = g.gs;
        // What the hero screen leaves for a new run with this hero.
        s.hero[0] = heroes[res.hero];
        s.hero[1] = "";
        load_hero_attributes(g, true, true);
        s.tutorial = 35;
        s.showmsj = 0; // the one-time hints are closed unread
        s.load = 0;
        s.levelcomplete[0] = 1;
        const double kills0 = s.creatkill, coins0 = s.coins;
        g.goto_screen_now("rm_levels");
        Bot bot(r, o, res, seed);
        bot.play();
        if (res.hung) bot.debug_hang();
        res.coins = s.coins - coins0;
        res.kills = s.creatkill - kills0;
    }
    std::filesystem::remove_all(dir, ec);
    return res;
}

// ---- The report.

std::string row_name(int run_row) {
    const int cycle = run_row / (acts_per_cycle * rows_per_act);
    const int act = run_row / rows_per_act % acts_per_cycle;
    const int row = run_row % rows_per_act;
    std::string name = "c" + std::to_string(cycle) + " act" + std::to_string(act + 1) + " ";
    if (boss_row(row)) return name + (row == 8 ? "boss 1" : "boss 2");
    if (bonus_row(row)) return name + "bonus";
    const int number = row + 1 - (row > 3) - (row > 8) - (row > 12);
    return name + "L" + std::to_string(number);
}

void report(const Options& o, const std::vector<RunResult>& all, double seconds) {
    const int acts = o.cycles * acts_per_cycle - (acts_per_cycle - o.acts);
    std::printf("Deckwood run bot: %d runs, seed %llu, %s moves, %d cycle(s), %.0f s\n\n",
                int(all.size()), (unsigned long long)o.seed, o.random ? "random" : "heuristic",
                o.cycles, seconds);
    std::printf("Share of runs clearing each act (cN aM: act M of cycle N):\n");
    std::printf("%-10s %5s", "hero", "runs");
    for (int a = 0; a < acts; ++a)
        std::printf("  c%da%d%%", a / acts_per_cycle, a % acts_per_cycle + 1);
    std::printf("  coins  kills  cont  chests events  shop potions hung\n");
    for (int h = -1; h < hero_count; ++h) {
        int n = 0, hung = 0;
        std::vector<int> cleared(std::size_t(acts) + 1, 0);
        double coins = 0, kills = 0, cont = 0, chests = 0, events = 0, shop = 0, potions = 0;
        for (const RunResult& r : all) {
            if (h >= 0 && r.hero != h) continue;
            ++n;
            for (int a = 1; a <= std::min(acts, r.acts_cleared); ++a) ++cleared[std::size_t(a)];
            coins += r.coins;
            kills += r.kills;
            cont += r.continues;
            chests += r.chests;
            events += r.events;
            shop += r.shop_buys;
            potions += r.potions;
            hung += r.hung;
        }
        if (n == 0) continue;
        std::printf("%-10s %5d", h < 0 ? "all" : heroes[h] + 4, n);
        for (int a = 1; a <= acts; ++a) std::printf(" %6.1f", 100.0 * cleared[std::size_t(a)] / n);
        std::printf(" %6.1f %6.1f %5.2f %6.2f %6.2f %5.2f %7.2f %4d\n", coins / n, kills / n,
                    cont / n, chests / n, events / n, shop / n, potions / n, hung);
    }

    std::map<std::string, int> causes, ending;
    for (const RunResult& r : all)
        for (const Fall& f : r.falls) {
            ++causes[f.cause];
            if (f.ended) ++ending[f.cause];
        }
    std::printf("\nCauses of death (the card stepped on last, or the status wearing the hero "
                "down): all deaths, and those that ended the run\n");
    std::vector<std::pair<int, std::string>> order;
    for (auto& [c, k] : causes) order.push_back({-k, c});
    std::sort(order.begin(), order.end());
    for (auto& [k, c] : order) std::printf("  %-18s %5d %5d\n", c.c_str(), -k, ending[c]);

    // Where runs end: for each map row, the runs that reached it, the levels
    // played there (retries after a continue included), the deaths there and
    // the runs that ended there. The death rate is deaths per level played.
    const int rows = acts * rows_per_act;
    std::vector<int> reached(std::size_t(rows), 0), played(std::size_t(rows), 0),
        died(std::size_t(rows), 0), ended(std::size_t(rows), 0);
    for (const RunResult& r : all) {
        std::vector<bool> seen(std::size_t(rows), false);
        for (int row : r.entered)
            if (row < rows) {
                ++played[std::size_t(row)];
                if (!seen[std::size_t(row)]) ++reached[std::size_t(row)];
                seen[std::size_t(row)] = true;
            }
        for (const Fall& f : r.falls)
            if (f.row < rows) {
                ++died[std::size_t(f.row)];
                ended[std::size_t(f.row)] += f.ended;
            }
    }
    std::vector<double> rate(std::size_t(rows), 0);
    for (int i = 0; i < rows; ++i)
        rate[std::size_t(i)] =
            played[std::size_t(i)] ? double(died[std::size_t(i)]) / played[std::size_t(i)] : 0;
    // A level's neighbours are the levels before and after it on the run,
    // bonus levels left out (they carry no level index of their own). `same`
    // compares boss levels with boss levels and the others with the others.
    auto outlier = [&](int i, bool same) {
        const int row = i % rows_per_act;
        if (bonus_row(row) || played[std::size_t(i)] < 20 || died[std::size_t(i)] < 5) return false;
        auto fits = [&](int j) {
            const int rj = j % rows_per_act;
            return !bonus_row(rj) && (!same || boss_row(rj) == boss_row(row));
        };
        double around = 0;
        int k = 0;
        for (int dir : {-1, 1}) {
            int j = i + dir;
            while (j >= 0 && j < rows && !fits(j)) j += dir;
            if (j >= 0 && j < rows && played[std::size_t(j)] >= 20)
                around += rate[std::size_t(j)], ++k;
        }
        return k > 0 && rate[std::size_t(i)] > 2 * (around / k);
    };
    std::printf("\nWhere runs end (map row; runs that reached it; levels played there, retries "
                "included; deaths; runs ended there; death rate per level played, # = 2%%):\n");
    int flagged = 0, flagged_same = 0;
    for (int i = 0; i < rows; ++i) {
        const int bar = int(std::lround(rate[std::size_t(i)] * 50));
        const bool a = outlier(i, false), b = outlier(i, true);
        flagged += a;
        flagged_same += b;
        std::printf("  %-14s %5d %5d %5d %5d %5.1f%% %-25s%s%s\n", row_name(i).c_str(),
                    reached[std::size_t(i)], played[std::size_t(i)], died[std::size_t(i)],
                    ended[std::size_t(i)], 100 * rate[std::size_t(i)],
                    std::string(std::size_t(std::min(bar, 25)), '#').c_str(),
                    a ? " <- over twice its neighbours" : "",
                    b ? " <- over twice its own kind's" : "");
    }
    std::printf("\nOutliers: %d against the levels beside them, %d against levels of their own "
                "kind (bosses against bosses)\n",
                flagged, flagged_same);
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
            o.threads = int(std::clamp(value(), 1LL, 64LL));
        else if (a == "--acts")
            o.acts = int(std::clamp(value(), 1LL, 4LL));
        else if (a == "--cycles")
            o.cycles = int(std::clamp(value(), 1LL, 4LL));
        else if (a == "--save-root" && i + 1 < argc)
            o.save_root = argv[++i];
        else if (a == "--random")
            o.random = true;
        else {
            std::fprintf(stderr, "usage: deckwood-runbot [--runs N] [--seed S] [--threads T] "
                                 "[--random] [--acts A] [--cycles C] [--save-root DIR]\n");
            return 2;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<RunResult> results(std::size_t(o.runs));
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < o.threads; ++t)
        pool.emplace_back([&] {
            for (int i; (i = next++) < o.runs;) results[std::size_t(i)] = play_run(i, o);
        });
    for (auto& t : pool) t.join();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    report(o, results, seconds);
    return 0;
}
