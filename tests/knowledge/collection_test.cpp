// The collection: the grid of each group, kinds turning over the first time
// they are shown, the records, scrolling, group tabs and the way to a card's
// information panel and back.
#include "knowledge/card_knowledge.h"
#include "knowledge/collection_records.h"
#include "knowledge/knowledge_fixture.h"
#include "knowledge/obj_vfx_cardnew.h"
#include "skills/skill_fixture.h"
#include "state/profile.h"

using knowtest::Screen;

namespace {

constexpr double gen_x = 144, gen_y = 456;
constexpr double tab_y = 236;
const double tab_x[4] = {0, 176, 480, 784};

void open_collection(Screen& t, double mode = 1) {
    t.run("goto rm_cardsinfo");
    if (mode != 1) t.r.tap(tab_x[int(mode)], tab_y);
    t.r.frames(30);
}

// Drags the pointer from x0 to x1 along y over some frames, then lets go.
void drag(Screen& t, double x0, double x1, double y = 1100) {
    t.run("press " + std::to_string(x0) + " " + std::to_string(y));
    t.r.frames(1);
    for (int i = 1; i <= 10; ++i) {
        t.run("move " + std::to_string(x0 + (x1 - x0) * i / 10) + " " + std::to_string(y));
        t.r.frames(2);
    }
    t.r.frames(20);
    t.run("release " + std::to_string(x1) + " " + std::to_string(y));
    t.r.frames(1);
}

} // namespace

TEST(Collection, ThreeRowsFilledColumnByColumn) {
    struct Case {
        int count;
        int columns;
        double last_x, last_y;
    } cases[] = {{9, 3, gen_x + 448, gen_y + 512}, {10, 4, gen_x + 672, gen_y}};
    for (const Case& c : cases) {
        double x = 0, y = 0, right = 0;
        for (int i = 0; i < c.count; ++i) {
            collection_place(i, gen_x, gen_y, x, y);
            right = std::max(right, x);
        }
        EXPECT_EQ((right - gen_x) / 224 + 1, c.columns) << c.count;
        EXPECT_EQ(x, c.last_x) << c.count;
        EXPECT_EQ(y, c.last_y) << c.count;
    }
    // The player-use page lists ten kinds: four columns, the last with one card at the top.
    Screen t("grid");
    open_collection(t, 3);
    ASSERT_EQ(t.g().count<obj_infoc>(), 10);
    EXPECT_EQ(t.g().first<obj_cardsinfogen>()->columns, 4);
    obj_infoc* last = t.g().all<obj_infoc>().back();
    EXPECT_EQ(last->x, gen_x + 672);
    EXPECT_EQ(last->y, gen_y);
}

TEST(Collection, ANewKindTurnsOverWithItsEffectOnlyOnTheFirstVisit) {
    Screen t("first_visit");
    t.met({81});
    open_collection(t, 3);
    t.sounds();
    obj_infoc* sword = t.collection_card(81);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->flip, 1);
    EXPECT_TRUE(sword->face_up());
    EXPECT_EQ(sword->eff, 1);
    EXPECT_TRUE(t.revealed_on_disk(81));
    for (auto* c : t.g().all<obj_infoc>())
        if (c->card != 81) {
            EXPECT_FALSE(c->face_up()) << c->card;
        }

    // Once more, from the map: face up at once, without the effect.
    t.run("goto rm_levels");
    t.sounds();
    open_collection(t, 3);
    sword = t.collection_card(81);
    ASSERT_NE(sword, nullptr);
    EXPECT_TRUE(sword->face_up());
    EXPECT_EQ(sword->flip, 0);
    EXPECT_EQ(sword->eff, 0);
    EXPECT_EQ(Screen::count(t.sounds(), "s_reward"), 0);
}

TEST(Collection, TheNewCardEffectPlaysTheRewardSoundOnce) {
    Screen t("effect");
    t.met({81});
    t.run("goto rm_cardsinfo");
    t.r.tap(tab_x[3], tab_y);
    t.sounds();
    int effects = 0;
    for (int i = 0; i < 40; ++i) {
        t.r.frames(1);
        effects = std::max(effects, t.g().count<obj_vfx_cardnew>());
    }
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(Screen::count(t.sounds(), "s_reward"), 1);
    EXPECT_EQ(t.g().count<obj_vfx_cardnew>(), 0); // gone after its fade
}

