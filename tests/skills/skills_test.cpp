// Skill buttons and the eighteen skills, played on a real level board.
#include "fx/obj_vfx_pointer.h"
#include "level/moves_fixture.h"
#include "skill_fixture.h"
#include "skills/card_skills.h"

using namespace skilltest;

TEST(SkillButtons, CostsFollowTheHeroAndTheDiscount) {
    Board b("costs");
    b.s().skilldec = 5;
    b.open("spr_warrior");
    // 15, 25 and 35 less 5 %, rounded down.
    EXPECT_EQ(b.button(1).manareq, 14);
    EXPECT_EQ(b.button(2).manareq, 23);
    EXPECT_EQ(b.button(3).manareq, 33);
    // A discount won during the level waits for the next one.
    b.s().skilldec = 50;
    b.settle(5);
    EXPECT_EQ(b.button(1).manareq, 14);
}

TEST(SkillButtons, ArmMarkCancel) {
    Board b("arm");
    b.open("spr_warrior");
    b.clear_board();
    obj_card& foe = b.lay(right_x, hy, "creature", 12);
    obj_card& potion = b.lay(left_x, hy, "heal", 5);
    obj_card& far_boss = b.lay(right_x, up_y, "boss", 50); // diagonal: not next to the hero
    b.s().mana = 40;
    b.sounds();
    b.tap_skill(1);
    EXPECT_EQ(b.s().skill, 1);
    EXPECT_EQ(b.s().manaskillreq, 15);
    EXPECT_EQ(b.s().gamestarted, 1);
    EXPECT_TRUE(skill_marked(foe));
    EXPECT_FALSE(skill_marked(potion));
    EXPECT_FALSE(skill_marked(far_boss));
    EXPECT_EQ(b.button(1).col2, 65280);

    // A tap on an unmarked card is refused and changes nothing.
    b.tap(left_x, hy);
    EXPECT_EQ(b.s().skill, 1);
    EXPECT_EQ(foe.caption, 12);
    EXPECT_GE(Board::count(b.sounds(), "s_error"), 1);

    // The armed button again cancels: no mana spent, marks gone.
    b.tap_skill(1);
    EXPECT_EQ(b.s().skill, 0);
    EXPECT_FALSE(skill_marked(foe));
    b.settle(40);
    EXPECT_EQ(b.s().mana, 40);
    EXPECT_EQ(b.hero().x, hx);
}

TEST(SkillButtons, ArmingAnotherKeepsTheFirstMarks) {
    Board b("rearm");
    b.open("spr_assasin");
    b.clear_board();
    obj_card& plain = b.lay(left_x, hy, "", 1);
    b.s().mana = 60;
    b.tap_skill(2); // swap: every card next to the hero
    EXPECT_TRUE(skill_marked(plain));
    b.tap_skill(1); // execute: creatures only, but the swap's marks stay
    EXPECT_EQ(b.s().skill, 1);
    EXPECT_TRUE(skill_marked(plain));
    // Used on that plain card the execute finds no creature: unmarked, still
    // armed, nothing spent.
    b.tap(left_x, hy);
    EXPECT_EQ(b.s().skill, 1);
    EXPECT_FALSE(skill_marked(plain));
    b.settle(40);
    EXPECT_EQ(b.s().mana, 60);
}

TEST(SkillButtons, RefusedWithoutManaOrWhileTheBarCounts) {
    Board b("refuse");
    b.open("spr_warrior");
    b.lay(right_x, hy, "creature", 12);
    b.s().mana = 10;
    b.sounds();
    b.tap_skill(1);
    EXPECT_EQ(b.s().skill, 0);
    EXPECT_EQ(Board::count(b.sounds(), "s_error"), 1);

    b.s().mana = 30;
    b.g().first<obj_manabar>()->add = 5; // orbs still arriving
    b.tap_skill(1);
    EXPECT_EQ(b.s().skill, 0);
    EXPECT_EQ(Board::count(b.sounds(), "s_error"), 0);
}

