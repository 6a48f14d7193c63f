// A newcomer who says Yes to the tutorial plays the first three levels of a
// run with each hero, doing what every hint says, through the real screens:
// the start, the story, the offer, the hero screen, the map, the levels, the
// hero sheet and the rewards. The tutorial must reach its end without the
// player getting stuck or killed, and every hinted step must show its hint.
//
// With DECKWOOD_TUTORIAL_SHOTS=DIR set, a screenshot of every step (at the
// hint's full strength) is written to DIR as HERO_LANG_STEP.png.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ini.h"
#include "fx/obj_vfx_pointer.h"
#include "fx/vfx_clickme.h"
#include "level/obj_card.h"
#include "level/obj_player.h"
#include "level/obj_tutocap.h"
#include "map/obj_clv.h"
#include "map/obj_rungenerator.h"
#include "rewards/obj_levelup.h"
#include "screens/obj_back.h"
#include "screens/obj_checkmsj.h"
#include "screens/obj_cinematics.h"
#include "screens/obj_golev.h"
#include "screens/pause_menu.h"
#include "skills/obj_skills.h"
#include "state/profile.h"
#include "test_game.h"

namespace {

struct Walk {
    std::unique_ptr<ScriptRunner> r;
    std::string hero, lang, shots;
    std::vector<std::pair<int, std::string>> steps; // every step gone through, and where
    std::set<int> hintless;                         // hinted steps whose caption stayed empty
    std::set<int> pointer_missed; // steps whose pointer or pulse was not where the hint says
    int deaths = 0, levels_entered = 0;
    bool dead = false; // the hero of the level on screen has died

    Game& g() { return r->game(); }
    GameState& s() { return r->game().gs; }

    void screenshot(int step) {
        if (shots.empty()) return;
        std::ostringstream out;
        std::string err;
        r->run_line("screenshot " + shots + "/" + hero + "_" + lang + "_" + std::to_string(step) +
                        ".png",
                    out, err);
    }

    void close_messages() {
        for (obj_checkmsj* b : g().all<obj_checkmsj>())
            if (b->active) {
                r->tap(b->x, b->y);
                r->frames(30);
                return;
            }
    }

    // The map: the first choosable node that is a plain level, brought to the
    // middle of the screen, tapped and started.
    void map_screen() {
        r->frames(20);
        close_messages();
        obj_clv* pick = nullptr;
        for (obj_clv* n : g().all<obj_clv>())
            if (n->choosable() && n->events < 0.5 && (!pick || n->number < pick->number)) pick = n;
        if (!pick) {
            r->frames(10);
            return;
        }
        if (obj_rungenerator* gen = g().first<obj_rungenerator>()) {
            gen->yym = gen->ym + (640 - pick->y);
            r->frames(80);
        }
        r->tap(pick->x, pick->y);
        r->frames(20);
        for (int i = 0; i < 5 && g().exists<obj_checkmsj>(); ++i) close_messages();
        r->tap(672, 1100);
        for (int i = 0; i < 60 && g().screen() == "rm_levels"; ++i) r->frames(1);
        if (g().screen() == "rm_play") ++levels_entered;
        if (std::getenv("DECKWOOD_TUTORIAL_TRACE"))
            std::printf("entered %s level %g step %g won1 %g won2 %g\n", g().screen().c_str(),
                        s().level, s().tutorial, s().levelcomplete[1], s().levelcomplete[2]);
    }

    obj_player* hero_card() { return g().first<obj_player>(); }

    bool board_ready() {
        obj_player* h = hero_card();
        if (!h || h->mov != -1 || h->x != h->xgo || h->y != h->ygo) return false;
        for (obj_card* c : g().all<obj_card>())
            if (c->die < 0.5 && c->mov != 2) return false;
        return s().canclick > 0.5 && s().msj == 0;
    }

