/*
 * Checks what skills cost and how they are described, without playing a level. The discount sum
 * and the links between hero names and card numbers are tested as plain functions. The cost table
 * and the texts need a running game, so those tests start a ScriptRunner, set fields of its game
 * state and look at what the lookups then return.
 */
#include <gtest/gtest.h>

#include "skills/card_skills_info.h"
#include "skills/skill_costs.h"
#include "test_game.h"

namespace {

ScriptRunner::Options options(const std::string& name) {
    return game_options(test_folder("skills_" + name), 1);
}

} // namespace

// Halves tell rounding down from rounding to nearest: 15 at 50% is 7.5 and must cost 7, and 10 at
// 45% is 5.5 and must cost 5.
TEST(SkillCosts, DiscountRoundsDown) {
    struct Case {
        double base, skilldec, cost;
    } cases[] = {{15, 0, 15},  {15, 5, 14},  {20, 5, 19},  {15, 50, 7},
                 {20, 50, 10}, {25, 15, 21}, {40, 35, 26}, {10, 45, 5}};
    for (auto& c : cases)
        EXPECT_EQ(skill_effective_cost(c.base, c.skilldec), c.cost)
            << c.base << " at " << c.skilldec << "%";
}

TEST(SkillCosts, ShippedTableSuitsTheTutorial) {
    ScriptRunner r(options("table"));
    Game& g = r.game();
    // The tutorial hands over 15 mana and asks for the first skill.
    for (const char* hero :
         {"spr_warrior", "spr_assasin", "spr_ranger", "spr_wizard", "spr_heavy", "spr_master"}) {
        EXPECT_EQ(skill_base_cost(g, hero, 1), 15) << hero;
        for (int pos = 2; pos <= 3; ++pos) {
            // A missing entry would fall back to 15 and still pass the check for a cost above 0,
            // so the key itself must be there.
            EXPECT_TRUE(g.data_ini("skillreq.ini").key_exists(hero, std::to_string(pos))) << hero;
            EXPECT_GT(skill_base_cost(g, hero, pos), 0) << hero;
        }
    }
    // skill_cost takes the discount from the game state: 15 less 5% is 14.25, so 14.
    g.gs.skilldec = 5;
    EXPECT_EQ(skill_cost(g, "spr_warrior", 1), 14);
    // A hero or position the file does not list costs 15.
    EXPECT_EQ(skill_base_cost(g, "spr_nobody", 2), 15);
    EXPECT_EQ(skill_base_cost(g, "spr_warrior", 4), 15);
}

TEST(SkillCosts, HeroesByNameAndCard) {
    struct Case {
        const char* name;
        double card;
    } cases[] = {{"spr_warrior", 36}, {"spr_assasin", 38}, {"spr_ranger", 39},
                 {"spr_wizard", 40},  {"spr_heavy", 42},   {"spr_master", 43}};
    for (auto& c : cases) {
        SkillHero h = skill_hero_of_name(c.name);
        EXPECT_NE(h, SkillHero::none);
        EXPECT_EQ(skill_hero_card(h), c.card);
        EXPECT_EQ(skill_hero_of_card(c.card), h);
        EXPECT_STREQ(skill_hero_name(h), c.name);
    }
    EXPECT_EQ(skill_hero_of_card(45), SkillHero::none);
}

TEST(SkillTexts, BothLanguagesForEveryHero) {
    ScriptRunner r(options("texts"));
    Game& g = r.game();
    SkillTexts t;
    // info picks the hero by card number, and lang picks English (1) or Spanish (0).
    g.gs.info = 36;
    g.gs.lang = 1;
    card_skills_info(g, t);
    EXPECT_EQ(t.skill3, "Lunge that attacks all enemies#in a line with 15 damage");
    g.gs.lang = 0;
    card_skills_info(g, t);
    EXPECT_EQ(t.skill1,
              "Quita la mitad de la vida al enemigo#adyacente seleccionado#(Máximo daño: 20)");
    g.gs.info = 42;
    g.gs.lang = 1;
    card_skills_info(g, t);
    EXPECT_EQ(t.skill1, "Forge a sield of 10");
    for (double card : {36, 38, 39, 40, 42, 43})
        for (double lang : {0, 1}) {
            g.gs.info = card;
            g.gs.lang = lang;
            card_skills_info(g, t);
            EXPECT_FALSE(t.skill1.empty() || t.skill2.empty() || t.skill3.empty()) << card;
        }
    g.gs.info = 45; // a creature has no skills
    card_skills_info(g, t);
    // t still held the last hero's texts, so the call must have cleared them.
    EXPECT_TRUE(t.skill1.empty() && t.skill2.empty() && t.skill3.empty());
}
