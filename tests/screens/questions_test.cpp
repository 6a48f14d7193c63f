// The question screen: which question is asked, what each answer does, and
// that an answer is given once.
#include <gtest/gtest.h>

#include <filesystem>

#include "level/level_fixture.h"
#include "screens/help_msj.h"
#include "screens/obj_golev.h"
#include "screens/obj_no.h"
#include "screens/obj_question.h"
#include "screens/obj_yes.h"
#include "state/profile.h"
#include "state/save_dir.h"

namespace {

constexpr double yes_x = 290, no_x = 670, button_y = 900;

class Questions : public level_test::Level {
  protected:
    // Runs frames until no transition cover is left (the question screen has
    // faded in, or the answer's screen has).
    void settle(int limit = 200) {
        for (int i = 0; i < limit && cover_exists(g()); ++i) r->frames(1);
        ASSERT_FALSE(cover_exists(g()));
    }
    // Opens the question screen through the cover, as the callers do.
    void ask() {
        go_to_screen(g(), "rm_questions");
        r->frames(1);
        wait_for_screen_change();
        ASSERT_EQ(g().screen(), "rm_questions");
        settle();
    }
    // Taps Yes or No and waits for the answer's screen.
    std::string answer(bool yes) {
        r->tap(yes ? yes_x : no_x, button_y);
        wait_for_screen_change();
        settle();
        return g().screen();
    }
    Question asked() { return g().first<obj_question>()->question; }
    // The hero dies on the level board; the level decides where it leads.
    void die_in_a_level(double coins) {
        play("death", [coins](GameState& st) {
            st.level = 5;
            st.coins = coins;
            st.load = 0; // a level is only ever played once the map has been shown
        });
        s().life = 0;
        wait_for_screen_change();
        settle();
    }
};

TEST_F(Questions, TheFirstMatchingFlagChoosesTheQuestion) {
    struct Case {
        const char* name;
        double restart, retry, life, suicide, tutorial;
        Question q;
        const char* en;
        const char* es;
    } cases[] = {
        {"erase", 1, 1, 0, 1, 1, Question::erase,
         "Are you sure you#want to delete all#the progress?",
         "¿De verdad quieres#borrar todos los datos?"},
        {"restart", 0, 1, 0, 1, 1, Question::restart_run,
         "Are you sure you want#to start from the#level 0 again?",
         "¿Estas seguro que quieres#comenzar desde el#nivel 0 otra vez?"},
        {"death", 0, 0, 0, 0, 1, Question::paid_continue, "Try again#for 45 coins?",
         "¿Volver a intentar#por 45 monedas?"},
        {"pause retry", 0, 0, 30, 1, 35, Question::paid_continue, "Try again#for 45 coins?",
         "¿Volver a intentar#por 45 monedas?"},
        {"tutorial", 0, 0, 30, 0, 34, Question::tutorial_offer,
         "Would you like to#see the tutorial?", "¿Quieres ver el tutorial?"},
        {"nothing", 0, 0, 30, 0, 35, Question::none, "", ""},
    };
    for (const Case& c : cases) {
        GameState st;
        st.restart = c.restart, st.retry = c.retry, st.life = c.life, st.suicide = c.suicide;
        st.tutorial = c.tutorial, st.attempt = 30;
        EXPECT_EQ(question_asked(st), c.q) << c.name;
        st.lang = 1;
        EXPECT_EQ(question_text(c.q, st), c.en) << c.name;
        st.lang = 0;
        EXPECT_EQ(question_text(c.q, st), c.es) << c.name;
    }
}

// Three continues in one run cost 15, 30 and 45; the run's end sets the price back.
TEST_F(Questions, EachContinueCostsFifteenMore) {
    die_in_a_level(100);
    for (double cost : {15, 30, 45}) {
        ASSERT_EQ(g().screen(), "rm_questions") << cost;
        EXPECT_EQ(asked(), Question::paid_continue);
        double before = s().coins;
        sounds();
        EXPECT_EQ(answer(true), "rm_levels");
        EXPECT_EQ(s().coins, before - cost);
        EXPECT_EQ(s().attempt, cost);
        // Another level, another death.
        open([](GameState& st) { st.level = 6; });
        wait_for_play();
        s().life = 0;
        wait_for_screen_change();
        settle();
    }
    // 10 coins left, a continue would cost 60: the run is over.
    EXPECT_EQ(s().coins, 10);
    EXPECT_EQ(g().screen(), "rm_runend");
    g().gs.load = 0;
    g().goto_screen_now("rm_heroes"); // the run-end screen's way on
    EXPECT_EQ(s().attempt, 0);
}

TEST_F(Questions, DecliningAContinueAfterADeathEndsTheRun) {
    die_in_a_level(40);
    s().attempt = 15;
    sounds();
    EXPECT_EQ(answer(false), "rm_runend");
    EXPECT_EQ(s().attempt, 0);
    EXPECT_EQ(s().coins, 40);
    EXPECT_TRUE(has(sounds(), "s_loose"));
}

// The pause menu's retry suspends the level and asks; No returns to it as it was.
TEST_F(Questions, DecliningAPauseRetryResumesTheLevelExactly) {
    play("pause");
    s().coins = 50, s().load = 0;
    struct Seen {
        int id;
        double x, y, card, caption;
    };
    std::vector<Seen> before;
    for (obj_card* c : g().all<obj_card>())
        before.push_back({c->id(), c->x, c->y, c->card, c->caption});
    double life = s().life, score = s().cardscore;
    g().set_screen_persistent("rm_play", true);
    s().suicide = 1;
    ask();
    EXPECT_EQ(asked(), Question::paid_continue);
    EXPECT_EQ(answer(false), "rm_play");
    EXPECT_EQ(s().suicide, 0);
    EXPECT_EQ(s().coins, 50);
    EXPECT_EQ(s().life, life);
    EXPECT_EQ(s().cardscore, score);
    auto cards = g().all<obj_card>();
    ASSERT_EQ(cards.size(), before.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->id(), before[i].id);
        EXPECT_EQ(cards[i]->x, before[i].x);
        EXPECT_EQ(cards[i]->y, before[i].y);
        EXPECT_EQ(cards[i]->card, before[i].card);
        EXPECT_EQ(cards[i]->caption, before[i].caption);
    }
}

