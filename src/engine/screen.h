#pragma once
// Screens (rm_ names). A screen places its entities, whose create handlers
// run once all of them exist, and then runs its start code. Screens register
// themselves by name from the file that defines them.
#include <functional>
#include <string>
#include <vector>

#include "engine/colour.h"

namespace eng {

class Engine;

struct ScreenDef {
    std::string name;
    // Places the screen's entities with Engine::place; their create handlers
    // run in placement order after this returns.
    std::function<void(Engine&)> place;
    // Start code, run after every placed entity has been created.
    std::function<void(Engine&)> start;
    Colour background = c_black;
};

// Every registered screen, by name.
std::vector<ScreenDef>& screen_registry();
const ScreenDef* find_screen(const std::string& name);

struct ScreenRegistrar {
    explicit ScreenRegistrar(ScreenDef def);
};

} // namespace eng