TEST(SkillButtons, ParalysedHeroCannotArmOrInspect) {
    Board b("paralysed");
    b.open("spr_warrior");
    b.lay(right_x, hy, "creature", 12);
    b.s().mana = 50;
    b.s().effect = "paralyze";
    b.s().effectcount = 3;
    EXPECT_FALSE(b.button(1).usable());
    b.tap_skill(1);
    EXPECT_EQ(b.s().skill, 0);
    b.run("hold 128 1168 40");
    EXPECT_EQ(b.g().screen(), "rm_play");
    b.s().effect = "";
    EXPECT_TRUE(b.button(1).usable());
}

TEST(SkillButtons, LongPressOpensTheHeroSheet) {
    Board b("longpress");
    b.open("spr_ranger");
    b.s().tutorial = 26;
    b.s().life = 5;
    b.run("hold 320 1168 35");
    b.r.frames(1);
    EXPECT_EQ(b.s().info, 39);
    EXPECT_EQ(b.s().skillsinfo, 1);
    EXPECT_EQ(b.s().roomgo, "rm_play");
    EXPECT_EQ(b.s().tutorial, 27);
    EXPECT_EQ(b.s().life, b.s().maxlife);
    EXPECT_EQ(b.s().skill, 0); // the release after the sheet opened arms nothing
}

// ---- warrior

TEST(Warrior, HalvingStrike) {
    struct Case {
        double life, left;
    } cases[] = {{7, 3}, {40, 20}, {41, 21}, {90, 70}};
    for (auto& c : cases) {
        Board b("warrior1");
        b.open("spr_warrior");
        obj_card& foe = b.lay(right_x, hy, "creature", c.life);
        b.s().mana = 15;
        b.use_skill(1, right_x, hy);
        EXPECT_EQ(foe.caption, c.left) << c.life;
        EXPECT_EQ(b.s().skill, 0);
        b.settle(40);
        EXPECT_EQ(b.s().mana, 0);
        EXPECT_EQ(b.hero().x, hx); // no kill step
    }
}

TEST(Warrior, BlowOfHalfTheHealth) {
    struct Case {
        double life, foe, left;
    } cases[] = {{100, 50, 15}, {9, 50, 46}, {71, 40, 5}};
    for (auto& c : cases) {
        Board b("warrior2");
        b.open("spr_warrior");
        obj_card& foe = b.lay(left_x, hy, "creature", c.foe);
        b.s().life = c.life;
        b.s().mana = 25;
        b.use_skill(2, left_x, hy);
        EXPECT_EQ(foe.caption, c.left) << c.life;
        EXPECT_EQ(b.s().life, c.life); // the hero loses nothing
    }
}

TEST(Warrior, LungeHitsTheWholeRowAndCostsOnce) {
    Board b("lunge");
    b.open("spr_warrior", true);
    obj_card& near = b.lay(right_x, hy, "creature", 30);
    obj_card& far = b.lay(far_right_x, hy, "boss", 40);
    obj_card& behind = b.lay(left_x, hy, "creature", 30);
    obj_card& above = b.lay(right_x, up_y, "creature", 30);
    b.s().mana = 40;
    b.use_skill(3, right_x, hy);
    EXPECT_EQ(near.caption, 15);
    EXPECT_EQ(far.caption, 25);
    EXPECT_EQ(behind.caption, 30);
    EXPECT_EQ(above.caption, 30);
    b.settle(60);
    EXPECT_EQ(b.s().mana, 5);
}

TEST(Warrior, DistantBossAndEmptyBoardGiveNoTarget) {
    Board b("warrior_empty");
    b.open("spr_warrior", true);
    b.clear_board();
    obj_card& boss = b.lay(far_right_x, hy, "boss", 40);
    b.s().mana = 40;
    b.tap_skill(1);
    EXPECT_FALSE(skill_marked(boss));
    EXPECT_EQ(b.s().skill, 1); // stays armed until cancelled
    b.tap(far_right_x, hy);
    EXPECT_EQ(boss.caption, 40);
    b.tap_skill(1);
    EXPECT_EQ(b.s().skill, 0);
    b.settle(40);
    EXPECT_EQ(b.s().mana, 40);
}