    // The safest neighbour: anything but a creature first, then the weakest creature.
    obj_card* neighbour(bool marked_only) {
        obj_card* best = nullptr;
        double best_cost = 1e9;
        for (obj_card* c : g().all<obj_card>()) {
            if (c->die > 0.5 || c->mov != 2) continue;
            if (marked_only ? c->col2 != 65280 : !c->next_to_hero()) continue;
            double cost = c->effect == "creature" || c->effect == "boss" ? c->caption : 0;
            if (c->effect == "trap" || c->effect == "tree") cost = 50;
            if (cost < best_cost) best_cost = cost, best = c;
        }
        return best;
    }

    obj_skills* first_skill() {
        for (obj_skills* k : g().all<obj_skills>())
            if (k->pos == 1) return k;
        return nullptr;
    }

    // What the hint of the step asks, checked once when the step is entered.
    void check_highlight(int step) {
        auto pointer_near = [&](double x, double y) {
            for (obj_vfx_pointer* p : g().all<obj_vfx_pointer>())
                if (std::fabs(p->x - x) < 80 && std::fabs(p->y - y) < 120) return true;
            return false;
        };
        if (step == 22) {
            obj_skills* k = first_skill();
            if (!k || !pointer_near(128, skill_bar_y)) pointer_missed.insert(step);
        }
        if (step == 11 && g().count<obj_vfx_pointer>() == 0) pointer_missed.insert(step);
        if ((step == 8 || step == 13 || step == 14 || step == 15 || step == 21) &&
            g().count<obj_vfx_clickme>() == 0)
            pointer_missed.insert(step);
    }

    // One action on the level, as the hint of the step asks.
    void level_screen() {
        const int step = int(s().tutorial);
        if (!board_ready()) {
            r->frames(1);
            return;
        }
        if (step == 22) {
            if (obj_skills* k = first_skill()) r->tap(k->x, k->y);
        } else if (step == 23) {
            obj_card* t = neighbour(true);
            if (t)
                r->tap(t->x, t->y);
            else if (obj_skills* k = first_skill())
                r->tap(k->x, k->y); // arm it again
        } else if (step == 26) {
            obj_player* h = hero_card();
            g().input().pointer_move(h->x, h->y);
            g().input().button_down(eng::Button::primary);
            r->frames(40);
            g().input().button_up(eng::Button::primary);
            r->frames(1);
        } else if (obj_card* c = neighbour(false)) {
            r->tap(c->x, c->y);
        }
        r->frames(20);
    }

    void seen(int step) {
        if (steps.empty() || steps.back().first != step) {
            steps.push_back({step, g().screen()});
            if (std::getenv("DECKWOOD_TUTORIAL_TRACE"))
                std::printf("step %d level %g left %g mana %g\n", step, s().level,
                            s().cardsleft - s().cardscore, s().mana);
            if (g().screen() == "rm_play" && step < 35) {
                check_highlight(step);
                // A reader waits for the hint to show at full strength.
                for (int i = 0; i < 80; ++i) {
                    obj_tutocap* cap = g().first<obj_tutocap>();
                    if (!cap || cap->textalpha >= 1) break;
                    r->frames(1);
                }
                obj_tutocap* cap = g().first<obj_tutocap>();
                if (cap && s().tutorial == step && cap->text().empty() &&
                    !tutorial_hint(g(), step, false).empty())
                    hintless.insert(step);
                screenshot(step);
            }
        }
    }

