// The items panel on a real level board: potions, shields, mana jars, keys,
// carried swords and axes, the toggle and the page arrow.
#include "skill_fixture.h"
#include "skills/card_skills.h"
#include "skills/obj_heros.h"
#include "skills/obj_itemarr.h"
#include "skills/obj_skillitems.h"

using namespace skilltest;

namespace {

// Finds a slot by the entry it shows now, which changes with the page, so look it up again after a
// page turn. On a miss the failure is recorded and the first slot stands in, so at least one slot
// must exist.
obj_items& slot_for(Board& b, int entry) {
    for (auto* it : b.g().all<obj_items>())
        if (it->pos == entry) return *it;
    ADD_FAILURE() << "no slot shows item " << entry;
    return *b.g().first<obj_items>();
}

} // namespace

TEST(Items, GainsAreHeldToTheCaps) {
    // A potion adds 10 life, a shield 15 and a mana jar 20, each cut at its cap: 25 + 10 gives 35
    // but is held to 30, 10 + 15 to 20, and 10 + 20 to 15.
    struct Case {
        int entry;
        double maxlife, maxshield, maxmana, life, shield, mana;
        double life_after, shield_after, mana_after;
    } cases[] = {
        {1, 30, 200, 200, 25, 0, 0, 30, 0, 0},     // potion at the cap
        {1, 200, 200, 200, 25, 0, 0, 35, 0, 0},    // potion with room
        {2, 200, 20, 200, 100, 10, 0, 100, 20, 0}, // shield at the cap
        {3, 200, 200, 15, 100, 0, 10, 100, 0, 15}, // mana jar at the cap
        {3, 200, 200, 200, 100, 0, 10, 100, 0, 30},
    };
    for (auto& c : cases) {
        Board b("itemcaps");
        b.s().item[c.entry] = 2;
        b.open("spr_warrior");
        b.s().maxlife = c.maxlife;
        b.s().maxshield = c.maxshield;
        b.s().maxmana = c.maxmana;
        b.s().life = c.life;
        b.s().shield = c.shield;
        b.s().mana = c.mana;
        b.use_item(c.entry);
        // One of the two is spent even when the cap swallows part of the gain.
        EXPECT_EQ(b.s().item[c.entry], 1) << c.entry;
        b.settle(60);
        b.r.frames(2); // the hero holds the last point of mana to its cap
        EXPECT_EQ(b.s().life, c.life_after) << c.entry;
        EXPECT_EQ(b.s().shield, c.shield_after) << c.entry;
        EXPECT_EQ(b.s().mana, c.mana_after) << c.entry;
    }
}

TEST(Items, EmptySlotsAndKeysAreRefused) {
    Board b("itemrefuse");
    b.s().item[1] = 0;
    b.s().item[4] = 3;
    b.open("spr_warrior");
    // Reading the sounds also empties them, so this drops those of the opening and each count
    // below covers only the use before it.
    b.sounds();
    b.use_item(1);
    EXPECT_EQ(Board::count(b.sounds(), "s_error"), 1);
    EXPECT_EQ(b.s().life, 100);
    // A key cannot be used from the panel: it gives the error sound and the count stays at 3.
    b.use_item(4);
    EXPECT_EQ(Board::count(b.sounds(), "s_error"), 1);
    EXPECT_EQ(b.s().item[4], 3);
}

TEST(Items, PotionReportsAndCountsAchievements) {
    Board b("itempotion");
    b.s().item[1] = 1;
    b.open("spr_warrior");
    // The logs are cleared after the board has opened, so what is found below was reported by the
    // potion.
    b.g().analytics_log.clear();
    b.g().achievement_log.clear();
    b.use_item(1);
    bool reported = false;
    for (auto& e : b.g().analytics_log) reported |= e.find("Potions") != std::string::npos;
    EXPECT_TRUE(reported);
    EXPECT_FALSE(b.g().achievement_log.empty());
}

TEST(Items, SwordStrikesOneNeighbourAndIsSpentEvenOnNothing) {
    Board b("itemsword");
    b.s().item[5] = 2;
    b.open("spr_warrior");
    b.clear_board();
    b.sounds();
    // With no neighbour the sword is still spent, 2 to 1, but makes no striking sound.
    b.use_item(5);
    EXPECT_EQ(b.s().item[5], 1);
    EXPECT_EQ(Board::count(b.sounds(), "s_sword"), 0);

    obj_card& foe = b.lay(hx, up_y, "creature", 25);
    b.use_item(5);
    EXPECT_EQ(b.s().item[5], 0);
    // The sword takes 10, so 25 leaves 15.
    EXPECT_EQ(foe.caption, 15);
    EXPECT_EQ(Board::count(b.sounds(), "s_sword"), 1);
    // Striking is not a step: the hero keeps its place.
    EXPECT_EQ(b.hero().x, hx);
    EXPECT_EQ(b.hero().y, hy);
}