// ---- assassin

TEST(Assassin, ExecuteOnABossTradesBlows) {
    Board b("assassin1boss");
    b.open("spr_assasin");
    obj_card& boss = b.lay(hx, down_y, "boss", 100);
    b.s().mana = 15;
    b.use_skill(1, hx, down_y);
    double d = 100 - boss.caption;
    EXPECT_GE(d, 5);
    EXPECT_LE(d, 20);
    EXPECT_EQ(b.s().life, 100 - d);
    EXPECT_EQ(boss.die, 0);
}

TEST(Assassin, SwapTradesPlacesWithoutOpening) {
    Board b("assassin2");
    b.open("spr_assasin");
    obj_card& potion = b.lay(left_x, hy, "heal", 10);
    b.s().mana = 10;
    double score = b.s().cardscore;
    b.use_skill(2, left_x, hy);
    b.settle(60);
    EXPECT_EQ(b.hero().x, left_x);
    EXPECT_EQ(potion.x, hx);
    EXPECT_EQ(potion.die, 0);
    EXPECT_EQ(b.s().life, 100);
    EXPECT_EQ(b.s().cardscore, score);
}

// The swap leaves taps open while the hero slides: a click whose press and
// release fall in one frame then must still close up from the hero's new place.
TEST(Assassin, QuickClickDuringTheSwapKeepsOneCardPerPlace) {
    Board b("assassin_quick");
    b.open("spr_assasin");
    b.s().mana = 10;
    b.use_skill(2, left_x, hy);
    b.r.frames(1);
    ASSERT_NE(b.hero().x, left_x) << "the hero is no longer sliding";
    b.run("press " + std::to_string(int(left_x)) + " " + std::to_string(int(up_y)));
    b.run("release " + std::to_string(int(left_x)) + " " + std::to_string(int(up_y)));
    b.r.frames(1);
    EXPECT_EQ(moves_test::board_places_fault(b.g()), "");
    b.settle(120);
    EXPECT_EQ(moves_test::board_places_fault(b.g()), "");
    EXPECT_EQ(b.hero().x, left_x);
    EXPECT_EQ(b.hero().y, up_y);
}

TEST(Assassin, ManaStrikeSpendsAllTheMana) {
    Board b("assassin3");
    b.open("spr_assasin");
    obj_card& foe = b.lay(hx, up_y, "creature", 50);
    b.s().mana = 42;
    b.use_skill(3, hx, up_y);
    EXPECT_EQ(foe.caption, 8);
    b.settle(80);
    EXPECT_EQ(b.s().mana, 0);
}

// ---- ranger

TEST(Ranger, ArrowBurstHitsEveryNeighbourAtOnce) {
    Board b("ranger1");
    b.open("spr_ranger");
    obj_card& a = b.lay(left_x, hy, "creature", 12);
    obj_card& c = b.lay(hx, up_y, "creature", 3);
    obj_card& boss = b.lay(right_x, hy, "boss", 30);
    obj_card& corner = b.lay(left_x, up_y, "creature", 12);
    b.s().mana = 20;
    b.sounds();
    b.tap_skill(1);
    EXPECT_EQ(b.s().skill, 0);
    EXPECT_EQ(a.caption, 7);
    EXPECT_EQ(boss.caption, 25);
    EXPECT_EQ(corner.caption, 12);
    EXPECT_EQ(c.caption, 0); // capped, and it dies in place
    EXPECT_EQ(Board::count(b.sounds(), "s_ranger_skill1"), 1);
    b.settle(120);
    EXPECT_EQ(b.s().mana, 10); // 20 less 15, and the kill's mana orb
    EXPECT_EQ(b.hero().x, hx);
    EXPECT_EQ(b.hero().y, hy);
}