    // Plays until the tutorial ends and the hero is back on the map (or
    // `stop` holds, or a generous budget of actions runs out).
    void play(const std::function<bool()>& stop = {}) {
        for (int guard = 0; guard < 6000; ++guard) {
            seen(int(s().tutorial));
            const std::string room = g().screen();
            if (stop ? stop() : s().tutorial >= 35 && room == "rm_levels") return;
            if (g().exists<obj_checkmsj>()) close_messages();
            if (room == "rm_logo") {
                r->tap(480, 900);
                r->frames(30);
            } else if (room == "rm_cinematic") {
                r->tap(480, 640);
                r->frames(20);
            } else if (room == "rm_questions") {
                r->tap(yes ? 290 : 670, 900);
                r->frames(30);
            } else if (room == "rm_heroes" || room == "rm_info" || room == "rm_runend") {
                r->frames(30);
                r->tap(obj_back::back_x, obj_back::back_y);
                r->frames(30);
            } else if (room == "rm_levels") {
                map_screen();
            } else if (room == "rm_play") {
                if (s().life > 0) dead = false;
                if (s().life <= 0) {
                    if (!dead) ++deaths;
                    dead = true;
                    r->frames(30);
                } else {
                    level_screen();
                }
            } else if (room == "rm_rewards") {
                r->frames(30);
                // A different raise each time: the same one twice asks again.
                for (obj_add* a : g().all<obj_add>())
                    if (a->row == 1 + levels_entered % 3) r->tap(a->x, a->y);
                r->frames(60);
            } else {
                r->frames(10);
            }
        }
        std::ostringstream board;
        if (obj_player* h = hero_card())
            board << " hero " << h->x << "," << h->y << " mov " << h->mov << " life " << s().life;
        board << " canclick " << s().canclick << " msj " << s().msj << " skill " << s().skill
              << " effect " << s().effect << " cards:";
        for (obj_card* c : g().all<obj_card>())
            board << " " << c->effect << "(" << c->x << "," << c->y << " mov " << c->mov << " die "
                  << c->die << ")";
        ADD_FAILURE() << "the walk ran out of actions at step " << s().tutorial << " on "
                      << g().screen() << board.str();
    }
    // Runs frames until `done` holds (or the limit).
    bool wait(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            r->frames(1);
        }
        return done();
    }
    bool yes = true; // the answer to the tutorial offer
};

// A profile where the hero is owned and chosen and the opening already seen,
// the tutorial not done: what a player who bought the hero after a first
// run's death comes back to.
void prepare_hero(const std::string& folder, const std::string& hero, const std::string& lang) {
    auto r = game_in_folder(folder, 7, lang);
    r->frames(2);
    GameState& s = r->game().gs;
    for (const HeroKind& h : hero_kinds)
        if (hero == h.picture) s.buy[h.card] = 1;
    s.hero[0] = hero;
    s.cinema = 1;
    run_reset(r->game());
    scr_savegame(r->game());
}

} // namespace

struct WalkCase {
    const char* hero;
    const char* lang;
    bool skill_lesson; // steps 22 to 24 are taught
    int levels = 3;    // levels played to the tutorial's end at most
};

void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.hero << " " << c.lang;
}

class TutorialWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(TutorialWalk, TheNewcomerIsGuidedThroughTheFirstThreeLevels) {
    const WalkCase& c = GetParam();
    const char* shots = std::getenv("DECKWOOD_TUTORIAL_SHOTS");
    std::string folder = test_folder(std::string("tutorial_walk_") + c.hero + "_" + c.lang);
    if (std::string(c.hero) != "spr_warrior") prepare_hero(folder, c.hero, c.lang);
    Walk w;
    w.hero = c.hero;
    w.lang = c.lang;
    if (shots) w.shots = shots;
    w.r = game_in_folder(folder, 21, c.lang);
    w.r->frames(2);
    w.play();
    std::ostringstream trail;
    for (auto& [st, room] : w.steps) trail << st << (room == "rm_play" ? "" : "@" + room) << ' ';
    if (shots) std::printf("%s %s: %s\n", c.hero, c.lang, trail.str().c_str());
    SCOPED_TRACE(std::string(c.hero) + " " + c.lang + ": steps " + trail.str());
    EXPECT_EQ(w.s().tutorial, 35);
    // The lessons fit in the first three levels, or run on into the next
    // one when a level is won before its lessons are done (the master may
    // wait for a weapon to come).
    // A death starts the tutorial again with the new run (the walk plays
    // plainly and can die in the second level): it must then end in the
    // new run's first levels just the same.
    EXPECT_LE(w.levels_entered, c.levels + 3 * w.deaths) << "levels played to finish it";
    if (w.deaths > 0) std::printf("%s %s: %d deaths on the way\n", c.hero, c.lang, w.deaths);
    EXPECT_TRUE(w.hintless.empty()) << "a hinted step showed nothing: " << *w.hintless.begin();
    EXPECT_TRUE(w.pointer_missed.empty())
        << "nothing pointed at what step " << *w.pointer_missed.begin() << " names";
    std::set<int> visited;
    for (auto& [st, room] : w.steps) visited.insert(st);
    // Steps passed within one action (2 to 4, 6, 9, 18, 19, 25) need not be seen.
    for (int st :
         {7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 26, 27, 28, 29, 30, 32, 33, 34, 35})
        EXPECT_TRUE(visited.count(st)) << "step " << st << " was never reached";
    EXPECT_EQ(visited.count(22) > 0, c.skill_lesson);
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, TutorialWalk,
    ::testing::Values(WalkCase{"spr_warrior", "en", true}, WalkCase{"spr_assasin", "en", true},
                      WalkCase{"spr_ranger", "en", true}, WalkCase{"spr_wizard", "en", true},
                      WalkCase{"spr_heavy", "en", false}, WalkCase{"spr_master", "en", true, 4},
                      WalkCase{"spr_warrior", "es", true}),
    [](const ::testing::TestParamInfo<WalkCase>& i) {
        return std::string(i.param.hero + 4) + "_" + i.param.lang;
    });

namespace {

// A fresh newcomer's walk in a test folder of its own.
Walk fresh_walk(const std::string& name, bool yes = true) {
    Walk w;
    w.hero = "spr_warrior";
    w.lang = "en";
    w.yes = yes;
    w.r = game_in_folder(test_folder("tutorial_flow_" + name), 21);
    w.r->frames(2);
    return w;
}

bool on_board(Walk& w) {
    return w.g().screen() == "rm_play" && w.board_ready();
}

} // namespace

TEST(TutorialFlow, NoAtTheFirstStartShowsNoHintAndNamesTheLevel) {
    Walk w = fresh_walk("no");
    w.yes = false;
    w.play([&] { return on_board(w); });
    EXPECT_EQ(w.s().tutorial, 35);
    for (int move = 0; move < 4 && w.g().screen() == "rm_play"; ++move) {
        obj_tutocap* cap = w.g().first<obj_tutocap>();
        ASSERT_NE(cap, nullptr);
        EXPECT_EQ(cap->text(), "Level: 1");
        EXPECT_EQ(w.g().count<obj_vfx_pointer>(), 0) << "no hand points at anything";
        EXPECT_EQ(w.g().count<obj_vfx_clickme>(), 0) << "no tutorial pulse";
        w.level_screen();
        w.wait([&] { return on_board(w) || w.g().screen() != "rm_play"; });
    }
    EXPECT_EQ(w.s().tutorial, 35);
    std::filesystem::remove_all(w.g().save_dir());
}

TEST(TutorialFlow, ADeathInTheSecondLevelStartsTheTutorialAgainWithTheNewRun) {
    Walk w = fresh_walk("death");
    w.play([&] { return w.s().tutorial == 24 && on_board(w); });
    ASSERT_EQ(w.s().tutorial, 24);
    ASSERT_EQ(w.s().level, 2);
    // The hero steps onto a creature far stronger than itself.
    obj_card* c = w.neighbour(false);
    ASSERT_NE(c, nullptr);
    c->card = 45;
    card_stats(w.g(), *c);
    c->caption = c->captionfull = 500;
    w.s().shield = 0;
    w.r->tap(c->x, c->y);
    ASSERT_TRUE(w.wait([&] { return w.s().life <= 0; }, 300));
    // No revival: the run ends, and the hero screen starts the new run.
    w.yes = false;
    w.play([&] { return w.g().screen() == "rm_levels"; });
    EXPECT_EQ(w.s().tutorial, 1);
    // The first lesson comes again in the new run's first level.
    w.yes = true;
    w.play([&] { return w.s().tutorial >= 5 && w.g().screen() == "rm_play"; });
    EXPECT_EQ(w.s().level, 1);
    EXPECT_EQ(w.s().tutorial, 5);
    std::filesystem::remove_all(w.g().save_dir());
}

