// Every screen of the game exists.
#include <gtest/gtest.h>

#include "engine/screen.h"

// Looks up each name with find_screen; a null result fails without stopping the loop, so one run
// names every missing screen.
TEST(Screens, EveryScreenOfTheGameIsRegistered) {
    for (const char* s : {"rm_logo", "rm_cinematic", "rm_questions", "rm_heroes", "rm_levels",
                          "rm_events", "rm_rewards", "rm_rewardview", "rm_shop", "rm_info",
                          "rm_cardsinfo", "rm_config", "rm_runend", "rm_credits"})
        EXPECT_NE(eng::find_screen(s), nullptr) << s;
}