TEST(Items, AxeStrikesTwoNeighboursOrOneTwice) {
    // Creatures left of and above the hero: both take 5.
    {
        Board b("itemaxe2");
        b.s().item[6] = 1;
        b.open("spr_warrior");
        b.clear_board();
        obj_card& l = b.lay(left_x, hy, "creature", 20);
        obj_card& u = b.lay(hx, up_y, "creature", 20);
        b.use_item(6);
        EXPECT_EQ(l.caption, 15);
        EXPECT_EQ(u.caption, 15);
    }
    // The hero in the top left corner of the small board with one creature
    // below it: the probes past the edges find that same neighbour, which
    // the axe strikes twice.
    {
        Board b("itemaxe1");
        b.s().item[6] = 1;
        b.open("spr_assasin");
        // Enough mana for two uses of the second skill, which carries the hero first to the left
        // column and then up into the corner.
        b.s().mana = 40;
        b.tap_skill(2);
        b.tap(left_x, hy);
        b.settle(120);
        b.tap_skill(2);
        b.tap(left_x, up_y);
        b.settle(120);
        // Away from the corner the axe would have other places to probe and the result would prove
        // nothing, so the test stops here if a move failed.
        ASSERT_EQ(b.hero().x, left_x);
        ASSERT_EQ(b.hero().y, up_y);
        b.clear_board();
        obj_card& only = b.lay(left_x, hy, "creature", 30);
        b.use_item(6);
        // Two strikes of 5 on the same creature: 30 - 10 = 20.
        EXPECT_EQ(only.caption, 20);
    }
}

TEST(Items, TreesFallToCarriedWeaponsButNeverToSkills) {
    Board b("itemtree");
    b.s().item[5] = 1;
    b.open("spr_warrior");
    b.clear_board();
    obj_card& tree = b.lay(right_x, hy, "tree", 12);
    b.s().mana = 60;
    for (int pos = 1; pos <= 3; ++pos) {
        b.tap_skill(pos);
        EXPECT_FALSE(skill_marked(tree)) << pos;
        b.tap(right_x, hy);
        EXPECT_EQ(tree.caption, 12) << pos;
        // A skill may stay armed after a tap on an unmarked card; tapping its button again cancels
        // it, so the next one starts with nothing armed.
        if (b.s().skill != 0) b.tap_skill(pos);
    }
    b.use_item(5);
    // The same tree that withstood the three skills loses 10 to the sword: 12 - 10 = 2.
    EXPECT_EQ(tree.caption, 2);
}

TEST(Items, UsableWhileASkillIsArmedAndWhileParalysed) {
    Board b("itemarmed");
    b.s().item[2] = 2;
    b.open("spr_warrior");
    b.lay(right_x, hy, "creature", 30);
    b.s().mana = 20;
    b.tap_skill(1);
    ASSERT_EQ(b.s().skill, 1);
    b.use_item(2);
    // One shield adds its 15 while the first skill is still armed; the second, used while
    // paralysed, brings it to 30.
    EXPECT_EQ(b.s().shield, 15);
    b.s().effect = "paralyze";
    b.s().effectcount = 4;
    b.use_item(2);
    EXPECT_EQ(b.s().shield, 30);
}

TEST(Items, ToggleAndPagesFollowTheCounts) {
    Board b("itempages");
    b.s().item[1] = 4;
    b.s().item[5] = 2;
    b.open("spr_warrior");
    auto* toggle = b.g().first<obj_skillitems>();
    ASSERT_NE(toggle, nullptr);
    b.sounds();
    b.tap(toggle->x, toggle->y);
    // heros is 1 while the items panel is shown and 0 while the skills are.
    EXPECT_EQ(b.s().heros, 1);
    EXPECT_EQ(Board::count(b.sounds(), "s_card"), 1);
    b.settle(60);
    EXPECT_EQ(slot_for(b, 1).x, 128);
    EXPECT_EQ(slot_for(b, 1).y, bar_y);
    auto* arrow = b.g().first<obj_itemarr>();
    ASSERT_NE(arrow, nullptr);
    b.tap(arrow->x, arrow->y);
    EXPECT_EQ(b.s().itempage, 1);
    b.r.frames(1);
    // Pages hold three entries, and slots stand 192 apart from x 128. The second page therefore
    // shows 4 at 128 and 5 at 128 + 192 = 320.
    EXPECT_EQ(slot_for(b, 5).x, 320);
    EXPECT_EQ(slot_for(b, 4).x, 128);
    // There are two pages, so a second tap returns to the first.
    b.tap(arrow->x, arrow->y);
    EXPECT_EQ(b.s().itempage, 0);
    // Back to the skills: the slots leave, the buttons return.
    b.tap(toggle->x, toggle->y);
    EXPECT_EQ(b.s().heros, 0);
    b.settle(60);
    // The slots are not destroyed but wait beyond the left edge, so they can still be looked up.
    EXPECT_LT(slot_for(b, 1).x, 0);
    EXPECT_EQ(b.button(1).y, bar_y);
    // With the skills shown the arrow neither shows nor turns the page.
    b.tap(arrow->x, arrow->y);
    EXPECT_EQ(b.s().itempage, 0);
}

