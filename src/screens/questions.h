#pragma once
// The question screen's four questions and what their answers do. A caller
// asks one by setting the Game state flag that selects it and opening
// `rm_questions` through the transition cover:
//
//   erase all data          `restart` 1         (options screen, suspended)
//   restart from level 0    `retry` 1           (options screen, suspended)
//   paid continue           `life` <= 0 after a death, or `suicide` 1 from
//                           the level's pause menu (level suspended)
//   tutorial offer          `tutorial` < 35     (after the opening story)
//
// The first that matches, in that order, is asked.
#include <string>

#include "game/game.h"

enum class Question { none, erase, restart_run, paid_continue, tutorial_offer };

Question question_asked(const GameState& s);
// The question's text in the current language ("#" breaks lines).
std::string question_text(Question q, const GameState& s);
// What a continue costs now: 15 coins, and 15 more for each continue this run.
double continue_cost(const GameState& s);
// Acts on the answer; false when the answer is refused (a continue the
// player can no longer pay), which leaves the question open.
bool answer_question(Game& g, Question q, bool yes);
// The erase of all data: every profile and record file but the settings is
// deleted and the game starts again from the start screen as on a new device.
void data_erase(Game& g);
