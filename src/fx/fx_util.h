#pragma once
// Small helpers the effect entities share.
#include <string_view>

#include "engine/entity.h"

class Game;

namespace fx {

// The first live entity of the named kind on the screen (HUD counters are
// found by name, so effects do not depend on their classes).
eng::Entity* find_kind(Game& g, std::string_view kind);
// Whether two entities' picture boxes overlap (a box-less entity counts as a
// 48 px square round its position).
bool overlap(const eng::Entity& a, const eng::Entity& b);
// Eases v toward t by 1/n of the gap.
inline void ease(double& v, double t, double n) {
    v += (t - v) / n;
}
// Reports a coin pickup to analytics (amount 1, whatever it is worth).
void coin_source_event(Game& g);

} // namespace fx