// Paying for a pause retry leaves the level for the map, not suspended.
TEST_F(Questions, PayingAPauseRetryGoesToTheMap) {
    play("pause_paid");
    s().coins = 50, s().attempt = 15, s().load = 0;
    g().set_screen_persistent("rm_play", true);
    s().suicide = 1;
    ask();
    r->tap(yes_x, button_y);
    for (int i = 0; i < 200 && g().screen() != "rm_levels"; ++i) r->frames(1);
    EXPECT_EQ(g().screen(), "rm_levels");
    EXPECT_EQ(s().coins, 20);
    EXPECT_EQ(s().attempt, 30);
    EXPECT_FALSE(g().screen_suspended("rm_play"));
    EXPECT_EQ(s().resuicide, 0);
}

TEST_F(Questions, ASecondTapWhileTheFadeRunsDoesNothing) {
    struct Case {
        bool first, second;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Case& c : cases) {
        die_in_a_level(100);
        s().attempt = 0;
        r->tap(c.first ? yes_x : no_x, button_y);
        r->frames(2);
        ASSERT_TRUE(cover_exists(g()));
        r->tap(c.second ? yes_x : no_x, button_y);
        r->frames(1);
        wait_for_screen_change();
        EXPECT_EQ(g().screen(), c.first ? "rm_levels" : "rm_runend");
        EXPECT_EQ(s().coins, c.first ? 85 : 100);
        EXPECT_EQ(s().attempt, c.first ? 15 : 0);
    }
}

TEST_F(Questions, AContinueThatCanNoLongerBePaidIsRefused) {
    die_in_a_level(20);
    s().coins = 5; // spent meanwhile
    sounds();
    r->tap(yes_x, button_y);
    r->frames(3);
    EXPECT_TRUE(has(sounds(), "s_error"));
    EXPECT_EQ(g().screen(), "rm_questions");
    EXPECT_FALSE(cover_exists(g()));
    EXPECT_EQ(s().coins, 5);
    EXPECT_EQ(answer(false), "rm_runend"); // the question is still open
}