TEST(Ranger, ImmediateSkillOnAnEmptyBoardStillSpends) {
    Board b("ranger1empty");
    b.open("spr_ranger");
    b.clear_board();
    b.s().mana = 20;
    b.tap_skill(1);
    b.settle(40);
    EXPECT_EQ(b.s().mana, 5);
}

TEST(Ranger, LongShotReachesAnyCard) {
    Board b("ranger2");
    b.open("spr_ranger", true);
    obj_card& foe = b.lay(far_left_x, down_y, "creature", 25);
    b.s().mana = 20;
    b.use_skill(2, far_left_x, down_y);
    EXPECT_EQ(foe.caption, 5);
    obj_card& weak = b.lay(far_right_x, up_y, "creature", 12);
    int weak_id = weak.id();
    b.settle(40);
    b.s().mana = 20;
    b.use_skill(2, far_right_x, up_y);
    EXPECT_EQ(weak.caption, 0);
    b.settle(120);
    // Killed from afar: it died where it lay, a new card took its place and
    // the hero did not move.
    EXPECT_EQ(b.hero().x, hx);
    EXPECT_EQ(b.hero().y, hy);
    EXPECT_EQ(b.g().find(weak_id), nullptr);
    EXPECT_EQ(b.at(far_right_x, up_y).x, far_right_x);
}

TEST(Ranger, ArrowRainFallsOnEveryFoe) {
    Board b("ranger3");
    b.open("spr_ranger", true);
    std::vector<obj_card*> foes;
    for (double x : {far_left_x, left_x, right_x, far_right_x})
        for (double y : {up_y, down_y}) foes.push_back(&b.lay(x, y, "creature", 100));
    b.s().mana = 40;
    b.tap_skill(3);
    int fives = 0;
    for (auto* f : foes) {
        double d = 100 - f->caption;
        EXPECT_TRUE(d == 5 || d == 10 || d == 15) << d;
        fives += d == 5;
    }
    EXPECT_GT(fives, 0);
}

// ---- wizard

TEST(Wizard, DrainHealsHalfTheDamage) {
    Board b("wizard1", 11);
    b.open("spr_wizard");
    obj_card& foe = b.lay(right_x, hy, "creature", 100);
    b.s().life = 50;
    b.s().mana = 15;
    b.use_skill(1, right_x, hy);
    double d = 100 - foe.caption;
    EXPECT_GE(d, 5);
    EXPECT_LE(d, 20);
    EXPECT_EQ(b.s().life, 50 + std::floor(d / 2 + 0.5));
}

TEST(Wizard, ExchangeRedealsTheCardInPlace) {
    Board b("wizard2");
    b.open("spr_wizard");
    obj_card& c = b.lay(left_x, hy, "creature", 77);
    c.color = 255;
    double bads = b.s().bads, items = b.s().items, puse = b.s().puse;
    b.s().mana = 20;
    b.use_skill(2, left_x, hy);
    EXPECT_EQ(c.die, 0);
    EXPECT_NE(c.color, 255); // another group
    EXPECT_EQ(c.skiller, 0);
    EXPECT_EQ(b.s().bads + b.s().items + b.s().puse, bads + items + puse);
    b.settle(40);
    EXPECT_EQ(b.s().mana, 0);
}

TEST(Wizard, ExchangeRefusesBossesAndAnEmptyDeck) {
    for (bool boss : {true, false}) {
        Board b("wizard2refuse");
        b.open("spr_wizard");
        obj_card& c = b.lay(hx, up_y, boss ? "boss" : "creature", 40);
        if (!boss) b.s().bads = b.s().items = b.s().puse = 0;
        b.s().mana = 20;
        b.sounds();
        b.use_skill(2, hx, up_y);
        EXPECT_EQ(Board::count(b.sounds(), "s_error"), 1) << boss;
        EXPECT_EQ(b.s().skill, 0);
        EXPECT_EQ(c.effect, boss ? "boss" : "creature");
        EXPECT_EQ(c.caption, 40);
        b.settle(40);
        EXPECT_EQ(b.s().mana, 20);
    }
}

