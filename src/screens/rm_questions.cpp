// The question screen: one yes/no question over the act's backdrop (see
// questions.h for the four questions and how a caller asks one).
#include "level/obj_coin.h"
#include "screens/obj_control.h"
#include "screens/obj_control_music.h"
#include "screens/obj_golev.h"
#include "screens/obj_no.h"
#include "screens/obj_question.h"
#include "screens/obj_yes.h"
#include "screens/questions.h"

namespace {

void place(Game& g) {
    g.place<obj_control>(0, 0); // keeps the canvas fitted to the window
    g.place<obj_question>(0, 0);
    g.place<obj_yes>(290, 900);
    g.place<obj_no>(670, 900);
    // After a death the coins are shown, so the player knows the price can be paid.
    if (question_asked(g.gs) == Question::paid_continue) g.place<obj_coin>(58, 84);
}

void start(Game& g) {
    music_gain_to_master(g);
    // At start-up with the tutorial done there is nothing to ask: the hero screen is next.
    if (g.gs.tutorial > 34 && g.gs.load > 0.5) g.goto_screen("rm_heroes");
}

GameScreen questions("rm_questions", place, start);

} // namespace
