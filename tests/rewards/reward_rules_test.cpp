// Chest reward rules: rarity rolls, pools, effects with their ceilings, and
// the reward record.
#include <gtest/gtest.h>

#include "engine/ini.h"
#include "rewards/reward_rules.h"
#include "test_game.h"

namespace {

// A run with room to grow everywhere: each base value lies well under its ceiling, and cards,
// items and percentages keep their defaults. Tests change only the fields they are about.
GameState hero_state() {
    GameState s;
    s.maxlife = 30, s.maxmaxlife = 120;
    s.maxshield = 15, s.maxmaxshield = 90;
    s.maxmana = 15, s.maxmaxmana = 90;
    return s;
}

} // namespace

// Each pair of rows sits on both sides of a border: 49 is still rarity 1 and 50 is 2, 74 and 75
// part 2 from 3, and 89 and 90 part 3 from 4.
TEST(RewardRules, RollsFallIntoRarities) {
    struct Case {
        double roll;
        int rarity;
    } cases[] = {{0, 1}, {49, 1}, {50, 2}, {74, 2}, {75, 3}, {89, 3}, {90, 4}, {100, 4}};
    for (auto& c : cases) EXPECT_EQ(rarity_of_roll(c.roll), c.rarity) << c.roll;
}

TEST(RewardRules, PoolsFollowWhatCanStillGrow) {
    GameState open = hero_state();
    // The second argument is one below the rarity used by apply_reward, so pool 0 holds codes of
    // rarity 1. Order matters in these comparisons: the entries that are always offered come
    // first, then those that can still grow. In pool 0 the codes 1, 3 and 5 are the growing ones.
    EXPECT_EQ(reward_pool(open, 0), (std::vector<int>{0, 2, 4, 6, 7, 1, 3, 5}));
    EXPECT_EQ(reward_pool(open, 1), (std::vector<int>{1, 3, 5, 7, 8, 0, 2, 4, 6}));
    EXPECT_EQ(reward_pool(open, 2), (std::vector<int>{1, 3, 5, 7, 8, 0, 2, 4, 6}));
    EXPECT_EQ(reward_pool(open, 3), (std::vector<int>{2, 4, 6, 7, 8, 0, 1, 3, 5}));

    // Everything at its ceiling or cap: only the fixed entries remain.
    GameState full = hero_state();
    // Every limit must be reached at once, because one field left below its own would bring its
    // code back into a pool.
    full.maxlife = 120, full.maxshield = 90, full.maxmana = 90;
    full.maxcshield = 3, full.maxpotion = 4, full.maxaxe = 4, full.maxsword = 4;
    full.skilldec = 50, full.critinc = 50, full.manainc = 50, full.shieldinc = 50,
    full.lifeinc = 50;
    EXPECT_EQ(reward_pool(full, 0), (std::vector<int>{0, 2, 4, 6, 7})); // items only
    EXPECT_EQ(reward_pool(full, 1), (std::vector<int>{1, 3, 5, 7, 8}));
    EXPECT_EQ(reward_pool(full, 2), (std::vector<int>{1, 3, 5, 7, 8}));
    EXPECT_EQ(reward_pool(full, 3), (std::vector<int>{2, 4, 6, 7, 8}));

    // The shield card stops at level 3, the other cards at 4.
    GameState cards = hero_state();
    // Both cards are one level below their caps, so codes 0 and 2 must still be offered, in the
    // same pool as for a fresh run.
    cards.maxcshield = 2, cards.maxpotion = 3;
    EXPECT_EQ(reward_pool(cards, 1), (std::vector<int>{1, 3, 5, 7, 8, 0, 2, 4, 6}));
}

TEST(RewardRules, BaseRaisesStopAtTheirCeiling) {
    struct Case {
        double maxlife;
        double after; // "+10 Base health" with a ceiling of 120
    } cases[] = {{115, 120}, {110, 120}, {105, 115}, {120, 120}};
    for (auto& c : cases) {
        GameState s = hero_state();
        s.maxlife = c.maxlife;
        // Rarity 3, code 6 adds 10 and then stops at maxmaxlife: 115 gives 120 instead of 125,
        // while 105 gives the full 115.
        apply_reward(s, 3, 6);
        EXPECT_EQ(s.maxlife, c.after) << c.maxlife;
    }
}

