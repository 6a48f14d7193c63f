// Sheets opened from a level: what a long press on a board card shows, and
// the level resuming exactly as it was once the panel is closed.
#include "knowledge/card_knowledge.h"
#include "knowledge/knowledge_fixture.h"
#include "skills/skill_fixture.h"

using skilltest::Board;

namespace {

// Presses long enough on (x, y) and waits for the information screen.
void long_press(Board& b, double x, double y) {
    // The hold command takes its numbers as text: the position, then the length of the press.
    b.run("hold " + std::to_string(x) + " " + std::to_string(y) + " 32");
    // Stops at the first frame that shows the panel and gives up after 40. Giving up reports
    // nothing, so callers assert the screen themselves.
    for (int i = 0; i < 40 && b.g().screen() != "rm_info"; ++i) b.r.frames(1);
}

// Lets the panel run 25 frames before tapping its back spot, then waits at most 40 more for the
// screen to change. As with long_press, the caller has to check where it ended up.
void close_panel(Board& b) {
    b.r.frames(25);
    b.tap(knowtest::back_x, knowtest::back_y);
    for (int i = 0; i < 40 && b.g().screen() == "rm_info"; ++i) b.r.frames(1);
}

} // namespace

TEST(InfoOpeners, APoisonTrapShowsItsChanceAndNumber) {
    Board b("info_trap");
    b.open("spr_warrior");
    // lay returns a reference to the card on the board, so the effect fields set below belong to
    // the very card that is pressed. The 4 given here is the number expected back as infovalue.
    obj_card& trap = b.lay(skilltest::right_x, skilltest::hy, "none", 4);
    trap.typeeffect = "poison";
    trap.effectchance = 30;
    trap.effectindex = 0;
    long_press(b, skilltest::right_x, skilltest::hy);
    ASSERT_EQ(b.g().screen(), "rm_info");
    EXPECT_EQ(b.s().effectcaptype, "poison");
    EXPECT_EQ(b.s().infovalue, 4);
    obj_cardinfo* p = info_panel(b.g());
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->status_badge_shown());
    EXPECT_EQ(status_chance_line(b.s().effectcapchance, b.s().effectcaptype),
              "30% chance of poison effect");
}

TEST(InfoOpeners, ClosingResumesTheLevelAsItWas) {
    Board b("info_resume");
    b.open("spr_warrior");
    b.lay(skilltest::left_x, skilltest::hy, "creature", 9);
    b.s().mana = 60;
    b.s().life = 37;
    b.s().shield = 4;
    b.settle(30);
    b.tap_skill(1); // armed: the creature beside the hero is marked
    ASSERT_EQ(b.s().skill, 1);
    b.r.frames(25);

    // What must survive the visit to the panel, keyed by instance id so that a card rebuilt with
    // the same face would still be noticed.
    struct Seen {
        int id;
        double card, caption, x, y, col2;
    };
    std::vector<Seen> before;
    // Cards with die above 0.5 are on their way out and may vanish by themselves, so both this
    // snapshot and the later comparison leave them out.
    for (auto* c : b.g().all<obj_card>())
        if (c->die < 0.5) before.push_back({c->id(), c->card, c->caption, c->x, c->y, c->col2});
    // Read after the skill is armed, so the comparison is with the mana at the moment of the press
    // and not with the 60 set earlier.
    const double mana = b.s().mana;

    // Presses the card above the hero, not the marked creature on the left, while the skill is
    // still armed.
    long_press(b, skilltest::hx, skilltest::up_y);
    ASSERT_EQ(b.g().screen(), "rm_info");
    close_panel(b);
    ASSERT_EQ(b.g().screen(), "rm_play");
    EXPECT_FALSE(b.g().screen_persistent("rm_play")); // built afresh when entered another way

    EXPECT_EQ(b.s().skill, 1);
    EXPECT_EQ(b.s().life, 37);
    EXPECT_EQ(b.s().shield, 4);
    EXPECT_EQ(b.s().mana, mana);
    std::size_t live = 0;
    for (auto* c : b.g().all<obj_card>()) {
        if (c->die > 0.5) continue;
        ++live;
        auto it = std::find_if(before.begin(), before.end(),
                               [&](const Seen& s) { return s.id == c->id(); });
        // Has to be an ASSERT: the lines below dereference `it`, which would be the end iterator
        // for an unknown card.
        ASSERT_NE(it, before.end()) << "a card that was not on the board";
        EXPECT_EQ(c->card, it->card);
        EXPECT_EQ(c->caption, it->caption);
        EXPECT_EQ(c->x, it->x);
        EXPECT_EQ(c->y, it->y);
        EXPECT_EQ(c->col2, it->col2); // the marks of the armed skill stay
    }
    // The loop shows that no card was added; the equal count shows that none was lost.
    EXPECT_EQ(live, before.size());
}

TEST(InfoOpeners, TheHeroCardOpensTheHeroSheetWithItsStatus) {
    Board b("info_hero");
    b.open("spr_warrior");
    b.s().effect = "blindness";
    b.s().effectsub = 5;
    b.s().effectcount = 5;
    long_press(b, skilltest::hx, skilltest::hy);
    ASSERT_EQ(b.g().screen(), "rm_info");
    obj_cardinfo* p = info_panel(b.g());
    ASSERT_NE(p, nullptr);
    // 1 stands for the hero sheet; a sheet opened for a card leaves skillsinfo at 0.
    EXPECT_EQ(b.s().skillsinfo, 1);
    EXPECT_EQ(p->effectdescription, "Blind:#The hero can't see cards#which are not adjacent");
    EXPECT_TRUE(p->status_badge_shown());
}
