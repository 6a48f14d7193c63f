// The level's service calls.
#include "level/level_services.h"

#include "game/game.h"
#include "services/services.h"

void level_leaderboard_post(Game& g, double score) {
    leaderboard_post(g, leaderboard_level, score);
}
void level_progression_event(Game& g, const std::string& status) {
    analytics_progression(g, status, "Levels", "Levels", g.gs.level);
}
void level_engagement_event(Game& g) {
    analytics_resource(g, "source", "Engagement", 1, "CEngagement", "Gameplay");
}
