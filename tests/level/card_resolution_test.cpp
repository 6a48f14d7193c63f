// Card resolution: the damage rule, critical hits, burning, weapons, the
// mystery card, statuses, campfires, theft and the kill check.
#include <set>

#include "fx/obj_vfx_critical.h"
#include "fx/obj_vfx_damheal.h"
#include "fx/obj_vfx_manaorb.h"
#include "level/card_effect.h"
#include "moves_fixture.h"

using namespace moves_test;

namespace {

// The creature's 12 is taken whole from the shield of 5, which leaves -7. The next frame moves
// that overdraft into life, 100 - 7 = 93, and sets the shield to 0. The first two checks must
// therefore come before any further frame runs.
TEST(DamageRule, ShieldSpillsIntoHealthOnTheNextFrame) {
    Level lv("shield_spill");
    lv.s().shield = 5;
    lv.put(704, 608, 45, "creature", 12);
    lv.tap(704, 608);
    EXPECT_EQ(lv.s().shield, -7); // for one frame
    EXPECT_EQ(lv.s().life, 100);
    lv.frames(1);
    EXPECT_EQ(lv.s().shield, 0);
    EXPECT_EQ(lv.s().life, 93);
}

// With the chance at 100 a card that rolled would be sure to show a critical, so the missing
// effect object and the exact loss of 9 both show that no roll took place.
TEST(DamageRule, PlainTrapHitsForItsValueWithoutCritical) {
    Level lv("trap");
    lv.s().critical = 100; // a trap never rolls
    lv.put(704, 608, 73, "none", 9);
    lv.tap(704, 608);
    lv.frames(1);
    EXPECT_EQ(lv.s().life, 91);
    EXPECT_FALSE(lv.g().exists<obj_vfx_critical>());
}

// Burned 1.5 against a creature of 10: every multiplier lessens the blow to
// 15 / C rounded down; a multiplier of 2 leaves 7.
TEST(CriticalHit, BurnAndCriticalCombine) {
    std::set<double> seen;
    // The seed decides the roll, so each pass builds a fresh level with another seed and stops
    // once a multiplier of 2 has turned up. Forty seeds is the limit, and the check after the loop
    // fails if none of them gave it.
    for (std::uint64_t seed = 1; seed <= 40 && !seen.count(2.0); ++seed) {
        Level lv("burn_crit", {}, seed);
        lv.s().critical = 100;
        set_status(lv.g(), "burn", 1.5, 5);
        lv.put(704, 608, 45, "creature", 10);
        lv.tap(704, 608);
        auto* cap = lv.g().first<obj_vfx_critical>();
        ASSERT_NE(cap, nullptr);
        // The multiplier is copied while the effect object is known to exist, because the frame
        // below may change or remove it.
        const double c = cap->cuant;
        seen.insert(c);
        lv.frames(1);
        // The blow lands in this frame: 10 x 1.5 = 15, divided by the multiplier and rounded down.
        // With 2 that is 7.5, so 7, and life ends at 93. The 1e-9 keeps a quotient that should be
        // whole from being floored one too low by rounding error.
        EXPECT_EQ(100 - lv.s().life, std::floor(15 / c + 1e-9)) << "multiplier " << c;
        if (c == 2.0) {
            EXPECT_EQ(lv.s().life, 93);
        }
    }
    EXPECT_TRUE(seen.count(2.0)) << "no seed rolled a multiplier of 2";
}

TEST(CriticalHit, ChanceAddsTheBonuses) {
    // Base 15 gives 16 chances in 100 (0 to 15 inclusive).
    Level lv("crit_chance");
    lv.s().critical = 15;
    // Both bonuses are cleared so that the first count measures the base chance alone.
    lv.s().critinc = lv.s().critevent = 0;
    int crits = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) crits += critical_roll(lv.g(), false) > 1;
    // A result above 1 counts as a critical. Over 4000 rolls the standard deviation is about
    // 0.006, so a margin of 0.025 leaves room for chance and still catches a wrong rate.
    EXPECT_NEAR(double(crits) / n, 0.16, 0.025);
    // If the bonus of 50 counted in the second run, the rate would be near 0.66, far outside the
    // margin.
    lv.s().critinc = 50;
    crits = 0;
    for (int i = 0; i < n; ++i) crits += critical_roll(lv.g(), true) > 1; // bosses: base alone
    EXPECT_NEAR(double(crits) / n, 0.16, 0.025);
}

// A weapon at (256, 608), creatures on its left (32) and below; above it
// a potion, to its right the hero's old place.
struct WeaponCase {
    const char* name;
    int card;
    const char* effect;
    // How many of the two creatures must lose the weapon's value; the potion is never among them.
    int expected_struck;
};

