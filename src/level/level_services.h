#pragma once
// The level's own outside-service calls: its leaderboard score and its
// analytics events. Achievements go straight to services/services.h.
#include <string>

class Game;

void level_leaderboard_post(Game& g, double score);
// status "complete" or "fail", with "Levels", "Levels" and the level index.
void level_progression_event(Game& g, const std::string& status);
void level_engagement_event(Game& g);
