#pragma once
// The outside-service calls the level makes: achievements, the leaderboard
// and analytics events.
#include <string>

class Game;

void level_achievement_increment(Game& g, int id, double by);
void level_achievement_unlock(Game& g, int id);
void level_leaderboard_post(Game& g, double score);
// status "complete" or "fail", with "Levels", "Levels" and the level index.
void level_progression_event(Game& g, const std::string& status);
void level_engagement_event(Game& g);
