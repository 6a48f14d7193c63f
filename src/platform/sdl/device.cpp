/*
 * Answers the engine's questions about the desktop from environment variables, the system clock
 * and the kernel's routing table, all read afresh on every call. The parsing sits in free
 * functions over plain strings, and the methods fetch the text and hand it on. Sizes pass through
 * public fields instead: display_area returns what was last stored there, and fit_canvas leaves
 * the game's request in others, kept within bounds.
 */
#include "platform/sdl/device.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

namespace sdl {

std::string language_from_locale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '.' || c == '@' || c == '-') break;
        if (!std::isalpha(static_cast<unsigned char>(c))) return "en";
        code += char(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C.UTF-8" stops at the dot with "c", too short, and "POSIX" runs to five letters, so both
    // give "en".
    if (code.size() < 2 || code.size() > 3) return "en";
    return code;
}

std::string desktop_locale() {
    // The first variable that is set and not empty wins, so LC_ALL overrides LANG.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return "";
}

bool openable_url(const std::string& url) {
    // Searching back from position 0 can match only at the very start; the case must match too.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

std::string Device::language() const {
    return language_from_locale(desktop_locale());
}

eng::ClockTime Device::clock() const {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    eng::ClockTime c;
    c.hour = t.tm_hour;
    c.minute = t.tm_min;
    c.day = t.tm_mday;
    return c;
}

void Device::display_area(double& w, double& h) const {
    w = area_w;
    h = area_h;
}

void Device::fit_canvas(double w, double h, double ww, double wh, bool centre) {
    surface_w = std::clamp(w, 1.0, 960.0);
    surface_h = std::clamp(h, 1.0, 1280.0);
    window_w = std::max(1.0, ww);
    window_h = std::max(1.0, wh);
    centred = centre;
}

bool has_default_route(const std::string& route_table) {
    std::istringstream in(route_table);
    std::string line;
    std::getline(in, line); // the column names
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string iface, dest;
        if (!(f >> iface >> dest)) continue;
        if (dest == "00000000" && iface != "lo") return true;
    }
    return false;
}

bool Device::online() const {
    std::ifstream in("/proc/net/route");
    std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An unreadable file leaves the table empty, which counts as offline.
    return has_default_route(table.substr(0, 1 << 16));
}

void Device::open_url(const std::string& url) {
    if (!openable_url(url)) return;
    // Twice forked so the opener is never left as a zombie and the game never waits on it.
    pid_t child = fork();
    if (child < 0) return;
    if (child == 0) {
        pid_t opener = fork();
        if (opener == 0) {
            const char* argv[] = {"xdg-open", url.c_str(), nullptr};
            execvp("xdg-open", const_cast<char* const*>(argv));
            // Reached only if execvp fails; _exit skips the exit handlers and buffered output
            // copied from the game.
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // Reaps the middle process, which exits at once; the orphaned opener is reaped by the system.
    waitpid(child, &status, 0);
}

} // namespace sdl
