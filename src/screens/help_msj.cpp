#include "screens/help_msj.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "engine/ini.h"
#include "screens/obj_checkmsj.h"
#include "screens/obj_helpmsj.h"

namespace {

constexpr const char* record_file = "helpms.ini";
constexpr const char* record_section = "msj";

// The record, kept in memory while the file on disk is unchanged: callers
// that ask every frame while their condition holds must not read the file
// every frame. The file's size and time tell when it changed (a data erase
// deletes it), so the record is never stale.
struct Record {
    eng::IniFile ini;
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
};

bool file_stamp(const std::string& path, std::uintmax_t& size,
                std::filesystem::file_time_type& time) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    size = std::filesystem::file_size(path, ec);
    if (ec) return false;
    time = std::filesystem::last_write_time(path, ec);
    return !ec;
}

eng::IniFile& record(Game& g) {
    static std::map<std::string, Record> records;
    std::string path = g.save_path(record_file);
    Record& r = records[path];
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    bool exists = file_stamp(path, size, time);
    if (exists != r.exists || size != r.size || time != r.time || r.ini.path() != path) {
        r.ini = eng::IniFile(path); // a missing file reads as empty
        r.exists = exists;
        r.size = size;
        r.time = time;
    }
    return r.ini;
}

void remember(Game& g, eng::IniFile& ini) {
    ini.save();
    // Take the new stamp, so the next request does not read the file again.
    record(g);
}

} // namespace

bool help_msj_seen(Game& g, const std::string& en) {
    return record(g).read_real(record_section, en, 0) > 0.5;
}

void help_msj(Game& g, double x, double y, double tail, double side, double flipped, double dark,
              const std::string& en, const std::string& es) {
    eng::IniFile& ini = record(g);
    if (ini.read_real(record_section, en, 0) > 0.5) return;
    ini.write_real(record_section, en, 1);
    remember(g, ini);
    auto& m = g.create<obj_helpmsj>(x, y);
    m.tail = tail;
    m.side = side;
    m.flipped = flipped;
    m.dark = dark;
    m.en = en;
    m.es = es;
}

bool help_msj_open(Game& g) {
    return g.exists<obj_helpmsj>();
}

bool help_msj_close_all(Game& g) {
    bool any = false;
    for (auto* m : g.all<obj_helpmsj>())
        if (m->closing < 0.5) {
            m->close();
            any = true;
        }
    return any;
}

bool help_msj_holds_input(Game& g, double px, double py) {
    // The pointer's 6 x 6 square below and right of it.
    const double l = px, t = py, r = px + 6, b = py + 6;
    // Asked every frame by the pointer, and most frames show no message.
    if (!g.exists<obj_helpmsj>()) return false;
    for (auto* m : g.all<obj_helpmsj>()) {
        if (m->dark > 0.5 && m->visible) return true;
        if (!m->visible) continue;
        double bl, bt, br, bb;
        m->box(bl, bt, br, bb);
        if (l <= br && r >= bl && t <= bb && b >= bt) return true;
        if (auto* c = m->close_button()) {
            double cx = std::clamp(c->x, l, r), cy = std::clamp(c->y, t, b);
            double rad = obj_checkmsj::radius * c->xscale;
            if ((cx - c->x) * (cx - c->x) + (cy - c->y) * (cy - c->y) <= rad * rad) return true;
        }
    }
    return false;
}