class Weapons : public ::testing::TestWithParam<WeaponCase> {};

TEST_P(Weapons, StrikeTheirNeighbours) {
    const WeaponCase& w = GetParam();
    // A sword strikes only one of the two creatures. Several seeds check that the count holds
    // whichever one it is.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        LevelSetup su;
        su.mode = 1;
        Level lv(w.name, su, seed);
        obj_card& left = lv.put(32, 608, 45, "creature", 30);
        obj_card& below = lv.put(256, 864, 45, "creature", 30);
        obj_card& above = lv.put(256, 352, 69, "heal", 30);
        lv.put(256, 608, w.card, w.effect, 10);
        lv.tap(256, 608);
        int struck = (left.caption == 20) + (below.caption == 20);
        EXPECT_EQ(struck, w.expected_struck) << "seed " << seed;
        EXPECT_EQ(above.caption, 30);
        // Together the creatures start at 60, so one hit leaves 50 and two leave 40. The sum also
        // shows that a creature that was not struck lost nothing, which the count of cards at 20
        // can't tell.
        EXPECT_EQ(left.caption + below.caption, 60 - 10 * w.expected_struck);
        EXPECT_EQ(lv.s().life, 100); // weapons never hurt the hero
    }
}

// The last argument names each case after its weapon instead of a number. The test library accepts
// only unique names made of letters, digits and underscores here.
INSTANTIATE_TEST_SUITE_P(SwordAndAxe, Weapons,
                         ::testing::Values(WeaponCase{"sword", 81, "sword", 1},
                                           WeaponCase{"axe", 82, "axe", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The axe's 10 is more than the 5 of either creature, so one tap kills both. The id is taken
// beforehand because the card object is gone once the board settles, and only a lookup by id can
// prove it without touching a dead reference.
TEST(Weapons, KillFromAfarDiesInPlaceAndIsReplaced) {
    LevelSetup su;
    su.mode = 1;
    Level lv("weapon_kill", su);
    obj_card& left = lv.put(32, 608, 45, "creature", 5);
    lv.put(256, 864, 45, "creature", 5);
    int id = left.id();
    lv.put(256, 608, 82, "axe", 10);
    double score = lv.s().cardscore;
    lv.tap(256, 608);
    ASSERT_TRUE(lv.settle());
    EXPECT_EQ(lv.g().find(id), nullptr);
    // The board may have panned by now, which shifts the x of its cards by cardsx, so the place is
    // looked up with that offset.
    EXPECT_NE(card_at(lv.g(), 32 + lv.s().cardsx, 608), nullptr);
    EXPECT_EQ(lv.s().cardscore, score + 3); // the axe and both kills count
}

// Every outcome of the mystery card, by what it did.
TEST(Mystery, GivesOneOfTenOutcomes) {
    Level lv("mystery");
    obj_card& m = lv.put(704, 608, 73, "mistery", 1);
    std::set<std::string> seen;
    // The effect is applied directly to the same card, without a tap, so the hero doesn't move
    // between rounds. Life, status and orbs are reset each time, because the outcome is recognised
    // purely by which of them changed.
    for (int i = 0; i < 300; ++i) {
        lv.s().life = 100;
        lv.s().effect = "";
        lv.s().effectdmg = lv.s().effectcount = 0;
        for (auto* o : lv.g().all<obj_vfx_manaorb>()) o->destroy();
        // This frame runs after the old orbs are destroyed and before the new effect, so that none
        // of them is left in the count.
        lv.frames(1);
        card_effect(lv.g(), m);
        const GameState& s = lv.s();
        const int orbs = lv.g().count<obj_vfx_manaorb>();
        std::string what;
        // Life is read before another frame runs, since the level cuts it back to its maximum on
        // the next one and a heal to 105 would be missed.
        if (s.life != 100) {
            EXPECT_TRUE(s.life == 105 || s.life == 115 || s.life == 125) << s.life;
            EXPECT_EQ(s.effect, "");
            what = "heal" + std::to_string(int(s.life));
        } else if (orbs) {
            EXPECT_TRUE(orbs == 1 || orbs == 2);
            what = "orbs" + std::to_string(orbs);
        } else {
            what = s.effect;
            EXPECT_GE(s.effectcount, 2);
            EXPECT_LE(s.effectcount, 5);
            if (s.effect == "poison")
                EXPECT_EQ(s.effectdmg, 5);
            else if (s.effect == "burn")
                EXPECT_TRUE(s.effectdmg >= 1.1 - 1e-9 && s.effectdmg <= 1.5 + 1e-9);
            else
                EXPECT_TRUE(s.effect == "confusion" || s.effect == "blindness" ||
                            s.effect == "paralyze")
                    << s.effect;
        }
        seen.insert(what);
    }
    // Three heals, one or two orbs and five statuses make the ten.
    EXPECT_EQ(seen.size(), 10u);
}

// The card inflicts confusion with a chance of 100 for 4 moves, yet right after the tap the status
// is empty and the hero has the tint of one without a status.
TEST(Statuses, ConfusionNeverLastsOnABossLevel) {
    LevelSetup su;
    su.boss = 1;
    Level lv("confusion_boss", su);
    lv.put_status(704, 608, "confusion", 100, 0, 4);
    lv.tap(704, 608);
    EXPECT_EQ(lv.s().effect, "");
    EXPECT_EQ(lv.s().effectcount, 0);
    EXPECT_EQ(lv.hero().col2, 8421376);
    // The next tap goes where it was aimed.
    ASSERT_TRUE(lv.settle());
    obj_card& t = lv.put(704, 864, 73, "", 1);
    lv.tap(704, 864);
    EXPECT_EQ(t.die, 1);
    EXPECT_EQ(lv.hero().ygo, 864);
}

// The last three arguments of put_status are the chance, the strength and the duration, here 100,
// 2 and 3. The sub column holds the status's index, which follows the order of the table.
TEST(Statuses, CardInflictsByChanceAndTintsTheHero) {
    struct Case {
        const char* status;
        double tint, sub;
    } cases[] = {{"poison", 8388736, 0},    {"burn", 255, 1},          {"freezing", 16776960, 2},
                 {"confusion", 8421504, 3}, {"paralyze", 12632256, 4}, {"blindness", 32896, 5},
                 {"stole", 65535, 6}};
    for (const Case& k : cases) {
        Level lv(std::string("status_") + k.status);
        lv.put_status(704, 608, k.status, 100, 2, 3);
        lv.tap(704, 608);
        EXPECT_EQ(lv.s().effect, k.status);
        EXPECT_EQ(lv.s().effectcount, 3);
        EXPECT_EQ(lv.s().effectsub, k.sub) << k.status;
        EXPECT_EQ(lv.hero().col2, k.tint) << k.status;
        // A chance of 0 never inflicts.
        ASSERT_TRUE(lv.settle());
        // The first status is wiped by hand; otherwise it could still be active and the check for
        // an empty status would say nothing about the second card.
        lv.s().effect = "";
        lv.s().effectcount = 0;
        lv.put_status(704, 352, k.status, 0, 0, 0);
        lv.tap(704, 352);
        EXPECT_EQ(lv.s().effect, "") << k.status;
    }
}

// The card wants 5 coins and the hero has 3. The second check, 60 frames later, makes sure that
// nothing more is taken and the count doesn't drop below 0.
TEST(Statuses, TheftWithTooFewCoinsTakesThemAll) {
    Level lv("theft");
    lv.s().coins = 3;
    lv.put_status(704, 608, "stole", 100, 5, 2);
    lv.tap(704, 608);
    EXPECT_EQ(lv.s().coins, 0);
    lv.frames(60);
    EXPECT_EQ(lv.s().coins, 0);
    // A card without status data takes nothing while the status lasts.
    ASSERT_TRUE(lv.settle());
    lv.s().coins = 4;
    lv.put(704, 352, 73, "", 1);
    lv.tap(704, 352);
    EXPECT_EQ(lv.s().coins, 4);
}

// The blow still lands, 100 - 6 = 94, and the tap uses up one of the two frozen moves, although
// the hero stays at x 480. The card is spent all the same, so a new one must fill its place.
TEST(Statuses, FrozenHeroStaysAndTheCardIsReplaced) {
    Level lv("frozen");
    set_status(lv.g(), "freezing", 0, 2);
    obj_card& c = lv.put(704, 608, 45, "creature", 6);
    int id = c.id();
    lv.tap(704, 608);
    lv.frames(1);
    EXPECT_EQ(lv.s().life, 94);
    EXPECT_EQ(lv.s().effectcount, 1);
    ASSERT_TRUE(lv.settle());
    EXPECT_EQ(lv.hero().x, 480);
    EXPECT_EQ(lv.g().find(id), nullptr);
    EXPECT_NE(card_at(lv.g(), 704, 608), nullptr);
}

// The hero starts without a status, so the 1.3 in the damage comes from the burn this same fire
// sets: it has to be in force before the blow is worked out. Without it the loss would be 20, not
// 26.
TEST(Campfire, LitFireBurnsTheHeroWhoStepsIn) {
    Level lv("campfire_burn");
    lv.put(704, 608, 73, "campfire", 2);
    lv.tap(704, 608);
    lv.frames(1);
    EXPECT_EQ(lv.s().life, 74); // 10 x 2 x 1.3
    EXPECT_EQ(lv.s().effect, "burn");
    EXPECT_EQ(lv.s().effectdmg, 1.3);
    EXPECT_EQ(lv.s().effectcount, 5);
}

TEST(Campfire, OutFireDoesNothing) {
    Level lv("campfire_out");
    lv.put(704, 608, 73, "campfire", 0);
    lv.tap(704, 608);
    lv.frames(1);
    EXPECT_EQ(lv.s().life, 100);
    EXPECT_EQ(lv.s().effect, "");
}

// A sideways move gains a twentieth of the current life times the fire's value, and an up or down
// move a flat 5. Either way the fire drops from 3 to 2. Life starts at 40 so that the gain isn't
// cut off by the maximum.
TEST(Campfire, WarmsAHeroFinishingAMoveBesideIt) {
    struct Case {
        const char* name;
        double tx, ty; // the move
        double fx, fy; // the fire, next to where the hero arrives
        double gain;
    } cases[] = {{"sideways", 704, 608, 704, 352, 6}, // 40 / 20 x 3
                 {"updown", 480, 352, 704, 352, 5}};
    for (const Case& k : cases) {
        Level lv(std::string("campfire_warm_") + k.name);
        obj_card& fire = lv.put(k.fx, k.fy, 73, "campfire", 3);
        lv.put(k.tx, k.ty, 73, "", 1);
        lv.s().life = 40;
        lv.tap(k.tx, k.ty);
        ASSERT_TRUE(lv.settle());
        EXPECT_EQ(lv.s().life, 40 + k.gain) << k.name;
        EXPECT_EQ(fire.caption, 2) << k.name;
        EXPECT_EQ(fire.die, 0); // an out fire stays on the board
    }
}

// The blow takes 1 to 10 from the boss and costs the hero double: a boss down to 193 leaves life
// at 86. If poison did bite, its 4 would break that equality.
TEST(Boss, BlowExchangeNeverMovesTheHero) {
    LevelSetup su;
    su.boss = 1;
    Level lv("boss_blow", su);
    obj_card* boss = card_at(lv.g(), 480, 352); // the first card dealt is the boss
    ASSERT_NE(boss, nullptr);
    boss->effect = "boss";
    boss->caption = 200;
    // A blow is no move: poison does not bite and its duration stays.
    set_status(lv.g(), "poison", 4, 3);
    lv.tap(480, 352);
    EXPECT_EQ(lv.s().effectcount, 3);
    EXPECT_LT(boss->caption, 200);
    EXPECT_GE(boss->caption, 190);
    lv.frames(1);
    EXPECT_EQ(int(lv.s().life) % 2, 0); // twice the blow it dealt
    EXPECT_EQ(100 - lv.s().life, 2 * (200 - boss->caption));
    EXPECT_EQ(lv.hero().ygo, 608);
    EXPECT_EQ(boss->die, 0);
}

// A creature at 0 beside the hero goes through the same steps as a tapped one: it turns, the hero
// heads for its place and clicks are locked until the board settles. The far one is tried only
// after that, and its die is still 0 right after the call.
TEST(KillCheck, NeighbourFinishedBySkillIsOpenedAsATap) {
    Level lv("killcheck");
    obj_card& c = lv.put(480, 352, 45, "creature", 0);
    scr_killcheck(lv.g(), c);
    EXPECT_EQ(c.die, 1);
    EXPECT_EQ(lv.hero().ygo, 352);
    EXPECT_EQ(lv.s().canclick, 0);
    ASSERT_TRUE(lv.settle());
    EXPECT_EQ(lv.s().life, 100); // a creature at 0 hurts for 0
    // One not next to the hero dies on its own.
    obj_card& far = lv.put(256, 864, 45, "creature", 0);
    scr_killcheck(lv.g(), far);
    EXPECT_EQ(far.die, 0);
}

TEST(Pickups, CoinCardPaysItsValueOnArrival) {
    Level lv("coin_card");
    lv.s().coins = 2;
    lv.put(704, 608, 73, "coin", 6);
    lv.tap(704, 608);
    EXPECT_EQ(lv.s().coins, 2); // not before they arrive
    lv.frames(200);
    EXPECT_EQ(lv.s().coins, 8);
}

// 14 / 5 rounds down to 2 orbs. Each brings 5, so mana ends at 10 and the remaining 4 are lost.
TEST(Pickups, ManaCardSendsOneOrbPerFive) {
    Level lv("mana_card");
    lv.s().mana = 0;
    lv.put(704, 608, 73, "mana", 14);
    lv.tap(704, 608);
    EXPECT_EQ(lv.g().count<obj_vfx_manaorb>(), 2);
    lv.frames(200);
    EXPECT_EQ(lv.s().mana, 10);
}

} // namespace
