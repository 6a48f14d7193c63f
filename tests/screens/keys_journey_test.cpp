// Every screen worked by keys alone: each path below opens a screen and
// plays it by arrows, Enter and Escape only (no pointer at all), and after
// every key the focus ring must stand on something that is there and shown.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>

#include "knowledge/obj_cardsinfogen.h"
#include "level/obj_card.h"
#include "level/obj_player.h"
#include "meta/obj_seedpad.h"
#include "rewards/rm_rewardview.h"
#include "screens/help_msj.h"
#include "screens/obj_dialog.h"
#include "screens/obj_focus.h"
#include "screens/obj_golev.h"
#include "screens/obj_helpmsj.h"
#include "test_game.h"

namespace {

// Plays a game by keys (or a pad) and checks the ring after each of them.
struct KeyPlayer {
    // Borrowed, not owned: the runner made by the test must outlive the player.
    ScriptRunner& r;
    bool pad = false;
    Game& g() { return r.game(); }
    // Dereferences the result unchecked, so a focus entity must exist before the first step. Both
    // tests run two frames before they build a KeyPlayer.
    obj_focus& focus() { return *g().first<obj_focus>(); }

    // Builds the failure text: the screen, the ring's kind and position, and the places it could
    // go to. A place whose id no longer resolves is left out, because find returns null for an
    // entity that is gone.
    std::string where() {
        std::ostringstream out;
        out << "on " << g().screen() << " the ring is on '" << focus().focus_kind() << "' at "
            << focus().ringx << "," << focus().ringy << "; places:";
        for (const FocusPlace& p : focus().places())
            if (eng::Entity* e = g().find(p.id))
                out << " " << e->kind() << "@" << p.x << "," << p.y;
        return out.str();
    }

    // The ring names a live, shown entity and stands on the canvas (a list
    // scrolling the entry into view, the hero walking in, are given a moment).
    void check_ring() {
        // While a cover is up or a change is pending, the old screen's places are going away, so
        // nothing is checked. wait_for makes up for this by checking again once the new screen is
        // clear.
        if (cover_exists(g()) || g().screen_change_pending()) return;
        // A closing dialog or a taken card leaves the ring a frame or two to land.
        for (int i = 0; i < 4 && focus().focus_kind().empty(); ++i) r.frames(1);
        EXPECT_NE(focus().focus_kind(), "") << where();
        // Waits at most 120 frames, and only while the ring is outside the canvas, so a ring that
        // stands still in view costs no extra frames.
        for (int i = 0; i < 120 && !on_canvas(); ++i) r.frames(1);
        EXPECT_TRUE(on_canvas()) << where();
    }
    bool on_canvas() {
        // The canvas is 960 by 1280 and both edges count as inside.
        return focus().ringx >= 0 && focus().ringx <= 960 && focus().ringy >= 0 &&
               focus().ringy <= 1280;
    }

    // Presses one named key, or the pad button of the same name, gives the game two frames to
    // react and checks the ring. A line the runner refuses is a fatal failure, but that only
    // leaves this function; play stops the remaining steps.
    void key(const std::string& name) {
        std::ostringstream out;
        std::string err;
        ASSERT_TRUE(r.run_line((pad ? "pad " : "key ") + name, out, err)) << name << ": " << err;
        r.frames(2);
        check_ring();
    }

    // Arrows toward the nearest entity of `kind` until the ring is on one.
    void reach(const std::string& kind) {
        // The kind is tested before each arrow, so the ring has to arrive within 23 presses. The
        // target is chosen anew every time, because lists scroll and entities move between
        // presses.
        for (int tries = 0; tries < 24; ++tries) {
            if (focus().focus_kind() == kind) return;
            std::optional<FocusPlace> best;
            double bd = 1e18;
            for (const FocusPlace& p : focus().places()) {
                eng::Entity* e = g().find(p.id);
                double d = std::hypot(p.x - focus().ringx, p.y - focus().ringy);
                // The comparison is by content, since kind is a string. With the strict less-than,
                // the first of two equally near places wins.
                if (e && kind == e->kind() && d < bd) {
                    bd = d;
                    best = p;
                }
            }
            ASSERT_TRUE(best) << "no " << kind << "; " << where();
            // The larger distance picks the axis. From (480,200) to (200,600), dx is -280 and dy
            // is 400, so the key is down; a tie also goes up or down.
            double dx = best->x - focus().ringx, dy = best->y - focus().ringy;
            // Left and right set the volume bar: a player leaves it up or down.
            bool across = std::abs(dx) > std::abs(dy) && focus().focus_kind() != "obj_volumebar";
            key(across ? (dx < 0 ? "left" : "right") : (dy < 0 ? "up" : "down"));
        }
        FAIL() << "the arrows never reach " << kind << "; " << where();
    }

