/*
 * Scores each place lying in the arrow's direction and returns the index of the lowest score.
 */
#include "screens/focus_rules.h"

#include <cmath>
#include <limits>

int focus_step(const std::vector<FocusPlace>& places, const FocusPlace& from, int dx, int dy) {
    int best = -1;
    double best_score = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const FocusPlace& p = places[i];
        if (p.id == from.id) continue;
        double ax = p.x - from.x, ay = p.y - from.y;
        double along = ax * dx + ay * dy;
        double across = std::abs(dx != 0 ? ay : ax);
        if (along <= 1) continue; // not that way
        // A place 200 straight ahead scores 200 and beats one 100 ahead but 40 aside, which scores
        // 260. On a tie the earlier place stays.
        double score = along + 4 * across;
        if (score < best_score) {
            best_score = score;
            best = int(i);
        }
    }
    return best;
}