TEST(Wizard, FireRingBurnsTheNeighbours) {
    Board b("wizard3");
    b.open("spr_wizard");
    obj_card& a = b.lay(left_x, hy, "creature", 100);
    obj_card& boss = b.lay(hx, up_y, "boss", 100);
    obj_card& corner = b.lay(right_x, down_y, "creature", 100);
    b.s().mana = 40;
    b.tap_skill(3);
    for (obj_card* c : {&a, &boss}) {
        EXPECT_GE(100 - c->caption, 10);
        EXPECT_LE(100 - c->caption, 30);
    }
    EXPECT_EQ(corner.caption, 100);
}

// ---- heavy

TEST(Heavy, ForgedShield) {
    Board b("heavy1");
    b.open("spr_heavy");
    b.s().mana = 15;
    b.tap_skill(1);
    EXPECT_EQ(b.s().shield, 10);
    b.settle(40);
    EXPECT_EQ(b.s().mana, 0);
}

TEST(Heavy, ManaIntoShieldUpToFifty) {
    struct Case {
        double mana, shield, left;
    } cases[] = {{30, 30, 0}, {80, 50, 30}, {50, 50, 0}};
    for (auto& c : cases) {
        Board b("heavy2");
        b.open("spr_heavy");
        b.s().mana = c.mana;
        b.tap_skill(2);
        EXPECT_EQ(b.s().shield, c.shield) << c.mana;
        b.settle(120);
        EXPECT_EQ(b.s().mana, c.left) << c.mana;
    }
}

TEST(Heavy, LastStandFillsTheShieldForHalfTheHealth) {
    struct Case {
        double maxshield, shield_before, life, shield, left;
    } cases[] = {{60, 5, 41, 60, 20}, {150, 20, 100, 120, 50}, {200, 0, 1, 100, 0}};
    for (auto& c : cases) {
        Board b("heavy3");
        b.open("spr_heavy");
        b.s().maxshield = c.maxshield;
        b.s().shield = c.shield_before;
        b.s().life = c.life;
        b.s().mana = 45;
        b.tap_skill(3);
        EXPECT_EQ(b.s().shield, c.shield) << c.life;
        EXPECT_EQ(b.s().life, c.left) << c.life;
    }
}

// ---- master

TEST(Master, ManaIntoHealth) {
    struct Case {
        double mana, healed, left;
    } cases[] = {{59, 30, 0}, {60, 30, 0}, {100, 30, 40}, {25, 13, 0}};
    for (auto& c : cases) {
        Board b("master2");
        b.open("spr_master");
        b.s().life = 50;
        b.s().mana = c.mana;
        b.tap_skill(2);
        EXPECT_EQ(b.s().life, 50 + c.healed) << c.mana;
        b.settle(120);
        EXPECT_EQ(b.s().mana, c.left) << c.mana;
    }
}

TEST(Master, ExchangeEveryCreatureButBosses) {
    Board b("master3");
    b.open("spr_master");
    b.clear_board();
    obj_card& a = b.lay(left_x, hy, "creature", 10);
    a.color = 255;
    obj_card& boss = b.lay(hx, up_y, "boss", 60);
    b.s().mana = 50;
    b.tap_skill(3);
    EXPECT_NE(a.color, 255);
    EXPECT_EQ(boss.effect, "boss");
    b.settle(80);
    EXPECT_EQ(b.s().mana, 0);
}

TEST(Master, ExchangeWithAnEmptyDeckChangesNothing) {
    Board b("master3empty");
    b.open("spr_master");
    obj_card& a = b.lay(left_x, hy, "creature", 10);
    b.s().bads = b.s().items = b.s().puse = 0;
    b.s().mana = 50;
    b.sounds();
    b.tap_skill(3);
    EXPECT_EQ(a.effect, "creature");
    EXPECT_EQ(a.caption, 10);
    EXPECT_EQ(b.s().skill, 0);
    EXPECT_EQ(Board::count(b.sounds(), "s_error"), 1);
    b.settle(60);
    EXPECT_EQ(b.s().mana, 50);
}