    void wait_for(const std::string& room) {
        // Up to 900 frames for the room to be current with no cover and no pending change. The
        // screen name alone is not enough, because it already changes while the cover is still
        // opaque.
        for (int i = 0; i < 900; ++i) {
            if (g().screen() == room && !cover_exists(g()) && !g().screen_change_pending()) break;
            r.frames(1);
        }
        ASSERT_EQ(g().screen(), room) << where();
        r.frames(3);
        check_ring();
    }

    // Steps, separated by spaces: a key's name; "@kind" the arrows to that
    // kind; "=kind" the ring must stand on that kind; ">room" waiting for
    // that screen; "~N" N frames; "*key>room" the key every 20 frames until
    // that screen opens.
    void play(const std::string& steps) {
        std::istringstream in(steps);
        std::string s;
        // An ASSERT inside a helper returns only from that helper, so the loop itself has to look
        // for a fatal failure before it takes the next step.
        while (in >> s && !::testing::Test::HasFatalFailure()) {
            SCOPED_TRACE(s);
            if (s[0] == '@') {
                reach(s.substr(1));
            } else if (s[0] == '>') {
                wait_for(s.substr(1));
            } else if (s[0] == '=') {
                // Not fatal: a ring in the wrong place is reported and the rest of the path still
                // runs.
                EXPECT_EQ(focus().focus_kind(), s.substr(1))
                    << "where the ring landed; " << where();
            } else if (s[0] == '~') {
                r.frames(std::stoi(s.substr(1)));
            } else if (s[0] == '*') {
                // For "*enter>rm_questions" the '>' is at index 6, so k takes the five characters
                // from index 1, "enter", and room is "rm_questions".
                std::string k = s.substr(1, s.find('>') - 1), room = s.substr(s.find('>') + 1);
                // At most 40 presses. Each costs the two frames in key as well as the 20 here, so
                // presses are at least 22 frames apart.
                for (int i = 0; i < 40 && g().screen() != room; ++i) {
                    key(k);
                    r.frames(20);
                }
                wait_for(room);
            } else {
                key(s);
            }
        }
    }
};

// One journey: prepare the state, open a room, play the steps, check the result. An empty setup,
// check or after_open is skipped.
struct Path {
    const char* name;
    // With nullptr the setup is not called either; the path starts from the untouched new game.
    const char* room; // opened at once after the setup; nullptr: the start screen
    std::function<void(GameState&)> setup;
    const char* steps;
    std::function<void(Game&)> check;
    // Runs right after the room is opened, for what has to be put on top of it, such as a hint or
    // a dialog.
    std::function<void(Game&)> after_open = {};
};

void between_runs(GameState& s) {
    s.levelcomplete[0] = 1; // a run under way: the first row can be chosen
    s.tutorial = 35;
    s.cinema = 1;
    // With messages off, help_msj records a text as seen but shows no bubble, so no hint can take
    // the ring. Paths about hints set this back to 1.
    s.showmsj = 0;
}

void on_a_level(GameState& s) {
    between_runs(s);
    s.cardsleft = 30;
    s.bads = 20;
    s.items = 6;
    s.puse = 4;
}

// Each path gets its own new game, so the entries don't depend on each other. The first one must
// stay first: the pad test plays it by index.
const Path paths[] = {
    {"first start: story, question, heroes, map",
     nullptr,
     {},
     "@obj_play enter >rm_cinematic ~200 *enter>rm_questions @obj_no enter >rm_heroes "
     "@obj_herochoose enter ~30 @obj_hermove enter ~40 escape >rm_levels",
     [](Game& g) { EXPECT_EQ(g.gs.cinema, 1); }},
    {"map: the level panel's Cancel, then Start", "rm_levels", between_runs,
     "~20 down =obj_clv enter ~30 =obj_startlevel @obj_cancellevel enter ~40 =obj_clv enter ~30 "
     "=obj_startlevel enter >rm_play",
     [](Game& g) { EXPECT_EQ(g.first<obj_focus>()->focus_kind(), "obj_player"); }},
    {"map: Start pressed beside a plain hint lying over it",
     "rm_levels",
     between_runs,
     "~20 down enter ~30 =obj_startlevel enter >rm_play",
     {},
     [](Game& g) {
         // Must come before help_msj: between_runs switched messages off, and a request made then
         // would be recorded without a bubble.
         g.gs.showmsj = 1;
         help_msj(g, 660, 1150, 1, 1, 1, 0, "A hint over the buttons", "Una pista");
     }},
    {"map: collection, options and back",
     "rm_levels",
     between_runs,
     "@obj_cardsinfo enter >rm_cardsinfo escape >rm_levels @obj_levelchoose enter >rm_config "
     "escape >rm_levels",
     {}},
    {"level: played to a win", "rm_play",
     [](GameState& s) {
         // Called first, because it sets cardsleft to 30 and the next line lowers it to 3, few
         // enough for the short walk to win.
         on_a_level(s);
         s.cardsleft = 3;
         s.life = s.maxlife = 900;
         // between_runs marks only level 0 as complete, so finding entry 1 set at the end shows
         // that the win recorded it.
         s.level = 1;
     },
     "~60 right ~50 left ~50 right ~50 left ~50 right ~50 >rm_rewards",
     [](Game& g) { EXPECT_EQ(g.gs.levelcomplete[1], 1); }},
    {"level: pause menu's hero sheet and back", "rm_play", on_a_level,
     "~60 escape ~30 =obj_pause @obj_info enter >rm_info escape >rm_play ~30 @obj_volumebar left "
     "left escape ~30",
     [](Game& g) {
         // The volume starts at 1 and each left takes 0.05: 1, 0.95, 0.9. The last Escape then
         // leaves the pause menu, which was still open on the return from the hero sheet.
         EXPECT_NEAR(g.gs.master, 0.9, 1e-9) << "the volume bar by the arrows";
         EXPECT_EQ(g.gs.pause, 0);
     },
     [](Game& g) { g.gs.master = 1; }},
    {"level: inspecting a card by keys",
     "rm_play",
     on_a_level,
     "~60 i right enter >rm_info escape >rm_play",
     {}},
    {"rewards: level-up choice", "rm_rewards",
     [](GameState& s) {
         between_runs(s);
         s.level = 5;
     },
     "~30 @obj_add enter >rm_levels", [](Game& g) { EXPECT_EQ(g.gs.upclick, 1); }},
    {"rewards: a chest opened and a card taken", "rm_rewards",
     [](GameState& s) {
         between_runs(s);
         s.level = 5;
         // Three to start with, so the check can see that opening the chest used some up.
         s.item[4] = 3;
     },
     "~30 @obj_rchest enter ~150 =obj_regcard enter ~40 =obj_regyes enter ~80",
     [](Game& g) { EXPECT_LT(g.gs.item[4], 3); }},
    {"rewards: the reward view and back",
     "rm_rewards",
     [](GameState& s) {
         between_runs(s);
         s.level = 5;
     },
     "~30 @obj_reginfo enter >rm_rewardview @obj_regviewchanger enter ~40 escape >rm_rewards",
     {}},
    {"reward view: the list scrolls by the arrows", "rm_rewardview", between_runs,
     "~30 @obj_back down down down", [](Game& g) { EXPECT_GT(g.first<obj_regview>()->yy, 0); }},
    {"shop: an item bought", "rm_shop",
     [](GameState& s) {
         between_runs(s);
         s.coins = 100;
     },
     "~20 @obj_buyitoms enter ~10 escape >rm_heroes", [](Game& g) { EXPECT_LT(g.gs.coins, 100); }},
    {"shop: its two hints closed by Escape first", "rm_shop",
     [](GameState& s) {
         between_runs(s);
         // Set before the room opens, and after between_runs, which would switch it off again.
         s.showmsj = 1;
     },
     "~30 escape ~30 @obj_ringupgrade", [](Game& g) { EXPECT_FALSE(g.exists<obj_helpmsj>()); }},
    {"event: a choice answered and played on",
     "rm_events",
     between_runs,
     "~80 @obj_eventchoose enter ~60 @obj_eventplay enter >rm_play",
     {}},
    {"event: its dark hint closed by Enter", "rm_events",
     [](GameState& s) {
         between_runs(s);
         s.showmsj = 1;
     },
     "~120 enter ~40 @obj_eventchoose", [](Game& g) { EXPECT_EQ(g.gs.msj, 0); }},
    {"map: a dark hint over a plain one takes the ring first", "rm_levels", between_runs,
     "~20 down =obj_checkmsj enter ~40",
     [](Game& g) {
         int dark = 0, plain = 0;
         // The conditional yields the counter itself, so each message adds to one of the two. A
         // closing bubble still counts until it has shrunk away, which the last 40 frames of the
         // path allow for.
         for (obj_helpmsj* m : g.all<obj_helpmsj>()) (m->dark > 0.5 ? dark : plain) += 1;
         EXPECT_EQ(dark, 0) << "Enter closed the dark hint";
         EXPECT_EQ(plain, 1);
     },
     [](Game& g) {
         g.gs.showmsj = 1;
         help_msj(g, 480, 1000, 1, 0, 0, 0, "A plain hint", "Una pista");
         // The dark hint is created second, yet the ring has to land on its button first; one
         // Enter must close this one and leave the plain one.
         help_msj(g, 480, 570, 0, 0, 0, 1, "A dark hint", "Una pista oscura");
     }},
    {"records: from the start screen's trophy, both tabs, back",
     "rm_logo",
     between_runs,
     "~30 @obj_achievements enter >rm_records @obj_rectab enter ~20 right enter ~20 escape "
     ">rm_logo",
     {}},
    {"heroes: the seed pad worked by keys, shut by Escape", "rm_heroes", between_runs,
     "~30 @obj_runbutton enter ~30 =obj_seedkey enter ~5 escape ~30 @obj_herochoose",
     [](Game& g) { EXPECT_FALSE(g.exists<obj_seedpad>()); }},
    {"run end: back to the heroes",
     "rm_runend",
     between_runs,
     "~90 @obj_back enter >rm_heroes",
     {}},
    {"options: every switch", "rm_config", between_runs,
     "~20 @obj_sound enter ~5 enter ~5 @obj_volumebar left left left right @obj_helpconfig enter "
     "~5 enter ~5 @obj_gamespeed enter ~5 @obj_language enter ~5",
     [](Game& g) {
         // From 1 the bar goes 0.95, 0.9, 0.85 and back up to 0.9.
         EXPECT_NEAR(g.gs.master, 0.9, 1e-9) << "three steps down, one up";
         // One Enter moves the speed a single place along its cycle of 1, 1.5, 2 and back to 1.
         EXPECT_EQ(g.gs.gamespeed, 1.5);
     },
     [](Game& g) { g.gs.master = 1; }},
    {"options: restart and erase asked and declined",
     "rm_config",
     between_runs,
     "~20 @obj_retry enter >rm_questions @obj_no enter >rm_config @obj_exit enter >rm_questions "
     "@obj_no enter >rm_config",
     {}},
    {"options: credits and back",
     "rm_config",
     between_runs,
     "~20 @obj_creditsbutton enter >rm_credits escape >rm_levels",
     {}},
    {"collection: scrolled by keys, a card opened", "rm_cardsinfo", between_runs,
     "~30 down =obj_infoc right right right right right right",
     [](Game& g) { EXPECT_LT(g.gs.xmove, 0) << "the grid slid to the card in focus"; }},
    {"collection: another group",
     "rm_cardsinfo",
     between_runs,
     "~30 @obj_cardmodebutton right enter ~40 escape >rm_levels",
     {}},
    {"dialog: No by the arrows, then the ring goes back", "rm_levels", between_runs,
     "~20 down right enter ~20",
     [](Game& g) {
         EXPECT_FALSE(g.exists<obj_dialog>());
         EXPECT_EQ(g.gs.roomgo, "no") << "the answer";
         EXPECT_EQ(g.first<obj_focus>()->focus_kind(), "obj_clv") << "the ring is back on the map";
     },
     [](Game& g) {
         // The callback keeps the answer in roomgo, where the path's check can read it after the
         // dialog is gone.
         ask_question(g, "Sure?", "¿Seguro?",
                      [](Game& g2, bool yes) { g2.gs.roomgo = yes ? "yes" : "no"; });
     }},
};

} // namespace