TEST(Collection, AKindOffScreenTurnsOverOnlyWhenScrolledIntoView) {
    Screen t("offscreen");
    const std::vector<int> kinds = collection_kinds(t.g(), 1);
    ASSERT_GT(kinds.size(), 20u);
    const int far = kinds[18]; // the seventh column, well right of the screen
    t.met({far});
    open_collection(t);
    obj_infoc* c = t.collection_card(far);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->al, 0);
    EXPECT_FALSE(c->face_up());
    EXPECT_FALSE(t.revealed_on_disk(far));

    drag(t, 900, 200);
    ASSERT_LT(c->x, 960);
    EXPECT_TRUE(c->face_up());
    EXPECT_EQ(c->eff, 1);
    EXPECT_TRUE(t.revealed_on_disk(far));
}

TEST(Collection, ScrollingStaysBetweenTheFirstAndTheLastColumn) {
    Screen t("scroll");
    open_collection(t);
    auto* gen = t.g().first<obj_cardsinfogen>();
    drag(t, 200, 900);
    EXPECT_EQ(t.s().xmove, 0);
    for (int i = 0; i < 12; ++i) drag(t, 900, 100);
    EXPECT_EQ(t.s().xmove, gen->scroll_limit());
    EXPECT_LT(gen->scroll_limit(), 0);
    double last = 0;
    for (auto* c : t.g().all<obj_infoc>()) last = std::max(last, c->x);
    EXPECT_GT(last, 0);
    EXPECT_LT(last, 960); // the last column is still in view
}

TEST(Collection, GroupTabs) {
    Screen t("tabs");
    open_collection(t);
    drag(t, 700, 300);
    ASSERT_LT(t.s().xmove, 0);
    std::vector<int> ids;
    for (auto* c : t.g().all<obj_infoc>()) ids.push_back(c->id());
    t.sounds();

    // The current group again: nothing happens.
    t.r.tap(tab_x[1], tab_y);
    t.r.frames(5);
    std::vector<int> same;
    for (auto* c : t.g().all<obj_infoc>()) same.push_back(c->id());
    EXPECT_EQ(same, ids);
    EXPECT_EQ(Screen::count(t.sounds(), "s_card"), 0);
    EXPECT_LT(t.s().xmove, 0);

    // Another group: back to the start, its kinds in its colour, the old cards gone.
    t.r.tap(tab_x[2], tab_y);
    t.r.frames(40);
    EXPECT_EQ(t.s().infoc, 2);
    EXPECT_EQ(t.s().xmove, 0);
    EXPECT_EQ(Screen::count(t.sounds(), "s_card"), 1);
    const std::vector<int> items = collection_kinds(t.g(), 2);
    ASSERT_EQ(t.g().count<obj_infoc>(), int(items.size()));
    for (auto* c : t.g().all<obj_infoc>()) EXPECT_EQ(c->color, 65535);
}

TEST(Collection, OnlyMetKindsOpenTheirPanelAndTheCollectionResumes) {
    Screen t("open");
    t.met({45});
    open_collection(t);
    obj_infoc* unmet = t.collection_card(1);
    obj_infoc* rat = t.collection_card(45);
    ASSERT_NE(unmet, nullptr);
    ASSERT_NE(rat, nullptr);

    t.sounds();
    t.r.tap(unmet->x, unmet->y);
    t.r.frames(15);
    EXPECT_EQ(t.g().screen(), "rm_cardsinfo");
    EXPECT_EQ(Screen::count(t.sounds(), "s_error"), 1);

    drag(t, 600, 500); // a little scroll that the return must keep
    const double xmove = t.s().xmove;
    const int rat_id = rat->id();
    t.r.tap(rat->x, rat->y);
    t.r.frames(15);
    ASSERT_EQ(t.g().screen(), "rm_info");
    EXPECT_EQ(t.s().info, 45);
    EXPECT_EQ(t.s().skillsinfo, 0);
    EXPECT_EQ(t.s().roomgo, "rm_cardsinfo");
    EXPECT_EQ(t.s().iname, "Forest Rat");
    EXPECT_GE(t.s().infovalue, 0);

    t.r.frames(20);
    t.r.tap(knowtest::back_x, knowtest::back_y);
    t.r.frames(25);
    ASSERT_EQ(t.g().screen(), "rm_cardsinfo");
    EXPECT_EQ(t.s().xmove, xmove);
    ASSERT_NE(t.collection_card(45), nullptr);
    EXPECT_EQ(t.collection_card(45)->id(), rat_id);
    EXPECT_FALSE(t.g().screen_persistent("rm_cardsinfo"));
}

