// Skills that finish a card off: the kill step moves the hero onto an
// adjacent victim and resolves it; a weapon used from afar resolves where it lies.
#include "skill_fixture.h"
#include "skills/card_skills.h"

using namespace skilltest;

TEST(Warrior, BlowThatKillsMovesTheHeroOn) {
    Board b("warrior2kill");
    b.open("spr_warrior");
    obj_card& foe = b.lay(hx, up_y, "creature", 10);
    b.s().mana = 25;
    double score = b.s().cardscore;
    b.use_skill(2, hx, up_y);
    EXPECT_EQ(foe.die, 1);
    EXPECT_EQ(b.hero().ygo, up_y);
    b.settle(200);
    EXPECT_EQ(b.hero().y, up_y);
    EXPECT_EQ(b.s().cardscore, score + 1);
}

TEST(Assassin, ExecuteCostsHalfTheBlowFromHealth) {
    Board b("assassin1");
    b.open("spr_assasin");
    obj_card& foe = b.lay(right_x, hy, "creature", 9);
    b.s().shield = 10;
    b.s().mana = 15;
    b.use_skill(1, right_x, hy);
    EXPECT_EQ(b.s().life, 96);
    EXPECT_EQ(b.s().shield, 10);
    EXPECT_EQ(foe.caption, 0);
    EXPECT_EQ(foe.die, 1); // killed by the hero stepping on it
    EXPECT_EQ(b.hero().xgo, right_x);
}

TEST(Wizard, DrainThatKillsHealsHalfTheHealthLeft) {
    Board b("wizard1kill");
    b.open("spr_wizard");
    obj_card& foe = b.lay(hx, down_y, "creature", 3);
    b.s().life = 50;
    b.s().mana = 15;
    b.use_skill(1, hx, down_y);
    EXPECT_EQ(foe.caption, 0);
    EXPECT_EQ(b.s().life, 52); // 3 / 2 rounded
    EXPECT_EQ(b.hero().ygo, down_y);
}

TEST(Master, WeaponFromAfarStrikesAroundItself) {
    Board b("master1", 3);
    b.open("spr_master");
    b.clear_board();
    obj_card& sword = b.lay(left_x, down_y, "sword", 10);
    obj_card& foe = b.lay(left_x, up_y, "", 1); // not next to the sword
    obj_card& victim = b.lay(hx, down_y, "creature", 30);
    (void)foe;
    b.s().mana = 15;
    double score = b.s().cardscore;
    b.use_skill(1, left_x, down_y);
    EXPECT_EQ(sword.die, 1);
    EXPECT_EQ(victim.caption, 20);
    EXPECT_EQ(b.s().life, 100); // weapons never hurt the hero
    b.settle(120);
    EXPECT_EQ(b.s().cardscore, score + 1);
    EXPECT_EQ(b.hero().x, hx);
    // A new card lies where the sword was.
    obj_card& fresh = b.at(left_x, down_y);
    EXPECT_EQ(fresh.x, left_x);
    EXPECT_EQ(fresh.y, down_y);
    EXPECT_EQ(fresh.die, 0);
}