// ---- tutorial

// Step 22 (arm a skill) and 23 (use it) move on with every hero's first skill.
TEST(SkillTutorial, EveryHerosFirstSkillMovesItOn) {
    struct Case {
        const char* hero;
        bool targeted;
    } cases[] = {{"spr_warrior", true}, {"spr_assasin", true}, {"spr_ranger", false},
                 {"spr_wizard", true},  {"spr_heavy", false},  {"spr_master", true}};
    for (auto& c : cases) {
        Board b(std::string("tuto_") + c.hero);
        b.open(c.hero);
        b.lay(right_x, hy, "creature", 30);
        b.lay(hx, down_y, "sword", 10); // something for the master to reach
        b.s().tutorial = 21;
        b.s().mana = 15;
        b.r.frames(2);
        ASSERT_EQ(b.s().tutorial, 22) << c.hero;
        b.tap_skill(1);
        if (c.targeted) {
            EXPECT_EQ(b.s().tutorial, 23) << c.hero;
            EXPECT_EQ(b.s().skill, 1) << c.hero;
            // An unmarked card does not count.
            b.tap(left_x, up_y);
            EXPECT_EQ(b.s().tutorial, 23) << c.hero;
            b.tap(std::string(c.hero) == "spr_master" ? hx : right_x,
                  std::string(c.hero) == "spr_master" ? down_y : hy);
        }
        EXPECT_EQ(b.s().tutorial, 24) << c.hero;
        EXPECT_EQ(b.s().skill, 0) << c.hero;
    }
}

// The master's first skill takes a weapon: its lesson waits for one, and a
// first skill armed with nothing to take is put down again so that the hero
// can go on stepping.
TEST(SkillTutorial, AFirstSkillWithNothingToTakeItDoesNotHoldTheTutorial) {
    Board b("tuto_master_noweapon");
    b.open("spr_master");
    b.clear_board();
    b.lay(right_x, hy, "creature", 30);
    b.s().tutorial = 21;
    b.s().mana = 15;
    b.r.frames(2);
    EXPECT_EQ(b.s().tutorial, 21) << "no weapon to take yet";
    b.s().tutorial = 22; // the weapon went before the skill was tapped
    b.tap_skill(1);
    EXPECT_EQ(b.s().tutorial, 24);
    EXPECT_EQ(b.s().skill, 0) << "nothing is left armed";
    b.settle(40);
    EXPECT_EQ(b.s().mana, 15);
    b.tap(right_x, hy);
    b.settle(60);
    EXPECT_EQ(b.hero().x, right_x) << "the hero steps on";
}

// The hand of "tap a skill" is drawn in front of the skill bar (behind it,
// the button hid all but its wrist), over the first skill's button.
TEST(SkillTutorial, TheHandOnTheFirstSkillIsInFrontOfTheBar) {
    Board b("tuto_hand");
    b.open("spr_warrior");
    b.clear_board();
    b.lay(right_x, hy, "creature", 3);
    b.s().tutorial = 21;
    b.s().mana = 15;
    b.r.frames(2);
    ASSERT_EQ(b.s().tutorial, 22);
    std::vector<obj_vfx_pointer*> hands = b.g().all<obj_vfx_pointer>();
    ASSERT_EQ(hands.size(), 1u);
    EXPECT_LT(hands[0]->depth, b.button(1).depth) << "drawn in front of the button";
    EXPECT_NEAR(hands[0]->x, b.button(1).x, 1);
    EXPECT_LT(hands[0]->y, b.button(1).y) << "pointing down at it from above its centre";
}

