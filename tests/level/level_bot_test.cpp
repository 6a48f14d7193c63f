// The random-tap bot: plays many levels of every mode, tapping a random
// neighbour of the hero whenever the board accepts a tap (and now and then a
// card that is not a neighbour, or a press anywhere to hurry the board, or a
// click whose press and release fall in one frame while the board is still
// moving), and checks the board's invariants all along: after every move
// each place of the grid holds exactly one card.
#include <cstdlib>

#include "moves_fixture.h"
#include "screens/obj_golev.h"

using namespace moves_test;

namespace {

struct BotReport {
    int levels = 0, moves = 0, wins = 0, deaths = 0, frames = 0;
};

LevelSetup random_setup(eng::Random& rnd) {
    LevelSetup su;
    su.mode = int(rnd.irandom_range(0, 4));
    su.world = int(rnd.irandom_range(0, 3));
    su.ng = int(rnd.irandom_range(0, 3));
    const long long kind = rnd.irandom_range(0, 9);
    if (kind == 0) {
        su.bonus = true;
    } else if (kind == 1) {
        su.boss = int(rnd.irandom_range(1, 2));
    } else {
        // Mostly early levels, as a run meets them; now and then a late one.
        int node = int(rnd.irandom_range(1, 14));
        su.level =
            rnd.irandom_range(0, 3) == 0 ? node + 14 * su.world + 56 * su.ng : node + 14 * su.world;
    }
    return su;
}

void check_board(Game& g, const char* when, int level_no) {
    const GameState& s = g.gs;
    int live = 0;
    for (obj_card* c : g.all<obj_card>())
        if (c->die < 0.5) ++live;
    const int want = s.biggame > 0.5 ? 14 : 8;
    ASSERT_EQ(live, want) << when << ", level " << level_no;
    ASSERT_LE(s.cardscore, s.cardsleft) << when << ", level " << level_no;
    ASSERT_GE(s.coins, 0) << when << ", level " << level_no;
    ASSERT_LE(s.life, raised(s.maxlife, s.ring[1] + s.lifeinc + s.lifeevent)) << when;
    ASSERT_GE(s.life, 0) << when;
    ASSERT_LE(s.shield, raised(s.maxshield, s.ring[2] + s.shieldinc + s.shieldevent)) << when;
}

// A click whose press and release fall in one frame, as a fast click or a
// frame hitch gives them.
void quick_click(ScriptRunner& r, double x, double y) {
    r.game().input().pointer_move(x, y);
    r.game().input().button_down(eng::Button::primary);
    r.game().input().button_up(eng::Button::primary);
    r.frames(1);
}

void play(int levels, std::uint64_t seed, BotReport& rep) {
    ScriptRunner::Options o = options("bot" + std::to_string(seed), seed);
    struct Cleanup {
        std::string dir;
        ~Cleanup() {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    } cleanup{o.game.save_dir};
    ScriptRunner r(o);
    r.frames(1);
    Game& g = r.game();
    eng::Random rnd;
    rnd.seed(seed * 7919 + 1);
    for (int lv = 0; lv < levels; ++lv) {
        // The transition cover outlives the screen it leaves.
        while (obj_golev* cover = g.first<obj_golev>()) cover->destroy();
        LevelSetup su = random_setup(rnd);
        GameState& s = g.gs;
        // A run's upgrades and statuses of every size.
        for (int i = 1; i <= 3; ++i) s.ring[i] = double(rnd.irandom_range(0, 3) * 10);
        s.maxlife = double(rnd.irandom_range(30, 120));
        s.maxsword = double(rnd.irandom_range(0, 4));
        s.maxaxe = double(rnd.irandom_range(0, 4));
        s.coins = double(rnd.irandom_range(0, 40));
        enter_level(g, su);
        ++rep.levels;
        int frames = 0;
        const int limit = 60000; // a level that runs this long has hung
        bool ended = false;
        while (g.screen() == "rm_play" && frames < limit) {
            obj_player* h = hero(g);
            if (h && h->die > 0.5 && !ended) {
                ended = true;
                (s.life > 0 ? rep.wins : rep.deaths) += 1;
            }
            // Once the outcome has sent the game on, the next level begins
            // at once (the cover's fade is not the bot's business).
            if (ended && (g.screen_change_pending() || cover_exists(g))) break;
            if (close_help_message(r)) {
                frames += 2;
            } else if (accepts_tap(g)) {
                check_board(g, "before a move", lv);
                if (::testing::Test::HasFatalFailure()) return;
                std::vector<obj_card*> next, other;
                for (obj_card* c : g.all<obj_card>()) {
                    if (c->die > 0.5) continue;
                    (std::hypot(c->x - h->x, c->y - h->y) <= 258 ? next : other).push_back(c);
                }
                ASSERT_FALSE(next.empty()) << "no neighbour to tap, level " << lv;
                obj_card* pick =
                    next[std::size_t(rnd.irandom_range(0, (long long)next.size() - 1))];
                if (!other.empty() && rnd.irandom_range(0, 9) == 0)
                    pick = other[std::size_t(rnd.irandom_range(0, (long long)other.size() - 1))];
                if (rnd.irandom_range(0, 3) == 0) {
                    quick_click(r, pick->x, pick->y);
                    frames += 1;
                } else {
                    r.tap(pick->x, pick->y);
                    frames += 2;
                }
                ++rep.moves;
            } else if (const long long roll = rnd.irandom_range(0, 3); roll == 0) {
                // An impatient press between two rows of cards hurries the board along.
                r.tap(double(rnd.irandom_range(40, 920)), 480);
                frames += 2;
            } else if (roll == 1 && h && h->mov == -1) {
                // A quick click on a card beside where the hero is bound,
                // while the hero or the cards are still on their way.
                std::vector<obj_card*> near;
                for (obj_card* c : g.all<obj_card>())
                    if (c->die < 0.5 && std::hypot(c->xgo - h->xgo, c->ygo - h->ygo) <= 258)
                        near.push_back(c);
                if (!near.empty()) {
                    obj_card* c =
                        near[std::size_t(rnd.irandom_range(0, (long long)near.size() - 1))];
                    quick_click(r, c->x, c->y);
                } else {
                    r.frames(1);
                }
                ++frames;
            } else {
                r.frames(1);
                ++frames;
            }
            ASSERT_GE(s.coins, 0);
            ASSERT_LE(s.cardscore, s.cardsleft);
            if (g.screen() == "rm_play" && s.life > 0) {
                const std::string fault = board_places_fault(g);
                ASSERT_EQ(fault, "")
                    << "level " << lv << " (mode " << su.mode << "), frame " << frames;
            }
        }
        rep.frames += frames;
        if (frames >= limit) {
            obj_player* h = hero(g);
            std::printf("hung: life %g cardscore %g/%g canclick %g gamestarted %g effect '%s' %g "
                        "hero mov %g die %g at %g,%g go %g,%g act %g,%g cards %d burny %g\n",
                        s.life, s.cardscore, s.cardsleft, s.canclick, s.gamestarted,
                        s.effect.c_str(), s.effectcount, h ? h->mov : -9, h ? h->die : -9,
                        h ? h->x : 0, h ? h->y : 0, h ? h->xgo : 0, h ? h->ygo : 0,
                        h ? h->xgoact : 0, h ? h->ygoact : 0, g.count<obj_card>(), s.burny);
            for (obj_card* c : g.all<obj_card>())
                std::printf("  card %g '%s' v%g at %g,%g go %g,%g mov %g die %g\n", c->card,
                            c->effect.c_str(), c->caption, c->x, c->y, c->xgo, c->ygo, c->mov,
                            c->die);
        }
        ASSERT_LT(frames, limit) << "level " << lv << " never ended (mode " << su.mode << ", index "
                                 << s.level << ")";
    }
}

// 1,000 levels in all, in four parts that the test runner can run side by
// side; DECKWOOD_BOT_LEVELS sets the total.
int bot_levels() {
    if (const char* v = std::getenv("DECKWOOD_BOT_LEVELS")) return std::max(4, std::atoi(v));
    return 1000;
}

class LevelBot : public ::testing::TestWithParam<int> {};

TEST_P(LevelBot, RandomTapsAcrossEveryMode) {
    BotReport rep;
    const int n = bot_levels() / 4;
    play(n, 20261223 + std::uint64_t(GetParam()), rep);
    std::printf("bot part %d: %d levels, %d moves, %d wins, %d deaths, %d frames\n", GetParam(),
                rep.levels, rep.moves, rep.wins, rep.deaths, rep.frames);
    EXPECT_EQ(rep.levels, n);
    EXPECT_GT(rep.wins, 0);
    EXPECT_GT(rep.deaths, 0);
}

INSTANTIATE_TEST_SUITE_P(Parts, LevelBot, ::testing::Values(0, 1, 2, 3));

} // namespace