TEST(KeysAlone, EveryScreenIsWorkedByKeys) {
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        auto r = fresh_game("keys_journey", 4);
        Game& g = r->game();
        r->frames(2);
        if (p.room) {
            g.gs.load = 0;
            // The state is filled in before the room opens, so the screen starts from these
            // values.
            if (p.setup) p.setup(g.gs);
            g.goto_screen_now(p.room);
            if (p.after_open) p.after_open(g);
            r->frames(2);
        }
        KeyPlayer k{*r};
        k.play(p.steps);
        if (p.check && !::testing::Test::HasFatalFailure()) p.check(g);
        // A fatal failure stays set for the whole test, and play would then skip every step of the
        // later paths, so the loop ends here. Failed EXPECTs do not stop it.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// The first start played from a gamepad: the same way through.
TEST(KeysAlone, APadPlaysTheFirstStart) {
    auto r = fresh_game("keys_pad_start", 4);
    r->frames(2);
    // The flag makes key send "pad" lines, so every key name in the shared steps must also be a
    // pad button name.
    KeyPlayer k{*r, true};
    k.play(paths[0].steps);
    // Any pointer or keyboard input along the way would have to be followed by a pad press for
    // this to hold; the steps send pad presses only.
    EXPECT_EQ(r->game().input().last_device(), eng::InputDevice::pad);
}