// While the master's skill lesson waits for a weapon, the next card dealt
// anywhere brings one (a card dealt during play leaves from the pile, out of
// the hero's reach). His first skill tried before that is refused and put
// down again, so that the hero can still step on.
TEST(SkillTutorial, TheMastersLessonBringsAWeaponAndAnEarlySkillIsPutDown) {
    Board b("tuto_master_bring");
    b.open("spr_master");
    b.clear_board();
    b.lay(right_x, hy, "creature", 3);
    b.s().tutorial = 21;
    b.s().mana = 15;
    b.settle(40);
    b.forget_sounds();
    b.tap_skill(1);
    EXPECT_EQ(b.s().skill, 0) << "nothing to take: put down again";
    EXPECT_GE(Board::count(b.sounds(), "s_error"), 1);
    EXPECT_EQ(b.s().tutorial, 21);
    b.tap(right_x, hy);
    b.settle(60);
    EXPECT_EQ(b.hero().x, right_x) << "the hero steps on";
    int weapons = 0;
    for (auto* c : b.g().all<obj_card>())
        if (c->die < 0.5 && (c->effect == "sword" || c->effect == "axe")) ++weapons;
    EXPECT_EQ(weapons, 1) << "the card dealt by that step is a weapon for the lesson";
}

// Targeted skills on a boss next to the hero (a far one for the long shot).
TEST(SkillsOnBosses, TargetedSkillsTakeBosses) {
    struct Case {
        const char* hero;
        int pos;
        double x, y, life, left;
    } cases[] = {
        {"spr_warrior", 1, right_x, hy, 60, 40},   // above 40: loses 20
        {"spr_warrior", 1, right_x, hy, 30, 15},   // at most 40: halved
        {"spr_warrior", 2, hx, up_y, 80, 45},      // half of 100 health, at most 35
        {"spr_ranger", 2, left_x, down_y, 50, 30}, // any distance
        {"spr_assasin", 3, hx, down_y, 90, 50},    // the hero's 40 mana
    };
    for (auto& c : cases) {
        Board b(std::string("boss_") + c.hero);
        b.open(c.hero);
        obj_card& boss = b.lay(c.x, c.y, "boss", c.life);
        b.s().mana = 40;
        b.tap_skill(c.pos);
        ASSERT_TRUE(skill_marked(boss)) << c.hero << c.pos;
        b.tap(c.x, c.y);
        EXPECT_EQ(boss.caption, c.left) << c.hero << " " << c.pos;
        EXPECT_EQ(b.s().skill, 0);
        EXPECT_EQ(b.hero().x, hx); // a boss is never stepped onto
        EXPECT_EQ(b.hero().y, hy);
    }
}

// Immediate skills on a board with nothing to hit still act and spend.
TEST(SkillsOnEmptyBoards, ImmediateSkillsSpendTheirCost) {
    struct Case {
        const char* hero;
        int pos;
        double cost;
    } cases[] = {{"spr_ranger", 1, 15}, {"spr_ranger", 3, 40}, {"spr_wizard", 3, 35}};
    for (auto& c : cases) {
        Board b(std::string("empty_") + c.hero);
        b.open(c.hero);
        b.clear_board();
        b.s().mana = 50;
        b.tap_skill(c.pos);
        EXPECT_EQ(b.s().skill, 0) << c.hero << c.pos;
        for (auto* card : b.g().all<obj_card>()) EXPECT_EQ(card->caption, 1);
        b.settle(80);
        EXPECT_EQ(b.s().mana, 50 - c.cost) << c.hero << c.pos;
    }
}

TEST(SkillButtons, AnImmediateSkillClearsTheMarksOfTheOneArmedBefore) {
    Board b("rearm_immediate");
    b.open("spr_ranger");
    obj_card& foe = b.lay(right_x, up_y, "creature", 30);
    b.s().mana = 60;
    b.tap_skill(2); // long shot: marks every foe
    ASSERT_TRUE(skill_marked(foe));
    b.tap_skill(1); // arrow burst acts at once
    EXPECT_EQ(b.s().skill, 0);
    EXPECT_FALSE(skill_marked(foe));
}
