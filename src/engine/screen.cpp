/*
 * Keeps the screen definitions in one list, where registering a name again replaces the earlier
 * entry in place.
 */
#include "engine/screen.h"

namespace eng {

std::vector<ScreenDef>& screen_registry() {
    // Built on the first call, so static registrars can use it in whatever order they are
    // initialized.
    static std::vector<ScreenDef> screens;
    return screens;
}

const ScreenDef* find_screen(const std::string& name) {
    for (const auto& s : screen_registry())
        if (s.name == name) return &s;
    return nullptr;
}

ScreenRegistrar::ScreenRegistrar(ScreenDef def) {
    for (auto& s : screen_registry())
        if (s.name == def.name) {
            s = std::move(def);
            return;
        }
    screen_registry().push_back(std::move(def));
}

} // namespace eng