TEST(TutorialFlow, LeavingTheSecondLevelByThePauseMenuWaitsForCardsOnReturn) {
    Walk w = fresh_walk("leave");
    w.play([&] { return w.s().tutorial == 28 && on_board(w); });
    ASSERT_EQ(w.s().tutorial, 28);
    w.r->tap(pause_menu::button_x, pause_menu::button_y);
    w.r->frames(60);
    w.r->tap(pause_menu::button_x, pause_menu::map_y);
    EXPECT_EQ(w.s().tutorial, 17);
    ASSERT_TRUE(w.wait([&] { return w.g().screen() == "rm_levels"; }, 200));
    w.map_screen();
    ASSERT_EQ(w.g().screen(), "rm_play");
    // While the deal is still flying to the board, the lesson waits.
    bool waited = false;
    for (int i = 0; i < 600 && w.s().tutorial == 17; ++i) {
        bool landed_beside = false;
        for (obj_card* c : w.g().all<obj_card>()) landed_beside |= c->mov == 2 && c->next_to_hero();
        if (!landed_beside)
            waited = true;
        else
            break;
        w.r->frames(1);
    }
    EXPECT_TRUE(waited);
    EXPECT_TRUE(w.wait([&] { return w.s().tutorial == 20; }, 600)) << w.s().tutorial;
    std::filesystem::remove_all(w.g().save_dir());
}

TEST(TutorialFlow, AcceptingAtStartUpWithTheSecondLevelWonResumesAtTheWeapons) {
    Walk w = fresh_walk("resume");
    w.play([&] { return w.s().levelcomplete[2] > 0.5 && w.g().screen() == "rm_levels"; });
    const std::string dir = w.g().save_dir();
    w.r.reset();
    {
        // The game was closed with the second level's last lessons not yet read.
        eng::IniFile f(dir + "/save.ini");
        f.write_real("data", "tutorial", 29);
        ASSERT_TRUE(f.save());
    }
    w.r = game_in_folder(dir, 22);
    w.r->frames(2);
    // A won level sends the start-up on through the hero screen to the map.
    w.play([&] { return w.g().screen() == "rm_levels"; });
    EXPECT_EQ(w.s().tutorial, 31);
    w.play([&] { return w.g().screen() == "rm_play"; });
    EXPECT_EQ(w.s().level, 3);
    EXPECT_EQ(w.s().tutorial, 32);
    std::filesystem::remove_all(dir);
}

TEST(TutorialFlow, TheOpeningShowsAgainUntilTheFirstMapIsReached) {
    Walk w = fresh_walk("opening");
    bool told = false;
    w.play([&] {
        told |= w.g().exists<obj_cinematics>();
        return w.g().screen() == "rm_questions";
    });
    EXPECT_TRUE(told);
    const std::string dir = w.g().save_dir();
    // Closed at the tutorial offer: the next start tells the story again.
    w.r.reset();
    w.r = game_in_folder(dir, 22);
    w.r->frames(2);
    told = false;
    w.play([&] {
        told |= w.g().exists<obj_cinematics>();
        return w.g().screen() == "rm_levels";
    });
    EXPECT_TRUE(told) << "the opening is told again on the second start";
    w.r->frames(30);
    EXPECT_EQ(w.s().cinema, 1);
    w.r.reset();
    w.r = game_in_folder(dir, 23);
    w.r->frames(2);
    told = false;
    w.play([&] {
        told |= w.g().exists<obj_cinematics>();
        return w.g().screen() == "rm_questions";
    });
    EXPECT_FALSE(told) << "once the map has been reached the opening is not told again";
    std::filesystem::remove_all(dir);
}