TEST(Items, EarlyTutorialAndFinishedHeroIgnoreTaps) {
    Board b("itemlocked");
    b.s().item[1] = 3;
    b.open("spr_warrior");
    b.s().tutorial = 15;
    // Room for the potion to heal, so a refusal cannot be put down to full life.
    b.s().life = 50;
    b.use_item(1);
    EXPECT_EQ(b.s().item[1], 3);
    // Past the early tutorial, which leaves the finished hero as the only reason to refuse.
    b.s().tutorial = 35;
    b.hero().die = 1;
    b.use_item(1);
    EXPECT_EQ(b.s().item[1], 3);
}

TEST(Items, ShopSlotsShowCountsAndOnlyTheArrowAnswers) {
    SaveDir dir("itemshop");
    ScriptRunner r(options(dir));
    Game& g = r.game();
    g.gs.tutorial = 35;
    g.gs.heros = 0; // the skills were shown last on the level screen
    g.gs.item[1] = 2;
    g.gs.item[5] = 7;
    g.goto_screen_now("rm_shop");
    std::vector<obj_items*> slots;
    for (double x : {224, 480, 736}) slots.push_back(&g.create<obj_items>(x, 900));
    auto& arrow = g.create<obj_itemarr>(860, 900);
    r.frames(2);
    EXPECT_EQ(slots[0]->pos, 1);
    EXPECT_LT(slots[0]->xscale, 0); // face up from the start
    // In the shop a slot only shows its count; a tap on it spends nothing.
    r.tap(224, 900);
    EXPECT_EQ(g.gs.item[1], 2);
    r.tap(arrow.x, arrow.y);
    EXPECT_EQ(g.gs.itempage, 1);
    r.frames(1);
    // On the second page the entries are 4 to 6, so the second and third slots show 5 and 6.
    EXPECT_EQ(slots[1]->pos, 5);
    EXPECT_EQ(slots[2]->pos, 6);
}

TEST(Items, RewardsSlotAlwaysShowsKeys) {
    SaveDir dir("itemrewards");
    ScriptRunner r(options(dir));
    Game& g = r.game();
    // On the first page a first slot would show entry 1 elsewhere; on the rewards screen it must
    // show the keys, entry 4.
    g.gs.itempage = 0;
    g.goto_screen_now("rm_rewards");
    auto& slot = g.create<obj_items>(480, 1000);
    slot.sel = 1;
    r.frames(25);
    EXPECT_EQ(slot.pos, 4);
    EXPECT_EQ(slot.alpha, 0); // told to fade out
}

TEST(Items, ReserveHeroSwapsIn) {
    Board b("reserve");
    b.open("spr_warrior");
    b.s().heros = 1;
    b.settle(60);
    auto slots = b.g().all<obj_heros>();
    ASSERT_EQ(slots.size(), 2u);
    // The slot is picked by its number, so the test does not rest on the order in which the
    // objects are listed.
    obj_heros* first = slots[0]->slot == 1 ? slots[0] : slots[1];
    // Empty, as nothing fills the reserve: a tap changes nothing.
    EXPECT_FALSE(first->visible);
    b.tap(first->x, first->y);
    EXPECT_EQ(b.s().hero[0], "spr_warrior");
    b.s().hero[1] = "spr_ranger";
    // The slot takes up the new name on its next frame and only then becomes visible.
    b.r.frames(1);
    EXPECT_TRUE(first->visible);
    b.tap(first->x, first->y);
    // The tap exchanges the two names, so the former hero waits in the reserve and can be brought
    // back.
    EXPECT_EQ(b.s().hero[0], "spr_ranger");
    EXPECT_EQ(b.s().hero[1], "spr_warrior");
    EXPECT_EQ(b.hero().card, 39);
}
