#pragma once
// The map's one-time help messages.
#include <string>

#include "screens/obj_golev.h"

inline void map_help(Game& g, double x, double y, const std::string& en, const std::string& es) {
    if (auto& hook = help_message_hook()) hook(g, en, es, x, y);
}
