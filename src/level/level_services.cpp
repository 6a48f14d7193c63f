// The level's service calls, gathered here so the service layer is wired in
// one place.
#include "level/level_services.h"

#include "game/game.h"

// SERVICES: increment achievement `id` by `by`.
void level_achievement_increment(Game&, int, double) {}
// SERVICES: unlock achievement `id`.
void level_achievement_unlock(Game&, int) {}
// SERVICES: post `score` to leaderboard 35.
void level_leaderboard_post(Game&, double) {}
// SERVICES: analytics progression event (status, "Levels", "Levels", level index as text).
void level_progression_event(Game&, const std::string&) {}
// SERVICES: analytics resource event (source, "Engagement", 1, "CEngagement", "Gameplay").
void level_engagement_event(Game&) {}
