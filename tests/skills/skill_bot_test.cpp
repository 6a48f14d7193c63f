// The random-tap bot with skills and items: besides tapping the hero's
// neighbours it arms random affordable skills, uses them on random marked
// cards (or misses, or cancels), and uses random carried items, for many
// levels of every mode and hero, checking the board's invariants all along.
#include <cstdlib>

#include "level/moves_fixture.h"
#include "skill_fixture.h"
#include "skills/card_skills.h"
#include "skills/obj_heros.h"
#include "skills/obj_itemarr.h"
#include "skills/obj_items.h"
#include "skills/obj_skillitems.h"
#include "skills/obj_skills.h"

using namespace moves_test;

namespace {

std::string last_action;
const char* const heroes[] = {"spr_warrior", "spr_assasin", "spr_ranger",
                              "spr_wizard",  "spr_heavy",   "spr_master"};

struct Report {
    int levels = 0, moves = 0, armed = 0, used = 0, cancelled = 0, items = 0, wins = 0, deaths = 0,
        walled = 0;
};

template <class T> T* pick(eng::Random& rnd, const std::vector<T*>& v) {
    return v.empty() ? nullptr : v[std::size_t(rnd.irandom_range(0, (long long)v.size() - 1))];
}

void check(Game& g, int lv) {
    const GameState& s = g.gs;
    int live = 0;
    for (obj_card* c : g.all<obj_card>()) {
        if (c->die > 0.5) continue;
        ++live;
        // With nothing armed no card may stay marked.
        if (s.skill == 0) {
            ASSERT_FALSE(skill_marked(*c))
                << "stale mark, level " << lv << " hero " << s.hero[0] << " card " << c->x << ","
                << c->y << " effect " << c->effect << " col1 " << c->col1 << " amt " << c->colamount
                << " last " << last_action;
        }
        ASSERT_GE(c->caption, 0) << "level " << lv;
    }
    ASSERT_EQ(live, s.biggame > 0.5 ? 14 : 8)
        << "level " << lv << " hero " << s.hero[0] << " last " << last_action;
    ASSERT_TRUE(s.skill == 0 || s.skill == 1 || s.skill == 2 || s.skill == 3);
    ASSERT_LE(s.cardscore, s.cardsleft) << "level " << lv;
    ASSERT_GE(s.coins, 0);
    ASSERT_GE(s.mana, 0);
    // The mana bar may add its point after the hero has held mana to its cap
    // in the same frame.
    ASSERT_LE(s.mana, raised(s.maxmana, s.ring[3] + s.manainc + s.manaevent) + 1);
    ASSERT_LE(s.life, raised(s.maxlife, s.ring[1] + s.lifeinc + s.lifeevent));
    ASSERT_LE(s.shield, raised(s.maxshield, s.ring[2] + s.shieldinc + s.shieldevent));
    for (int i = 1; i <= 6; ++i) ASSERT_GE(s.item[i], 0);
    if (s.skill != 0) {
        bool found = false;
        for (auto* b : g.all<obj_skills>())
            if (b->pos == s.skill) found = b->manareq == s.manaskillreq;
        ASSERT_TRUE(found) << "armed cost differs from its button, level " << lv;
    }
}

// One tap of the bot on a board that accepts taps.
void act(ScriptRunner& r, eng::Random& rnd, Report& rep) {
    Game& g = r.game();
    GameState& s = g.gs;
    obj_player* h = hero(g);
    std::vector<obj_card*> next, other, marked;
    for (obj_card* c : g.all<obj_card>()) {
        if (c->die > 0.5) continue;
        (std::hypot(c->x - h->x, c->y - h->y) <= 258 ? next : other).push_back(c);
        if (skill_marked(*c)) marked.push_back(c);
    }
    auto* toggle = g.first<obj_skillitems>();
    long long roll = rnd.irandom_range(0, 99);
    // Walled in by trees, which no step opens and no skill fells: a player
    // would reach for a carried axe.
    bool walled = !next.empty() && s.skill == 0;
    for (obj_card* c : next) walled = walled && c->effect == "tree";
    if (walled) {
        ++rep.walled;
        s.item[6] = std::max(s.item[6], 1.0);
        roll = 30; // the items branch
    }

    if (s.skill != 0) {
        if (roll < 70 && !marked.empty()) {
            obj_card* c = pick(rnd, marked);
            last_action = "use " + std::to_string(int(s.skill)) + " on " + c->effect;
            r.tap(c->x, c->y);
            rep.used += s.skill == 0;
        } else if (roll < 85) {
            obj_card* c = pick(rnd, rnd.irandom_range(0, 1) ? next : other);
            if (c) r.tap(c->x, c->y);
        } else {
            if (s.heros > 0.5) {
                // The armed button is on the skill bar.
                r.tap(toggle->x, toggle->y);
                r.frames(40);
            }
            for (auto* b : g.all<obj_skills>())
                if (b->pos == s.skill && b->y == 1168) {
                    r.tap(b->x, b->y);
                    rep.cancelled += s.skill == 0;
                }
        }
        return;
    }
    if (roll < 25) {
        // An affordable skill, shown on the bar.
        if (s.heros > 0.5) {
            r.tap(toggle->x, toggle->y);
            r.frames(40); // the buttons rise into the bar
        }
        std::vector<obj_skills*> ready;
        for (auto* b : g.all<obj_skills>())
            if (b->y == 1168 && b->manareq <= s.mana) ready.push_back(b);
        if (obj_skills* b = pick(rnd, ready)) {
            last_action = "arm " + std::to_string(int(b->pos));
            r.tap(b->x, b->y);
            rep.armed += s.skill != 0;
            rep.used += s.skill == 0;
        }
        return;
    }
    if (roll < 40) {
        // A carried item: the panel, its page, then the slot.
        int entry = walled ? 6 : int(rnd.irandom_range(1, 6));
        if (s.heros < 0.5) {
            r.tap(toggle->x, toggle->y);
            r.frames(40); // the slots slide into the bar
        }
        if ((entry > 3) != (s.itempage > 0.5)) {
            auto* arrow = g.first<obj_itemarr>();
            if (!arrow) return; // the level ended while the slots slid in
            r.tap(arrow->x, arrow->y);
        }
        for (auto* it : g.all<obj_items>())
            if (it->pos == entry && it->y == 1168 && it->x == 128 + (it->slot - 1) * 192) {
                double before = s.item[entry];
                r.tap(it->x, it->y);
                rep.items += s.item[entry] < before;
            }
        return;
    }
    if (roll < 42) {
        // Now and then a reserve hero steps in.
        s.hero[1] = heroes[rnd.irandom_range(0, 5)];
        for (auto* slot : g.all<obj_heros>())
            if (slot->slot == 1) r.tap(slot->x, slot->y);
        return;
    }
    obj_card* c = pick(rnd, next);
    if (!other.empty() && roll >= 95) c = pick(rnd, other);
    if (c) {
        r.tap(c->x, c->y);
        ++rep.moves;
    }
}

void play(int levels, std::uint64_t seed, Report& rep) {
    // A save folder of this process alone: other checkouts run this bot too.
    skilltest::SaveDir dir("bot" + std::to_string(seed));
    ScriptRunner r(skilltest::options(dir, seed));
    r.frames(1);
    Game& g = r.game();
    GameState& s = g.gs;
    eng::Random rnd;
    rnd.seed(seed * 104729 + 3);
    for (int lv = 0; lv < levels; ++lv) {
        LevelSetup su;
        su.mode = int(rnd.irandom_range(0, 4));
        su.world = int(rnd.irandom_range(0, 3));
        const long long kind = rnd.irandom_range(0, 9);
        if (kind == 0)
            su.bonus = true;
        else if (kind == 1)
            su.boss = int(rnd.irandom_range(1, 2));
        else
            su.level = int(rnd.irandom_range(1, 14)) + 14 * su.world;
        s.hero[0] = heroes[rnd.irandom_range(0, 5)];
        s.hero[1] = "";
        s.tutorial = 35;
        s.skilldec = double(rnd.irandom_range(0, 10) * 5);
        s.maxlife = double(rnd.irandom_range(30, 120));
        s.maxshield = double(rnd.irandom_range(15, 120));
        s.maxmana = double(rnd.irandom_range(15, 150));
        for (int i = 1; i <= 3; ++i) s.ring[i] = double(rnd.irandom_range(0, 3) * 10);
        for (int i = 1; i <= 6; ++i) s.item[i] = double(rnd.irandom_range(0, 3));
        enter_level(g, su);
        ++rep.levels;
        int frames = 0;
        const int limit = 60000;
        bool ended = false, topped = false;
        while (g.screen() == "rm_play" && frames < limit) {
            obj_player* h = hero(g);
            if (h && h->die > 0.5 && !ended) {
                ended = true;
                (s.life > 0 ? rep.wins : rep.deaths) += 1;
            }
            if (close_help_message(r)) {
                frames += 2;
            } else if (accepts_tap(g)) {
                if (!topped) {
                    // Mana for the skills, as kills would bring it.
                    s.mana = double(rnd.irandom_range(0, int(s.maxmana)));
                    topped = true;
                }
                check(g, lv);
                if (::testing::Test::HasFatalFailure()) return;
                act(r, rnd, rep);
                // The hero holds its figures to their caps on its next frame.
                r.frames(1);
                frames += 3;
            } else if (rnd.irandom_range(0, 3) == 0) {
                r.tap(double(rnd.irandom_range(300, 700)), 700);
                frames += 2;
            } else {
                r.frames(1);
                ++frames;
            }
            ASSERT_GE(s.mana, 0);
            ASSERT_GE(s.coins, 0);
        }
        if (frames >= limit) {
            int bosses = 0, live = 0;
            for (obj_card* c : g.all<obj_card>()) {
                bosses += c->effect == "boss";
                live += c->die < 0.5;
                std::printf("card %g,%g eff=%s cap=%g die=%g mov=%g card=%g\n", c->x, c->y,
                            c->effect.c_str(), c->caption, c->die, c->mov, c->card);
            }
            obj_player* h = hero(g);
            std::printf("level %g bossp %g bossdie %g burny %g score %g/%g canclick %g started %g "
                        "skill %g hero %s at %g,%g go %g,%g mov %g die %g life %g effect %s "
                        "last %s\n",
                        s.level, s.bossp, s.bossdie, s.burny, s.cardscore, s.cardsleft, s.canclick,
                        s.gamestarted, s.skill, s.hero[0].c_str(), h ? h->x : -1, h ? h->y : -1,
                        h ? h->xgo : -1, h ? h->ygo : -1, h ? h->mov : -9, h ? h->die : -9, s.life,
                        s.effect.c_str(), last_action.c_str());
        }
        ASSERT_LT(frames, limit) << "level " << lv << " never ended";
    }
}

int bot_levels() {
    if (const char* v = std::getenv("DECKWOOD_BOT_LEVELS")) return std::max(1, std::atoi(v) / 4);
    return 250;
}

// Four games of a quarter of the levels each, so ctest can run them side by side.
class SkillBot : public ::testing::TestWithParam<int> {};

TEST_P(SkillBot, RandomSkillsAndItemsAcrossEveryMode) {
    Report rep;
    const int n = bot_levels();
    play(n, 9000 + std::uint64_t(GetParam()), rep);
    std::printf("skill bot: %d levels, %d moves, %d skills armed, %d used, %d cancelled, "
                "%d items, %d wins, %d deaths, %d times walled in by trees\n",
                rep.levels, rep.moves, rep.armed, rep.used, rep.cancelled, rep.items, rep.wins,
                rep.deaths, rep.walled);
    EXPECT_EQ(rep.levels, n);
    EXPECT_GT(rep.used, 0);
    EXPECT_GT(rep.items, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, SkillBot, ::testing::Values(0, 1, 2, 3));

} // namespace