TEST(Collection, ADragThatEndsOnACardOnlyScrolls) {
    Screen t("drag_release");
    const int second_column = collection_kinds(t.g(), 1)[3];
    t.met({second_column});
    open_collection(t);
    obj_infoc* c = t.collection_card(second_column);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->face_up());
    // Pressed on the card, dragged left: the card follows the finger and is
    // under it when it lets go.
    drag(t, c->x, c->x - 200, c->y);
    ASSERT_TRUE(c->hit(t.g().input().x(), t.g().input().y()));
    t.r.frames(15);
    EXPECT_EQ(t.g().screen(), "rm_cardsinfo");
    EXPECT_LT(t.s().xmove, 0);
}

TEST(Collection, TheDataEraseTurnsEveryCardFaceDown) {
    Screen t("erase");
    t.met({45, 1, 2});
    open_collection(t);
    EXPECT_TRUE(t.collection_card(45)->face_up());
    delete_all_data(t.g());
    t.run("goto rm_levels");
    open_collection(t);
    for (auto* c : t.g().all<obj_infoc>()) {
        EXPECT_EQ(c->viewed, 0) << c->card;
        EXPECT_FALSE(c->face_up()) << c->card;
    }
}

TEST(Collection, AKindMetOnlyThroughAnExchangeStaysFaceDown) {
    skilltest::Board b("collection_exchange");
    b.open("spr_wizard");
    obj_card& target = b.lay(skilltest::left_x, skilltest::hy, "creature", 5);
    const double before = target.card;
    // Forget every sighting of the deal, so only what follows could be recorded.
    std::filesystem::remove(b.g().save_path("cardsview.ini"));
    b.s().mana = 100;
    b.settle(30);
    b.use_skill(2, skilltest::left_x, skilltest::hy);
    b.settle(60);
    const double after = b.at(skilltest::left_x, skilltest::hy).card;
    ASSERT_NE(after, before);
    EXPECT_FALSE(kind_seen(b.g(), after));

    b.run("goto rm_cardsinfo");
    for (double mode : {1.0, 2.0, 3.0}) {
        b.s().infoc = mode;
        b.g().first<obj_cardsinfogen>()->rebuild();
        b.r.frames(30);
        for (auto* c : b.g().all<obj_infoc>())
            if (c->card == after && c->die < 0.5) {
                EXPECT_FALSE(c->face_up());
            }
    }
}

TEST(Collection, ThePanelShowsAKindAtNormalStrengthWithTheRunsUpgrades) {
    Screen t("values");
    const double wolf = t.g().data_ini("stats.ini").read_real("spr_greywolf", "caption", -1);
    struct Case {
        double mode;
        int index; // place in the group's list
        double card;
        double value;
    } cases[] = {
        {3, 0, 81, 7 + 2 * 5}, // the sword with two upgrades
        {1, 1, 1, wolf}, // a grey wolf as the catalogue has it, whatever the last level's strength
        {1, 9, 88, -1},  // the timed bomb's countdown is drawn when it is dealt
    };
    t.met({81, 1, 88});
    t.s().maxsword = 2;
    for (const Case& c : cases) {
        t.s().epow = 1.2;
        open_collection(t, c.mode);
        ASSERT_EQ(collection_kinds(t.g(), c.mode)[std::size_t(c.index)], c.card);
        obj_infoc* card = t.collection_card(c.card);
        ASSERT_NE(card, nullptr);
        t.r.tap(card->x, card->y);
        t.r.frames(15);
        ASSERT_EQ(t.g().screen(), "rm_info") << c.card;
        EXPECT_EQ(t.s().infovalue, c.value) << c.card;
        t.r.tap(knowtest::back_x, knowtest::back_y);
        t.r.frames(25);
        t.run("goto rm_levels"); // the next visit opens afresh
    }
}

TEST(Collection, TheBoardLightsUpEachKindItMeetsForTheFirstTime) {
    skilltest::Board b("collection_board");
    b.forget_sounds();
    b.open("spr_warrior"); // a fresh profile: every kind of the deal is new
    b.r.frames(30);        // the last cards finish turning over
    const std::vector<std::string> sounds = b.sounds();
    eng::IniFile views(b.g().save_path("cardsview.ini"));
    const std::size_t kinds = views.keys("Views").size();
    ASSERT_GT(kinds, 0u);
    EXPECT_EQ(std::size_t(skilltest::Board::count(sounds, "s_reward")), kinds);

    // The same kinds dealt again are no longer new.
    b.run("goto rm_levels");
    b.forget_sounds();
    b.open("spr_warrior");
    b.r.frames(30);
    eng::IniFile again(b.g().save_path("cardsview.ini"));
    EXPECT_EQ(std::size_t(skilltest::Board::count(b.sounds(), "s_reward")),
              again.keys("Views").size() - kinds);
}