TEST_F(Questions, TheTutorialOfferTakesUpTheRunWhereItStands) {
    struct Case {
        bool yes;
        double won1, won2, tutorial;
        const char* event;
    } cases[] = {
        {true, 0, 0, 1, "Activated"},
        {true, 1, 0, 16, "Activated"},
        {true, 1, 1, 31, "Activated"},
        {false, 1, 1, 35, "Skiped"},
    };
    for (const Case& c : cases) {
        make("tutorial");
        s().tutorial = 1, s().life = 30, s().load = 1; // the offer comes at start-up
        s().levelcomplete[1] = c.won1, s().levelcomplete[2] = c.won2;
        ask();
        EXPECT_EQ(asked(), Question::tutorial_offer);
        g().analytics_log.clear();
        r->tap(c.yes ? yes_x : no_x, button_y);
        ASSERT_TRUE(cover_exists(g()));
        EXPECT_EQ(cover(g())->level, "rm_heroes");
        EXPECT_EQ(s().tutorial, c.tutorial);
        bool reported = false;
        for (auto& e : g().analytics_log)
            reported |= e.find("\"Tutorial\"") != std::string::npos &&
                        e.find(std::string("\"") + c.event + "\"") != std::string::npos;
        EXPECT_TRUE(reported) << c.event;
    }
}

TEST_F(Questions, AtStartUpWithTheTutorialDoneTheHeroScreenIsNext) {
    make("startup");
    s().tutorial = 35, s().load = 1;
    g().goto_screen_now("rm_questions");
    r->frames(1);
    EXPECT_EQ(g().screen(), "rm_heroes");
}

TEST_F(Questions, OptionsQuestionsDeclinedGoBackToTheOptions) {
    for (const char* flag : {"restart", "retry"}) {
        make(flag);
        s().life = 30, s().load = 0, s().tutorial = 35;
        (std::string(flag) == "restart" ? s().restart : s().retry) = 1;
        ask();
        EXPECT_EQ(answer(false), "rm_config") << flag;
        EXPECT_EQ(s().restart + s().retry, 0) << flag;
    }
}

TEST_F(Questions, ConfirmedRestartEndsTheRun) {
    make("restart_yes");
    s().life = 30, s().load = 0, s().tutorial = 35, s().attempt = 30, s().retry = 1;
    ask();
    sounds();
    EXPECT_EQ(answer(true), "rm_runend");
    EXPECT_EQ(s().attempt, 0);
    EXPECT_EQ(s().retry, 1); // the hero screen saves the cleared run for it
    EXPECT_TRUE(has(sounds(), "s_loose"));
}

// After an erase the game starts as on a new device, keeping only the settings.
TEST_F(Questions, EraseKeepsOnlyTheSettings) {
    make("erase");
    std::string dir = g().save_dir();
    s().coins = 500, s().tutorial = 35, s().cinema = 1, s().world = 2, s().item[4] = 7;
    s().lang = 0, s().master = 0.4, s().showmsj = 0, s().opinion = 0, s().loged = 1;
    s().creatkill = 3, s().life = 30, s().load = 0;
    scr_savegame(g());
    const std::string hint = "With each new attempt#the cost will be higher";
    help_msj(g(), 290, 836, 1, -1, 1, 0, hint, "Con cada nuevo intento#el costo será mayor");
    ASSERT_TRUE(help_msj_seen(g(), hint));
    for (auto& f : data_erase_files())
        if (!eng::file_exists(dir + "/" + f)) state_test::write(dir, f, "[x]\ny=1\n");
    s().restart = 1;
    ask();
    g().achievement_log.clear();
    sounds();
    r->tap(yes_x, button_y);
    for (int i = 0; i < 100 && g().screen() != "rm_logo"; ++i) r->frames(1);
    r->frames(2);
    ASSERT_EQ(g().screen(), "rm_logo");
    for (auto& f : data_erase_files()) EXPECT_FALSE(eng::file_exists(dir + "/" + f)) << f;
    EXPECT_TRUE(eng::file_exists(dir + "/permanent.ini"));
    // The restarted game took the first-start profile and the kept settings.
    EXPECT_EQ(s().restart, 0);
    EXPECT_EQ(s().coins, 0);
    EXPECT_EQ(s().tutorial, 1);
    EXPECT_EQ(s().cinema, 0);
    EXPECT_EQ(s().world, 0);
    EXPECT_EQ(s().item[1], 3);
    EXPECT_EQ(s().item[4], 0);
    EXPECT_EQ(s().creatkill, 0);
    EXPECT_EQ(s().lang, 0);
    EXPECT_DOUBLE_EQ(s().master, 0.4);
    EXPECT_EQ(s().showmsj, 0);
    EXPECT_EQ(s().opinion, 0);
    EXPECT_EQ(s().loged, 1);
    EXPECT_FALSE(help_msj_seen(g(), hint)); // the help messages will be shown again
    bool unlocked = false;
    for (auto& e : g().achievement_log)
        unlocked |= e.find("\"id\":33,\"percent\":100") != std::string::npos;
    EXPECT_TRUE(unlocked);
}

} // namespace