TEST(RewardRules, EachKindOfRewardRaisesItsField) {
    struct Case {
        int rarity, code;
        const char* en;
        // Reads the one field a reward should change, as a double whatever the member's own type,
        // so a single loop can check items, cards and percentages.
        std::function<double(const GameState&)> field;
        double before, after;
    } cases[] = {
        {1, 0, "+1 Shield items", [](auto& s) { return s.item[2]; }, 0, 1},
        {1, 1, "+5 Base mana", [](auto& s) { return s.maxmana; }, 15, 20},
        {2, 0, "Shield card upgrade", [](auto& s) { return s.maxcshield; }, 0, 1},
        {2, 6, "Sword card upgrade", [](auto& s) { return s.maxsword; }, 0, 1},
        {2, 8, "+2 Sword items", [](auto& s) { return s.item[5]; }, 0, 2},
        {3, 0, "-5% In skill cost", [](auto& s) { return s.skilldec; }, 0, 5},
        {3, 4, "+10 Base shield", [](auto& s) { return s.maxshield; }, 15, 25},
        {4, 0, "+10% In critical chance", [](auto& s) { return s.critinc; }, 0, 10},
        {4, 5, "+5% Health in the current run", [](auto& s) { return s.lifeinc; }, 0, 5},
        {4, 7, "+5 Axe items", [](auto& s) { return s.item[6]; }, 0, 5},
    };
    for (auto& c : cases) {
        GameState s = hero_state();
        // The shown text and the effect are looked up by the same rarity and code, so checking
        // both here catches a table entry that promises one thing and gives another.
        EXPECT_STREQ(reward_text(c.rarity, c.code).en, c.en);
        EXPECT_EQ(c.field(s), c.before) << c.en;
        apply_reward(s, c.rarity, c.code);
        EXPECT_EQ(c.field(s), c.after) << c.en;
    }
    // Pairs outside the tables change nothing.
    GameState s = hero_state();
    // Rarity 1 ends at code 7, and rarities run from 1 to 4, so all three calls fall outside. The
    // sum below stays 0 + 15 + 0 = 15.
    apply_reward(s, 1, 8);
    apply_reward(s, 5, 0);
    apply_reward(s, 0, 0);
    EXPECT_EQ(s.item[2] + s.maxmana + s.maxcshield, 15);
    EXPECT_STREQ(reward_text(1, 8).en, "");
}

TEST(RewardRules, ConfirmingCountsEachRewardInTheRecord) {
    auto r = fresh_game("rewards_record", 3);
    Game& g = r->game();
    // Confirming does three things: it applies the effect, raises the count for this rarity and
    // code, and saves. Doing the same reward twice shows that counts add up instead of being
    // overwritten.
    confirm_reward(g, 2, 6);
    confirm_reward(g, 2, 6);
    confirm_reward(g, 4, 1);
    EXPECT_EQ(reward_count(g, 2, 6), 2);
    EXPECT_EQ(reward_count(g, 4, 1), 1);
    EXPECT_EQ(reward_count(g, 1, 0), 0);
    EXPECT_EQ(g.gs.maxsword, 2);
    // The record uses the rarity as section and the code as key. Reading the file afresh proves
    // that the count reached the disk.
    eng::IniFile f(g.save_path("rewards.ini"));
    EXPECT_EQ(f.read_real("2", "6", 0), 2);
    // The profile was saved with the rewards.
    eng::IniFile save(g.save_path("save.ini"));
    EXPECT_EQ(save.read_real("max", "maxsword", 0), 2);
    EXPECT_EQ(save.read_real("max", "manainc", 0), 5);
}

TEST(RewardRules, DamagedRecordReadsAsNoRewards) {
    auto r = fresh_game("rewards_damaged", 3);
    Game& g = r->game();
    // The file is written after the game has started, so the counts must come from what is on disk
    // and not from a copy taken at start-up. Text, negative, fractional and huge values each read
    // as 0 without spoiling the good entry 4=3, and the unclosed section header does no harm to it
    // either.
    eng::write_file_atomic(g.save_path("rewards.ini"),
                           "[1]\n0=abc\n1=-4\n2=2.5\n3=1e300\n4=3\n[2\n5=7\n");
    EXPECT_EQ(reward_count(g, 1, 0), 0);
    EXPECT_EQ(reward_count(g, 1, 1), 0);
    EXPECT_EQ(reward_count(g, 1, 2), 0);
    EXPECT_EQ(reward_count(g, 1, 3), 0);
    EXPECT_EQ(reward_count(g, 1, 4), 3);
    // A damaged count starts again from 0 when the reward is confirmed.
    confirm_reward(g, 1, 0);
    EXPECT_EQ(reward_count(g, 1, 0), 1);
}
