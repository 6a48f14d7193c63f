// The world files: one per act, "world0.ini" to "world3.ini" in the save
// area, holding every node of that act's map with its links and state, and
// the generator's position (the map's scroll).
//
// Writing replaces the whole file in one step (a new file renamed over the
// old one), built from scratch so that no section of an older, larger map can
// survive beside the new one.
//
// Reading trusts nothing. The file is used only when it describes a map of
// the shape every generated map has: exactly 32 nodes in sections "0" to
// "31"; the normal numbers 1 to 14 twice each; the bonus number 15 once on
// row 4 and once on row 13; the boss number 16 once on row 9 and once on row
// 18; every stored value a finite number within its range (text where a
// number belongs, a link flag other than -1, 0 or 1, a mode outside 0 to 4
// and so on make the file unusable; a key that is missing reads as its
// default); a reachable node on the first row; and every link marked 1
// ending on another stored node. A file that fails any of these is not
// used: the act gets a newly generated map, which replaces the file 10
// frames later. So a tampered or damaged file can
// cost the player that act's map, never a crash, a hang or a map that
// cannot be played.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ini.h"
#include "map/map_rules.h"
#include "map/obj_clv.h"
#include "map/obj_rungenerator.h"

namespace {

constexpr int map_nodes = 32;
// Positions beyond this are not a map any drag could make.
constexpr double max_position = 1e9;

struct StoredNode {
    double x = 0, y = 0, d[4] = {0, 0, 0, 0}, ob[4] = {0, 0, 0, 0};
    double far[4][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    double number = 0, canclick = 0, clickme = 0, lx = 0, ly = 0, placen = 0, mode = 2, events = 0;
};

// Reads one stored number: a missing key gives def, anything but a finite
// number marks the file unusable.
class Reader {
  public:
    explicit Reader(const eng::IniFile& ini) : ini_(ini) {}
    double get(const std::string& section, const char* key, double def) {
        if (!ini_.key_exists(section, key)) return def;
        double v = 0;
        if (!eng::parse_real(ini_.read_string(section, key, ""), v) || !std::isfinite(v)) {
            ok = false;
            return def;
        }
        return v;
    }
    bool ok = true;

