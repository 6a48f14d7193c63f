#include "screens/questions.h"

#include "fx/pickups.h"
#include "screens/obj_golev.h"
#include "services/services.h"
#include "state/profile.h"

namespace {

void play(Game& g, const char* sound) {
    g.audio().play(sound, false, 1, 1);
}

void changelev(Game& g) {
    if (!g.audio().playing("s_changelev")) play(g, "s_changelev");
}

// The run is over: on to the run-end screen with the loss sound; the menu
// music stops so that the run-end music comes in on its own.
void to_run_end(Game& g) {
    g.gs.attempt = 0;
    go_to_screen(g, "rm_runend");
    g.audio().stop("m_logo");
    play(g, "s_loose");
}

} // namespace

Question question_asked(const GameState& s) {
    if (s.restart != 0) return Question::erase;
    if (s.retry > 0.5) return Question::restart_run;
    if (s.life <= 0 || s.suicide > 0.5) return Question::paid_continue;
    if (s.tutorial < 35) return Question::tutorial_offer;
    return Question::none;
}

double continue_cost(const GameState& s) {
    return 15 + s.attempt;
}

std::string question_text(Question q, const GameState& s) {
    bool en = s.lang > 0.5;
    switch (q) {
    case Question::erase:
        return en ? "Are you sure you#want to delete all#the progress?"
                  : "¿De verdad quieres#borrar todos los datos?";
    case Question::restart_run:
        return en ? "Are you sure you want#to start from the#level 0 again?"
                  : "¿Estas seguro que quieres#comenzar desde el#nivel 0 otra vez?";
    case Question::paid_continue: {
        std::string cost = number_text(continue_cost(s));
        std::string text = en ? "Try again#for " : "¿Volver a intentar#por ";
        text.append(cost).append(en ? " coins?" : " monedas?");
        return text;
    }
    case Question::tutorial_offer:
        return en ? "Would you like to#see the tutorial?" : "¿Quieres ver el tutorial?";
    case Question::none:
        break;
    }
    return "";
}

void data_erase(Game& g) {
    g.gs.restart = 2; // the cover restarts the game once it has covered the screen
    delete_all_data(g);
    play(g, "s_loose");
    achievement_unlock(g, 33);
    go_to_screen(g, "rm_logo");
}

bool answer_question(Game& g, Question q, bool yes) {
    GameState& s = g.gs;
    switch (q) {
    case Question::erase:
        if (yes) {
            data_erase(g);
        } else {
            s.restart = 0;
            go_to_screen(g, "rm_config");
            changelev(g);
        }
        return true;
    case Question::restart_run:
        if (yes) {
            to_run_end(g); // `retry` stays 1: the hero screen then saves the cleared run
        } else {
            s.retry = 0;
            go_to_screen(g, "rm_config");
            changelev(g);
        }
        return true;
    case Question::paid_continue: {
        bool from_pause = s.suicide > 0.5;
        if (yes) {
            double cost = continue_cost(s);
            if (s.coins < cost) return false; // never a continue on credit
            s.coins -= cost;
            analytics_resource(g, "sink", "Coins", cost, "CCoins", "Coins");
            s.attempt += 15;
            if (from_pause) {
                // The level resumes only to hand over to the map at once.
                s.resuicide = 1;
                go_to_screen(g, "rm_play");
            } else {
                go_to_screen(g, "rm_levels");
            }
            changelev(g);
            play(g, "s_coinget");
        } else if (from_pause) {
            s.suicide = 0;
            go_to_screen(g, "rm_play"); // the suspended level, exactly as it was
        } else {
            to_run_end(g);
        }
        return true;
    }
    case Question::tutorial_offer:
        if (yes) {
            analytics_resource(g, "source", "Tutorial", 1, "CTutorial", "Activated");
            // A run already under way takes the tutorial up where it stands.
            if (s.levelcomplete[1] > 0.5) s.tutorial = 16;
            if (s.levelcomplete[2] > 0.5) s.tutorial = 31;
        } else {
            s.tutorial = 35;
            analytics_resource(g, "source", "Tutorial", 1, "CTutorial", "Skiped");
        }
        go_to_screen(g, "rm_heroes");
        changelev(g);
        return true;
    case Question::none:
        break;
    }
    // Nothing was asked (the screen was opened without a question): the way
    // on is the one the start-up takes.
    go_to_screen(g, s.load > 0.5 ? "rm_heroes" : "rm_levels");
    changelev(g);
    return true;
}