  private:
    const eng::IniFile& ini_;
};

bool whole(double v) {
    return v == std::floor(v);
}
bool flag(double v) {
    return v == 0 || v == 1;
}
bool position(double v) {
    return std::fabs(v) <= max_position;
}

bool read_node(Reader& r, const std::string& sec, StoredNode& n) {
    n.x = r.get(sec, "x", 0);
    n.y = r.get(sec, "y", 0);
    static const char* dk[] = {"", "d1", "d2", "d3"};
    static const char* ok[] = {"", "ob1", "ob2", "ob3"};
    static const char* fx[] = {"", "px", "px2", "px3"};
    static const char* fy[] = {"", "py", "py2", "py3"};
    for (int k = 1; k <= 3; ++k) {
        n.d[k] = r.get(sec, dk[k], 0);
        n.ob[k] = r.get(sec, ok[k], 0);
        n.far[k][0] = r.get(sec, fx[k], 0);
        n.far[k][1] = r.get(sec, fy[k], 0);
    }
    n.number = r.get(sec, "number", 0);
    n.canclick = r.get(sec, "canclick", 0);
    n.clickme = r.get(sec, "clickme", 0);
    n.lx = r.get(sec, "lx", 0);
    n.ly = r.get(sec, "ly", 0);
    n.placen = r.get(sec, "placen", 0);
    n.mode = r.get(sec, "mode", 2);
    n.events = r.get(sec, "events", 0);
    if (!r.ok) return false;
    bool good = position(n.x) && position(n.y) && position(n.lx) && position(n.ly) &&
                flag(n.canclick) && flag(n.clickme) && flag(n.events) && whole(n.mode) &&
                n.mode >= 0 && n.mode <= 4 && whole(n.number) && whole(n.placen);
    for (int k = 1; k <= 3; ++k)
        good = good && (n.d[k] == -1 || flag(n.d[k])) && position(n.far[k][0]) &&
               position(n.far[k][1]) && std::fabs(n.ob[k]) <= max_position;
    if (!good) return false;
    if (n.number >= 1 && n.number <= 14) return n.placen == 0;
    if (n.number == bonus_number) return n.placen == 4 || n.placen == 13;
    if (n.number == boss_number) return n.placen == 9 || n.placen == 18;
    return false;
}

// The map's shape: numbers and special rows as a generated map has them,
// and every link ending on another node.
bool usable_map(const std::vector<StoredNode>& nodes) {
    std::array<int, 19> normal{};  // by number
    std::array<int, 19> special{}; // by row
    for (const StoredNode& n : nodes) {
        if (n.placen == 0)
            ++normal[std::size_t(n.number)];
        else
            ++special[std::size_t(n.placen)];
    }
    for (int i = 1; i <= 14; ++i)
        if (normal[std::size_t(i)] != 2) return false;
    for (int row : {4, 9, 13, 18})
        if (special[std::size_t(row)] != 1) return false;
    // Every real map keeps a reachable first-row node (the one chosen there
    // stays reachable); without one the act could never be played.
    bool start = false;
    for (const StoredNode& n : nodes) start = start || (n.number == 1 && n.canclick == 1);
    if (!start) return false;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (int k = 1; k <= 3; ++k) {
            if (nodes[i].d[k] != 1) continue;
            bool found = false;
            for (std::size_t j = 0; j < nodes.size() && !found; ++j)
                found = j != i && std::fabs(nodes[j].x - nodes[i].far[k][0]) <= 1 &&
                        std::fabs(nodes[j].y - nodes[i].far[k][1]) <= 1;
            if (!found) return false;
        }
    return true;
}

} // namespace

std::string world_file_name(double world) {
    int w = world >= 0 && world <= 3 ? int(world) : 0;
    return "world" + std::to_string(w) + ".ini";
}

void scr_saveworld(Game& g) {
    std::vector<obj_clv*> nodes = g.all<obj_clv>();
    for (obj_clv* n : nodes)
        if (n->move > 0.5) return; // sliding out: `world` already names the next act
    const obj_rungenerator* gen = g.first<obj_rungenerator>();
    double lx = gen ? gen->x : 480, ly = gen ? gen->y : 224;
    eng::IniFile ini;
    ini.write_real("amount", "amount", double(nodes.size()));
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        obj_clv& n = *nodes[i];
        std::string s = std::to_string(i);
        ini.write_real(s, "x", n.x);
        ini.write_real(s, "y", n.y);
        ini.write_real(s, "d1", n.d1);
        ini.write_real(s, "d2", n.d2);
        ini.write_real(s, "d3", n.d3);
        ini.write_real(s, "ob1", n.ob1);
        ini.write_real(s, "ob2", n.ob2);
        ini.write_real(s, "ob3", n.ob3);
        ini.write_real(s, "px", n.px);
        ini.write_real(s, "py", n.py);
        ini.write_real(s, "px2", n.px2);
        ini.write_real(s, "py2", n.py2);
        ini.write_real(s, "px3", n.px3);
        ini.write_real(s, "py3", n.py3);
        ini.write_real(s, "number", n.number);
        ini.write_real(s, "canclick", n.canclick);
        ini.write_real(s, "clickme", n.clickme);
        ini.write_real(s, "lx", lx);
        ini.write_real(s, "ly", ly);
        ini.write_real(s, "placen", n.placen);
        ini.write_real(s, "mode", n.mode);
        ini.write_real(s, "events", n.events);
    }
    ini.save_as(g.save_path(world_file_name(g.gs.world)));
}

bool scr_worldload(Game& g) {
    std::string path = g.save_path(world_file_name(g.gs.world));
    if (!eng::file_exists(path)) return false;
    eng::IniFile ini(path);
    Reader r(ini);
    double amount = r.get("amount", "amount", 0);
    if (!r.ok || amount != map_nodes) return false;
    std::vector<StoredNode> nodes(map_nodes);
    for (int i = 0; i < map_nodes; ++i) {
        std::string sec = std::to_string(i);
        if (!ini.section_exists(sec) || !read_node(r, sec, nodes[std::size_t(i)])) return false;
    }
    if (!usable_map(nodes)) return false;

    obj_rungenerator* gen = g.first<obj_rungenerator>();
    const double lx = nodes.back().lx;
    for (const StoredNode& s : nodes) {
        obj_clv& n = g.create<obj_clv>(s.x, s.y);
        n.loaded = 1;
        // The column is not stored; the node's place beside the origin tells it.
        n.place = s.x - lx < -144 ? 1 : s.x - lx > 144 ? 3 : 2;
        if (gen) gen->mode[std::size_t(n.place)] = s.mode;
        for (int k = 1; k <= 3; ++k) {
            n.link(k) = s.d[k];
            n.prev(k) = s.ob[k];
            n.far_x(k) = s.far[k][0];
            n.far_y(k) = s.far[k][1];
        }
        n.number = s.number;
        n.canclick = s.canclick;
        n.clickme = s.clickme;
        n.placen = s.placen;
        n.mode = s.mode;
        n.events = s.events;
        n.set_timer(obj_clv::t_reach, 3);
    }
    if (gen) {
        gen->x = lx;
        gen->y = nodes.back().ly;
        gen->ym = gen->yym = gen->y;
    }
    return true;
}
